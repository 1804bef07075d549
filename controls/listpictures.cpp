#include "controls/listpictures.h"

#include "controls/imagelist.h"

#include <QPainter>

namespace {
struct TPicture {
  int32_t Index;
  QColor Colour;
  const char* Letter;
};

const TPicture Pictures[] = {
    {listpictures::Club, QColor(60, 120, 200), "C"},
    {listpictures::Official, QColor(90, 90, 90), "O"},
    {listpictures::District, QColor(120, 80, 170), "D"},
    {listpictures::Payment, QColor(40, 150, 70), "$"},
    {listpictures::Draw, QColor(200, 130, 40), "#"},
    {listpictures::Entry, QColor(60, 150, 150), "E"},
    {listpictures::FollowUp, QColor(220, 40, 40), "!"},
    {listpictures::CodeViolation, QColor(230, 150, 40), "!"},
    {listpictures::EmailSent, QColor(40, 110, 200), "@"},
    {listpictures::WaitingConfirmation, QColor(230, 160, 0), "?"},
    {listpictures::EmailNotSent, QColor(150, 150, 150), "@"},
    {listpictures::Confirmed, QColor(60, 170, 60), "V"},
    {listpictures::TimeChanged, QColor(230, 110, 0), "T"},
    {listpictures::Cancelled, QColor(200, 40, 40), "X"},
    {listpictures::SmsNotSent, QColor(150, 150, 150), "S"},
    {listpictures::Match, QColor(40, 130, 60), "M"},
    {listpictures::Man, QColor(60, 110, 190), "M"},
    {listpictures::Woman, QColor(210, 80, 140), "W"},
    {listpictures::StatusClear, QColor(60, 170, 60), "V"},
    {listpictures::StatusFines, QColor(230, 190, 0), "$"},
    {listpictures::StatusFees, QColor(240, 130, 20), "!"},
    {listpictures::StatusBlocked, QColor(220, 40, 40), "X"},
    {listpictures::ExtraItem, QColor(110, 110, 160), "+"},
    {listpictures::SmsSent, QColor(40, 110, 200), "S"},
    {listpictures::Location, QColor(120, 90, 60), "L"},
    {listpictures::Court, QColor(60, 160, 90), "C"},
    {listpictures::CourtBusy, QColor(210, 60, 50), "C"},
    {listpictures::Swap, QColor(40, 110, 200), "S"},
    {listpictures::Shift, QColor(150, 150, 150), "S"},
    {listpictures::Finished, QColor(90, 90, 90), "F"},
    {listpictures::DrawLocation, QColor(200, 130, 40), "L"},
    {listpictures::EventPicture, QColor(160, 60, 160), "E"},
    {listpictures::RoundNoRow, QColor(170, 170, 170), "-"},
    {listpictures::RoundPartly, QColor(230, 150, 30), "P"},
    {listpictures::RoundCovered, QColor(40, 110, 200), "R"},
    {listpictures::RoundTimed, QColor(60, 170, 60), "T"},
};

QImage DrawPicture(const TPicture& picture) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(picture.Colour);
  p.setPen(Qt::NoPen);
  p.drawEllipse(1, 1, 14, 14);
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(picture.Letter));
  return image;
}
}  // namespace

TImageList& listpictures::Images() {
  static TImageList list = [] {
    TImageList images(16, 16);
    int32_t last = 0;
    for (const TPicture& picture : Pictures)
      last = std::max(last, picture.Index);
    for (int32_t index = 0; index <= last; ++index) {
      QImage image;
      for (const TPicture& picture : Pictures)
        if (picture.Index == index)
          image = DrawPicture(picture);
      images.Add(image);
    }
    return images;
  }();
  return list;
}

QIcon listpictures::Icon(int32_t index) {
  const QImage image = Images().Image(index);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
