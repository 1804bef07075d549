#include "app/session/overviewpictures.h"

#include "foundation/gui/startpagedrawing.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"

#include <QPainter>

namespace {
const QColor PictureColor(0xCF, 0x20, 0x14);
constexpr int RingWidth = 150, RingHeight = 110;
constexpr int TileWidth = 150, TileHeight = 70;

QImage Blank(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

// The sums of the events' draw statistics.
struct TMatchSums {
  int Matches = 0, Results = 0, Scheduled = 0;
};
TMatchSums SumEvents(const TTournament& tournament) {
  TMatchSums sums;
  for (const TEvent* event : tournament.Events()) {
    sums.Matches += event->DrawStats().NumMatches;
    sums.Results += event->DrawStats().NumResults;
    sums.Scheduled += event->DrawStats().NumScheduled;
  }
  return sums;
}

QImage Ring(const QString& name, const TTournament& tournament) {
  QImage picture = Blank(RingWidth, RingHeight);
  const TMatchSums sums = SumEvents(tournament);
  TProgressPieStyle style;
  style.Color = PictureColor;
  style.Thickness = 8;
  style.OuterRadius = (RingWidth - 65) / 2;
  if (name == u"matchescompleted") {
    style.Caption = QStringLiteral("Completed");
    DrawProgressPie(picture, sums.Results, sums.Matches, style);
  } else if (name == u"matchesscheduled") {
    style.Caption = QStringLiteral("Scheduled");
    DrawProgressPie(picture, sums.Scheduled + sums.Results, sums.Matches, style);
  }
  return picture;
}

QImage Tile(const QString& name, const TTournament& tournament) {
  QImage picture = Blank(TileWidth, TileHeight);
  QString caption;
  int value = 0;
  if (name == u"players") {
    caption = QStringLiteral("Players");
    value = tournament.Players().Count();
  } else if (name == u"entries") {
    caption = QStringLiteral("Entries");
    value = tournament.Entries().Count();
  } else if (name == u"matches") {
    caption = QStringLiteral("Matches");
    value = SumEvents(tournament).Matches;
  } else if (name == u"events") {
    caption = QStringLiteral("Events");
    value = tournament.Events().Count();
  } else if (name == u"courts") {
    caption = Program().CourtsTerm;
    value = tournament.Courts().Count();
  } else if (name == u"days") {
    caption = QStringLiteral("Days");
    value = tournament.TournamentDays().Count();
  } else {
    return picture;
  }
  QPainter canvas(&picture);
  DrawInfoTile(canvas, picture.rect(), caption, QString::number(value), PictureColor);
  return picture;
}
}  // namespace

QImage OverviewPicture(const QString& source, const TTournament& tournament) {
  static const QString donut = QStringLiteral("donut:");
  static const QString stat = QStringLiteral("stat:");
  if (source.contains(donut))
    return Ring(QString(source).remove(source.indexOf(donut), donut.size()), tournament);
  if (source.contains(stat))
    return Tile(QString(source).remove(source.indexOf(stat), stat.size()), tournament);
  return QImage();
}
