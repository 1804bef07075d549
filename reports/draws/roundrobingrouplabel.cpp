#include "reports/draws/roundrobingrouplabel.h"

#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/draws/roundrobininfo.h"
#include "reports/engine/report.h"

namespace {
// The height of "0" at 8 pt: the line of the group blocks.
int GroupLineHeight() {
  TReportCanvas canvas;
  canvas.Font.Size = 8;
  return canvas.TextHeight(QStringLiteral("0"));
}
}  // namespace

TQRRoundRobinGroupLabel::TQRRoundRobinGroupLabel() {
  Font.Size = 8;
  Font.Bold = true;
}

int TQRRoundRobinGroupLabel::CalculateGroupHeight(int32_t drawSize, bool isDoubles) {
  const int h = GroupLineHeight();
  return 2 * h + drawSize * (isDoubles ? 2 * h : h) + h / 2;
}

QString TQRRoundRobinGroupLabel::InfoLine() const {
  if (!Draw)
    return QString();
  const TFirstPlannedMatch first = FirstPlannedMatch(*Draw);
  if (first.Time == 0)
    return QString();
  QString line = QStringLiteral(" ");
  if (ShowStartTime)
    line += FormatShortDayName(first.Time) + u' ' + FormatTimeDisplay(first.Time);
  if (ShowCourt)
    line += CourtsText(first.Courts);
  return line;
}

QString TQRRoundRobinGroupLabel::PlayerText(const TPlayer* player) const {
  QString text = player->FormatName();
  auto extra = [&text](bool on, const QString& value) {
    if (on && !value.isEmpty())
      text += QStringLiteral(" (%1)").arg(value);
  };
  extra(ShowClub, player->Club() ? player->Club()->DisplayName() : QString());
  extra(ShowCountry, player->Country ? player->Country->Code : QString());
  extra(ShowState, player->State);
  extra(ShowMemberID, player->MemberID);
  return text;
}

void TQRRoundRobinGroupLabel::Print(TReport& report, int ofsX, int ofsY) {
  if (!Draw)
    return;
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& c, const TRect& r) {
    const QString info = InfoLine();
    c.PenWidth = 1;
    c.Rectangle(QRect(r.Left, r.Top, r.Width() + 1, r.Height()));
    c.DrawText(QRect(r.Left, r.Top, r.Width(), r.Height()), u' ' + Draw->Name, dtLeft | dtSingleLine | dtNoPrefix);
    c.Font.Size = 8;
    c.Font.Bold = false;
    const int h = c.TextHeight(QStringLiteral("0"));
    if (!info.isEmpty()) {
      c.Font.Size = 6;
      c.DrawText(QRect(r.Left, r.Top + h, r.Width(), h), info, dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
      c.Font.Size = 8;
    }
    int y = r.Top + 2 * h;
    constexpr int numberWidth = 50;  // 5 mm
    for (int32_t k = 1; k <= Draw->DrawSize; ++k) {
      c.DrawText(QRect(r.Left, y, numberWidth, h), QStringLiteral(" %1. ").arg(k), dtRight | dtSingleLine);
      const TMatch* position = Draw->MatchByPlanning(k * 1000);
      const TEntry* entry = position ? position->Entry() : nullptr;
      if (entry && entry->Player1()) {
        const QRect line(r.Left + numberWidth, y, r.Width() - numberWidth, h);
        c.DrawText(line, PlayerText(entry->Player1()), dtLeft | dtSingleLine | dtNoPrefix);
        if (entry->Event() && entry->Event()->IsDoubles() && entry->Player2()) {
          y += h;
          c.DrawText(line.translated(0, h), PlayerText(entry->Player2()), dtLeft | dtSingleLine | dtNoPrefix);
        }
      }
      y += h;
    }
  });
}
