#include "app/icons/courtpictures.h"

#include "controls/imagelist.h"

#include <QPainter>

namespace {
QImage CourtPicture(const QColor& surface, const QString& letters) {
  using courtpictures::Height;
  using courtpictures::Width;
  QImage image(Width, Height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(surface);
  p.drawRoundedRect(QRectF(1.5, 1.5, Width - 3, Height - 3), 3, 3);
  // The net only by its posts: a line across the middle would cross the court's name.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawLine(Width / 2, 2, Width / 2, courtpictures::LabelTop - 2);
  p.drawLine(Width / 2, courtpictures::LabelBottom + 2, Width / 2, Height - 3);
  if (!letters.isEmpty()) {
    QFont font = p.font();
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::yellow);
    p.drawText(QRect(5, 1, 24, courtpictures::LabelTop - 1), Qt::AlignLeft | Qt::AlignVCenter, letters);
  }
  return image;
}
}  // namespace

TImageList& courtpictures::Images() {
  static TImageList list = [] {
    TImageList images(courtpictures::Width, courtpictures::Height);
    images.Add(CourtPicture(QColor(70, 150, 80), QString()));
    for (const char* type : {"M", "W", "MD", "WD", "XD", "S", "D"})
      images.Add(CourtPicture(QColor(200, 70, 50), QString::fromLatin1(type)));
    return images;
  }();
  return list;
}
