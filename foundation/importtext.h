#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Text lists that imports read from outside: decoded by their byte-order mark, else as UTF-8
// when the bytes are valid UTF-8, else as Windows-1252.
QString DecodeImportText(QByteArrayView bytes);

// The whole file's bytes. False with an empty problem when it cannot be opened; false with the
// reason when it is larger than maxSize.
bool ReadImportBytes(const QString& fileName, qint64 maxSize, QByteArray& bytes, QString& problem);

// Reads the whole file. False with an empty problem when it cannot be opened; false with
// the reason when it is larger than maxSize or holds a line longer than maxLine characters.
bool ReadImportText(const QString& fileName, qint64 maxSize, QString& text, QString& problem,
                    qsizetype maxLine = 64 * 1024);

// The lines of a text, whatever its line breaks; no empty last line for a final break.
QStringList SplitImportLines(const QString& text);

// The fields of a line separated by ";" alone; a field enclosed in double quotes loses them
// ("" inside stands for one quote).
QStringList SplitSemicolonFields(const QString& line);
