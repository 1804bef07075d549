#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Texts in streams, in the file formats' layouts. A short read or write raises EStreamError
// ("Stream read error", "Stream write error"); a length read from the stream is checked against
// the bytes left before anything is allocated.

// One length byte, then the text in Windows-1252; 256 characters or more raise.
void WriteStringAnsi8(const QString& AText, QIODevice& AStream);
QString ReadStringAnsi8(QIODevice& AStream);
// int32 count of UTF-16 code units, then the units little-endian.
void WriteStringWide32(const QString& AText, QIODevice& AStream);
QString ReadStringWide32(QIODevice& AStream);
// int32 length (at most 255; longer texts are cut), then the bytes unchanged.
void WriteStringAnsi32(const QByteArray& AText, QIODevice& AStream);
QByteArray ReadStringAnsi32(QIODevice& AStream);
