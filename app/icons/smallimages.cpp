#include "app/icons/smallimages.h"

#include "foundation/utilities.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {
constexpr int kSize = 16;

QImage Blank() {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A disc in the status colour; the finished event has a tick, the partly scheduled one a
// half disc.
QImage StatusDisc(const QColor& colour, bool half = false, bool tick = false) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(2.5, 2.5, 11, 11);
  p.setPen(QPen(colour.darker(150), 1));
  if (half) {
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    p.setBrush(colour);
    p.drawPie(disc, 90 * 16, 180 * 16);
  } else {
    p.setBrush(colour);
    p.drawEllipse(disc);
  }
  if (tick) {
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5, 8.5), QPointF(7, 10.5), QPointF(11, 5.5)}));
  }
  return image;
}

QImage WarningSign() {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 110, 0), 1));
  p.setBrush(QColor(255, 200, 0));
  p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 14), QPointF(1.5, 14)}));
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 6), QPointF(8, 9.5));
  p.drawPoint(QPointF(8, 12));
  return image;
}

// A sheet with lines: a note, a draw sheet or an entry card.
QImage Sheet(const QColor& paper, const QColor& lines, int lineCount) {
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(paper);
  p.drawRect(2, 1, 11, 13);
  p.setPen(lines);
  for (int i = 0; i < lineCount; ++i)
    p.drawLine(4, 4 + 3 * i, 11, 4 + 3 * i);
  return image;
}

QImage Bracket() {
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(QPen(QColor(40, 70, 140), 1));
  p.drawPolyline(QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(6, 7), QPoint(11, 7)}));
  p.drawPolyline(QPolygon({QPoint(1, 11), QPoint(6, 11), QPoint(6, 7)}));
  p.drawLine(11, 7, 14, 7);
  return image;
}

// A match of the sport: its ball in the sport's colour, with a seam.
QImage Ball(const QColor& colour, const QColor& seam) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  p.setPen(QPen(seam, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-3, 4, 10, 10), 270 * 16, 180 * 16);
  p.drawArc(QRectF(9, 2, 10, 10), 90 * 16, 180 * 16);
  return image;
}

// A result the court controller holds and the desk has not taken: a scoreboard with a score
// on it and a green light.
QImage ScoreBoard() {
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(QColor(20, 20, 20));
  p.setBrush(QColor(50, 50, 60));
  p.drawRect(1, 3, 13, 10);
  p.fillRect(3, 6, 3, 5, QColor(255, 190, 40));
  p.fillRect(9, 6, 3, 5, QColor(255, 190, 40));
  p.fillRect(12, 1, 3, 3, QColor(40, 200, 60));
  return image;
}

QImage Make(int32_t index) {
  switch (index) {
    case 16:  // tennis and padel
      return Ball(QColor(210, 230, 60), Qt::white);
    case 17:  // badminton
      return Ball(Qt::white, QColor(120, 120, 120));
    case 18:  // squash
      return Ball(QColor(40, 40, 40), QColor(240, 200, 0));
    case 19:  // table tennis
      return Ball(QColor(255, 150, 40), Qt::white);
    case 23:  // darts
      return Ball(QColor(200, 40, 40), QColor(30, 120, 50));
    case 26:  // judo
      return Ball(QColor(40, 90, 200), Qt::white);
    case 27:  // pickleball
      return Ball(QColor(240, 220, 40), QColor(90, 90, 90));
    case smallimages::LiveResult:
      return ScoreBoard();
    case 114:  // no draws
      return StatusDisc(QColor(220, 50, 40));
    case 115:  // partly scheduled
      return StatusDisc(QColor(60, 170, 60), true);
    case 116:  // not scheduled
      return StatusDisc(QColor(240, 200, 0));
    case 117:  // scheduled
      return StatusDisc(QColor(60, 170, 60));
    case 118:  // no entries
      return StatusDisc(QColor(190, 190, 190));
    case 119:  // finished
      return StatusDisc(QColor(40, 90, 200), false, true);
    case 120:  // no players in the draw
      return StatusDisc(QColor(240, 130, 0));
    case smallimages::Draw:
      return Bracket();
    case smallimages::Entry:
      return Sheet(Qt::white, QColor(40, 70, 140), 2);
    case smallimages::Warning:
      return WarningSign();
    case smallimages::Memo:
      return Sheet(QColor(255, 250, 190), QColor(120, 120, 120), 4);
    case smallimages::League:
      return Sheet(QColor(225, 235, 250), QColor(40, 70, 140), 1);
    default:
      return QImage();
  }
}
}  // namespace

namespace smallimages {
QImage Image(int32_t index) {
  // Drawn once; the window asks for the same few pictures over and over.
  static QHash<int32_t, QImage> cache;
  const auto found = cache.constFind(index);
  if (found != cache.cend())
    return *found;
  const QImage image = Make(index);
  cache.insert(index, image);
  return image;
}

QIcon Icon(int32_t index) {
  const QImage image = Image(index);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

bool Has(int32_t index) {
  return !Image(index).isNull();
}

QIcon EventStatusIcon(int32_t status) {
  return Icon(GetEventStatusImageIndex(status));
}
}  // namespace smallimages
