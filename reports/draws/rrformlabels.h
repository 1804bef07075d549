#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

class TDraw;

namespace str::rrformlabels {
inline constexpr TStringEntry Nr{0, "Nr"};
inline constexpr TStringEntry Player{0, "Player"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Result{0, "Result"};
}  // namespace str::rrformlabels

// One row of a round-robin form's grid of positions: number, player and club (two lines for
// a pair), an empty box per round and the result box; row 0 is the heading.
class TQrRRFormEntryLabel : public TReportPrintable {
 public:
  const TDraw* Draw = nullptr;
  int32_t LineNr = 0;

  // The number of round boxes: the draw size less one, or the size when it is odd.
  static int32_t RoundBoxes(int32_t drawSize);

  void Print(TReport& report, int ofsX, int ofsY) override;
};

// The matches of one round of a round-robin form: a row per match with its number, the two
// lines that meet and an empty box per set. Without a draw it prints nothing.
class TQrRRFormRoundLabel : public TReportPrintable {
 public:
  const TDraw* Draw = nullptr;
  int32_t RoundNr = 0;
  int32_t MatchIndex = 0;  // in the draw's real matches by round, of this round's first match

  void Print(TReport& report, int ofsX, int ofsY) override;
};
