#include "scheduling/courtoverviewlayout.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "scheduling/plantime.h"

#include <QSize>
#include <algorithm>

TCourtOverviewLayout CourtOverviewLayout(int32_t courts, int32_t width, int32_t imageWidth,
                                         int32_t imageHeight, int32_t border) {
  TCourtOverviewLayout layout;
  layout.PerRow = std::max(1, (width - 2 * border) / (imageWidth + 6));
  if (courts <= 0)
    return layout;
  layout.Rows = std::min(4, (courts + layout.PerRow - 1) / layout.PerRow);
  layout.Height = border + layout.Rows * (imageHeight + 2 * border) + (layout.Rows - 1) * 6;
  int32_t x = border, y = border;
  for (int32_t i = 0; i < courts; ++i) {
    if (i > 0 && i % layout.PerRow == 0) {
      x = border;
      y += imageHeight + 2 * border + 6;
    }
    layout.Items.push_back(QRect(x, y, imageWidth + 6, imageHeight));
    x += imageWidth + 6;
  }
  return layout;
}

int32_t MinutesSince(double start, const IClock& clock) {
  return int32_t(PlanMinutesFrom(start, clock.Now()));
}

namespace {
QString StartLine(double start, const IClock& clock) {
  namespace t = str::courtoverview;
  return LoadStr(t::Start) + QLatin1Char(' ') + FormatTimeDisplay(start) + QLatin1Char(' ') +
         FillPlaceholders(LoadStr(t::Minutes), {QString::number(MinutesSince(start, clock))});
}

QString SidePlayers(std::initializer_list<const TPlayer*> players) {
  QStringList names;
  for (const TPlayer* player : players)
    if (player)
      names << player->FormatName();
  return names.join(QLatin1Char('+'));
}
}  // namespace

TCourtHintLines CourtHintLines(const TCourt& court, const IClock& clock) {
  TCourtHintLines lines;
  if (const TMatch* match = court.Match()) {
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    lines.S1 = event ? event->FullName() : QString();
    lines.S2 = match->Team1(false, false, true) + QStringLiteral(" - ") + match->Team2(false, false, true);
    lines.S3 = StartLine(match->StartTime, clock);
  }
  if (const TSubMatch* rubber = court.SubMatch()) {
    const TMatch* tie = rubber->Match();
    if (tie) {
      lines.S1 = (tie->Draw() ? tie->Draw()->DrawName() : QString()) + QStringLiteral(" - ") + tie->RoundName;
      lines.S2 = tie->Team1(false, false, true) + QStringLiteral(" - ") + tie->Team2(false, false, true);
    }
    lines.S3 = rubber->MatchTypeName() + QStringLiteral(" : ") +
               SidePlayers({rubber->Team1Player1(), rubber->Team1Player2(), rubber->Team1Player3()}) +
               QStringLiteral(" - ") +
               SidePlayers({rubber->Team2Player1(), rubber->Team2Player2(), rubber->Team2Player3()}) +
               QStringLiteral("\r\n") + StartLine(rubber->StartTime, clock);
  }
  return lines;
}

QSize CourtHintSize(const TCourtHintLines& lines, const std::function<int(const QString&)>& textWidth) {
  int width = 200;
  for (const QString* line : {&lines.S1, &lines.S2, &lines.S3})
    for (const QString& part : line->split(QStringLiteral("\r\n")))
      width = std::max(width, textWidth(part) + 20);
  return QSize(width, 84);
}

TCourtHintPlacement PlaceCourtHint(QPoint courtTopLeft, QSize size, int32_t screenLeft) {
  TCourtHintPlacement placement;
  int left = courtTopLeft.x() + 16 - size.width() / 2;
  const int top = courtTopLeft.y() - 2 - size.height();
  if (left < screenLeft) {
    placement.XOffset = left - screenLeft;
    left = screenLeft;
  }
  placement.Rect = QRect(QPoint(left, top), size);
  return placement;
}

std::vector<QPoint> CourtHintBubble(int32_t width, int32_t height, int32_t xOffset) {
  const int32_t middle = width / 2 + xOffset;
  return {QPoint(0, 0),
          QPoint(width, 0),
          QPoint(width, height - 10),
          QPoint(middle + 10, height - 10),
          QPoint(middle, height),
          QPoint(middle - 10, height - 10),
          QPoint(0, height - 10)};
}
