#include "reports/forms/qrroundrobinjudo.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "reports/draws/roundrobininfo.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"

namespace {
constexpr int kJudoRow = 90;  // 9 mm

// The draw line a match's side comes from: its source's planning number div 1000.
int32_t JudoSourceLine(const TMatch* source) {
  return source ? source->Planning() / 1000 : 0;
}
}  // namespace

int TQrRoundRobinJudo::ColumnUnit(int width, int matches) {
  int unit = 120;
  const int widest = RoundInt(double(width) / (matches + 8));
  while (unit > widest && unit > 2)
    unit -= 2;
  return unit;
}

void TQrRoundRobinJudo::Print(TReport& report, int ofsX, int ofsY) {
  if (!Draw)
    return;
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    namespace t = str::qrroundrobinjudo;
    constexpr int centre = dtCenter | dtVCenter | dtSingleLine | dtNoPrefix;
    SetGeometricPen(canvas, 0, 4);
    canvas.Rectangle(r.Q());
    canvas.Rectangle(QRect(r.Left, r.Top, r.Width(), 4 * kJudoRow));
    canvas.Rectangle(QRect(r.Left, r.Top + 4 * kJudoRow, r.Width(), r.Height() - 4 * kJudoRow));
    TMatchList matches;
    RealMatches(*Draw, matches);
    const TCourt* court = nullptr;
    for (const TMatch* match : matches)
      if (match->Court()) {
        court = match->Court();
        break;
      }
    matches.SortMatchNrTime();
    const int n = matches.Count();
    const int c = ColumnUnit(r.Width(), n);
    if (court) {
      canvas.Font.Bold = true;
      canvas.DrawText(QRect(r.Left, r.Top + kJudoRow, r.Width(), kJudoRow),
                      QStringLiteral("  ") + Program().CourtTerm + u':' + court->Name + QStringLiteral("  "),
                      dtLeft | dtVCenter | dtSingleLine);
      canvas.Font.Bold = false;
    }
    SetGeometricPen(canvas, 0, 2);
    const QString results[] = {LoadStr(t::Position), LoadStr(t::Points), LoadStr(t::MatchesWon)};
    for (int i = 0; i < 3; ++i) {
      const TRect column{r.Right - (i + 1) * c, r.Top, r.Right - i * c, r.Top + 4 * kJudoRow};
      canvas.Rectangle(column.Q());
      DrawVerticalText(canvas, results[i] + u' ', column);
    }
    const int x0 = r.Right - (n + 3) * c;
    for (int j = 0; j < n; ++j) {
      const TMatch* match = matches[j];
      const QRect number(x0 + j * c, r.Top + 2 * kJudoRow, c, kJudoRow);
      const QRect lines(x0 + j * c, r.Top + 3 * kJudoRow, c, kJudoRow);
      canvas.Rectangle(number);
      canvas.Rectangle(lines);
      canvas.DrawText(number, QString::number(j + 1), centre);
      canvas.DrawText(lines, QString::asprintf("%d-%d", JudoSourceLine(match->Source1()), JudoSourceLine(match->Source2())),
                      centre);
    }
    for (int32_t k = 1; k <= Draw->DrawSize; ++k) {
      const int top = r.Top + 4 * kJudoRow + (k - 1) * kJudoRow;
      const QRect line(r.Left, top, c, kJudoRow);
      canvas.Rectangle(line);
      canvas.DrawText(line, QString::number(k), centre);
      const QRect name(r.Left + c, top, x0 - r.Left - c, kJudoRow);
      canvas.Rectangle(name);
      const TMatch* position = Draw->EntryMatchByLineNr(k);
      const TPlayer* player = position && position->Entry() ? position->Entry()->Player1() : nullptr;
      if (player) {
        QString text = u' ' + player->LFName();
        if (player->Club())
          text += QStringLiteral(" (") + player->Club()->Name + u')';
        canvas.DrawText(name, text, dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
      }
      for (int i = 0; i < 3; ++i)
        canvas.Rectangle(QRect(r.Right - (i + 1) * c, top, c, kJudoRow));
      for (int j = 0; j < n; ++j) {
        const TMatch* match = matches[j];
        const bool plays = JudoSourceLine(match->Source1()) == k || JudoSourceLine(match->Source2()) == k;
        const QRect cell(x0 + j * c, top, c, kJudoRow);
        if (!plays) {
          canvas.BrushClear = false;
          canvas.BrushColor = QColor(0xC0, 0xC0, 0xC0);
          canvas.Rectangle(cell);
          canvas.BrushClear = true;
        } else {
          canvas.Rectangle(cell);
        }
      }
    }
  });
}
