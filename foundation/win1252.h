#pragma once

#include <QByteArray>
#include <QString>

// The "ANSI" code page of the files and peers we exchange with. The five bytes that
// Windows-1252 leaves undefined map to the C1 controls of the same value, as Windows does.
QString FromWin1252(const QByteArray& bytes);
QString FromWin1252(const char* data, qsizetype size);
// Characters without a Windows-1252 byte become '?'.
QByteArray ToWin1252(const QString& text);
// True when every character of the text has a Windows-1252 byte.
bool IsWin1252Encodable(const QString& text);
