#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures from the system archive. A missing member leaves an empty (null) image.
// BMP and PNG members.
void LoadGraphicFromSysArchive(QImage& AGraphic, const QString& AMemberName);
// JPEG members, decoded with libjpeg.
void LoadJpegFromSysArchive(QImage& APicture, const QString& AMemberName);

// Decodes JPEG bytes; empty bytes give a null image, anything else that is no JPEG raises.
QImage DecodeJpeg(const QByteArray& ABytes);
