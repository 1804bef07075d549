#include "app/icons/courtpictures.h"

#include "controls/imagelist.h"

#include <QPainter>

namespace {
QImage CourtPicture(const QColor& surface, const QString& letters) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(surface);
  p.drawRoundedRect(QRectF(1.5, 3.5, 29, 25), 3, 3);
  p.drawLine(16, 4, 16, 28);
  p.drawLine(5, 16, 27, 16);
  if (!letters.isEmpty()) {
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(QRect(0, 18, 32, 12), Qt::AlignCenter, letters);
  }
  return image;
}
}  // namespace

TImageList& courtpictures::Images() {
  static TImageList list = [] {
    TImageList images(32, 32);
    images.Add(CourtPicture(QColor(70, 150, 80), QString()));
    for (const char* type : {"M", "W", "MD", "WD", "XD", "S", "D"})
      images.Add(CourtPicture(QColor(200, 70, 50), QString::fromLatin1(type)));
    return images;
  }();
  return list;
}
