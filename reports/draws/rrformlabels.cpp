#include "reports/draws/rrformlabels.h"

#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/formats/scoringformat.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/draws/roundrobininfo.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"

namespace {
// Lengths of the forms in tenths of a millimetre.
constexpr int kRRNumberCell = 60, kRRPlayerCell = 420, kRRClubCell = 720;

void RRFormCell(TReportCanvas& canvas, int left, int top, int right, int bottom) {
  canvas.Rectangle(QRect(left, top, right - left, bottom - top));
}

// A player's name and club in the upper or lower half (or the whole) of a row.
void RRFormPlayerLines(TReportCanvas& canvas, const TPlayer* player, const TRect& r, int top, int bottom) {
  if (!player)
    return;
  constexpr int flags = dtLeft | dtVCenter | dtSingleLine | dtNoPrefix;
  canvas.DrawText(QRect(r.Left + kRRNumberCell, top, kRRPlayerCell - kRRNumberCell, bottom - top), u' ' + player->LFName(),
                  flags);
  if (player->Club())
    canvas.DrawText(QRect(r.Left + kRRPlayerCell, top, kRRClubCell - kRRPlayerCell, bottom - top),
                    u' ' + player->Club()->DisplayName(), flags);
}
}  // namespace

int32_t TQrRRFormEntryLabel::RoundBoxes(int32_t drawSize) {
  return drawSize % 2 == 1 ? drawSize : drawSize - 1;
}

void TQrRRFormEntryLabel::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& c, const TRect& r) {
    namespace t = str::rrformlabels;
    SetGeometricPen(c, 0, 4);
    c.Rectangle(r.Q());
    SetGeometricPen(c, 0, 1);
    const TMatch* position = Draw && LineNr > 0 ? Draw->EntryMatchByLineNr(LineNr) : nullptr;
    const TEntry* entry = position ? position->Entry() : nullptr;
    const int centre = dtCenter | dtVCenter | dtSingleLine | dtNoPrefix;
    c.Font.Size = 8;
    c.Font.Bold = true;
    RRFormCell(c, r.Left, r.Top, r.Left + kRRNumberCell, r.Bottom);
    c.DrawText(QRect(r.Left, r.Top, kRRNumberCell, r.Height()),
               LineNr == 0 ? LoadStr(t::Nr) : QString::number(LineNr), centre);
    c.Font.Bold = false;
    RRFormCell(c, r.Left + kRRNumberCell, r.Top, r.Left + kRRPlayerCell, r.Bottom);
    RRFormCell(c, r.Left + kRRPlayerCell, r.Top, r.Left + kRRClubCell, r.Bottom);
    if (LineNr == 0) {
      constexpr int flags = dtLeft | dtVCenter | dtSingleLine;
      c.DrawText(QRect(r.Left + kRRNumberCell, r.Top, kRRPlayerCell - kRRNumberCell, r.Height()),
                 u' ' + LoadStr(t::Player), flags);
      c.DrawText(QRect(r.Left + kRRPlayerCell, r.Top, kRRClubCell - kRRPlayerCell, r.Height()), u' ' + LoadStr(t::Club),
                 flags);
    } else if (entry && entry->Event() && entry->Event()->IsDoubles()) {
      const int middle = r.Top + r.Height() / 2;
      RRFormPlayerLines(c, entry->Player1(), r, r.Top, middle);
      RRFormPlayerLines(c, entry->Player2(), r, middle, r.Bottom);
    } else if (entry) {
      RRFormPlayerLines(c, entry->Player1(), r, r.Top, r.Bottom);
    }
    if (!Draw || !Draw->IsRoundRobin())
      return;
    const int32_t boxes = RoundBoxes(Draw->DrawSize);
    if (boxes > 0) {
      const double w = double(r.Width() - 840) / boxes;
      for (int32_t i = 1; i <= boxes; ++i) {
        const int left = r.Left + kRRClubCell + RoundInt((i - 1) * w);
        const QRect box(left, r.Top, RoundInt(w), r.Height());
        c.Rectangle(box);
        if (LineNr == 0)
          c.DrawText(box, u'R' + QString::number(i), centre);
      }
    }
    const QRect result(r.Right - 120, r.Top, 120, r.Height());
    c.Rectangle(result);
    if (LineNr == 0)
      c.DrawText(result, LoadStr(t::Result), centre);
  });
}

void TQrRRFormRoundLabel::Print(TReport& report, int ofsX, int ofsY) {
  if (!Draw)
    return;
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& c, const TRect& r) {
    const int32_t rows = Draw->DrawSize / 2;
    if (rows <= 0)
      return;
    const int h = RoundInt(double(r.Height()) / rows);
    SetGeometricPen(c, 0, 4);
    c.Rectangle(r.Q());
    SetGeometricPen(c, 0, 1);
    TMatchList matches;
    RealMatches(*Draw, matches);
    matches.SortRoundNr();
    c.Font.Size = 8;
    for (int32_t q = 0; q < rows; ++q) {
      const int top = r.Top + q * h;
      const int index = MatchIndex + q;
      const TMatch* match = index < matches.Count() ? matches[index] : nullptr;
      c.Rectangle(QRect(r.Left, top, r.Width(), h));
      c.Font.Bold = false;
      c.DrawText(QRect(r.Left, top, 60, h), QString::number(index + 1), dtCenter | dtVCenter | dtSingleLine);
      if (match && match->Planning() / 1000 != 0) {
        c.Font.Bold = true;
        c.DrawText(QRect(r.Left + 60, top, 120, h),
                   QString::asprintf("%d-%d ", match->Planning() / 1000, match->Planning() % 1000),
                   dtRight | dtVCenter | dtSingleLine);
      }
      const TScoringFormat* format = match ? match->GetMatchScoringFormat() : nullptr;
      const int32_t sets = format ? format->NumSets : 0;
      const int width = r.Width() - 330;
      for (int32_t j = 1; j <= sets; ++j)
        c.Rectangle(QRect(r.Left + 180 + RoundInt(double(j - 1) * width / sets), top, RoundInt(double(width) / sets), h));
      c.Rectangle(QRect(r.Right - 150, top, 150, h));
    }
  });
}
