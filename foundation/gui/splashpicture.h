#pragma once

#include <QImage>
#include <QString>

// The picture the splash screen and the About box show: "qor\splash_qor_junior.bmp" from the
// system archive with "Version 2025.3" drawn on it, left-aligned on one line in the rectangle
// from (9, 260) to (242, 280), bold black Tahoma of 12 points. A null image when the archive
// has no such member; a missing or damaged archive raises the archive's error.
QImage SplashPicture();

// The version text drawn on it: "Version" and the program's version ("%d.%d").
QString SplashVersionText();
