#include "foundation/gui/splashpicture.h"

#include "foundation/gui/sysarchivegraphics.h"
#include "foundation/stringtable.h"
#include "foundation/version.h"

#include <QFont>
#include <QPainter>

QString SplashVersionText() {
  return LoadStr(str::Version) + QStringLiteral(" %1.%2").arg(ProgramVersionMajor).arg(ProgramVersionMinor);
}

QImage SplashPicture() {
  QImage picture;
  LoadGraphicFromSysArchive(picture, QStringLiteral("qor\\splash_qor_junior.bmp"));
  if (picture.isNull())
    return picture;
  picture = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  QFont font(QStringLiteral("Tahoma"));
  // 12 points on a 96 dpi screen, whatever resolution the bitmap file claims.
  font.setPixelSize(16);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(9, 260), QPoint(241, 279)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   SplashVersionText());
  return picture;
}
