#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures named or held by the tournament file (logos, banners) come from outside: only a
// regular file of at most this size is read, and decoding is held to an allocation limit.
inline constexpr qint64 MaxReportPictureBytes = 16 * 1024 * 1024;
inline constexpr int MaxReportPictureAllocationMB = 128;

// A regular file that exists; a folder, a device or a missing file is not one.
bool ReportPictureFileExists(const QString& fileName);
// The picture of the file; a null image when it is not a regular file, too large or unreadable.
QImage LoadReportPicture(const QString& fileName);
QImage DecodeReportPicture(const QByteArray& bytes);
