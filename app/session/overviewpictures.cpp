#include "app/session/overviewpictures.h"

#include "app/session/overviewfigures.h"
#include "foundation/gui/startpagedrawing.h"
#include "foundation/gui/sysarchivegraphics.h"
#include "foundation/programcontext.h"

#include <QPainter>
#include <exception>

namespace {
const QColor PictureColor(0xCF, 0x20, 0x14);
constexpr int RingWidth = 150, RingHeight = 110;
constexpr int TileWidth = 150, TileHeight = 70;

QImage Blank(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

// The rings show the shares of the matches in the "Finished" and the "Scheduled" lists, the
// lists the matches page shows under those names.
QImage Ring(const QString& name, const TOverviewFigures& figures) {
  QImage picture = Blank(RingWidth, RingHeight);
  TProgressPieStyle style;
  style.Color = PictureColor;
  style.Thickness = 8;
  style.OuterRadius = (RingWidth - 65) / 2;
  if (name == u"matchescompleted") {
    style.Caption = QStringLiteral("Completed");
    DrawProgressPie(picture, figures.Finished, figures.Matches, style);
  } else if (name == u"matchesscheduled") {
    style.Caption = QStringLiteral("Scheduled");
    DrawProgressPie(picture, figures.Scheduled, figures.Matches, style);
  }
  return picture;
}

QImage Tile(const QString& name, const TOverviewFigures& figures) {
  QImage picture = Blank(TileWidth, TileHeight);
  QString caption;
  int value = 0;
  if (name == u"players") {
    caption = QStringLiteral("Players");
    value = figures.Players;
  } else if (name == u"entries") {
    caption = QStringLiteral("Entries");
    value = figures.Entries;
  } else if (name == u"matches") {
    caption = QStringLiteral("Matches");
    value = figures.Matches;
  } else if (name == u"events") {
    caption = QStringLiteral("Events");
    value = figures.Events;
  } else if (name == u"courts") {
    caption = Program().CourtsTerm;
    value = figures.Courts;
  } else if (name == u"days") {
    caption = QStringLiteral("Days");
    value = figures.Days;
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
    return Ring(QString(source).remove(source.indexOf(donut), donut.size()), OverviewFigures(tournament));
  if (source.contains(stat))
    return Tile(QString(source).remove(source.indexOf(stat), stat.size()), OverviewFigures(tournament));
  return QImage();
}

QImage OverviewPageImage(const QString& source, const TTournament* tournament) {
  // A picture that cannot be made only leaves a gap in the page.
  try {
    QImage picture = tournament ? OverviewPicture(source, *tournament) : QImage();
    if (picture.isNull())
      LoadGraphicFromSysArchive(picture, source);
    return picture;
  } catch (const std::exception&) {
    return QImage();
  }
}
