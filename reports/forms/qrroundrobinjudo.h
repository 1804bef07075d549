#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportprintable.h"

class TDraw;

namespace str::qrroundrobinjudo {
inline constexpr TStringEntry Position{0, "Position"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry MatchesWon{0, "Matches Won"};
}  // namespace str::qrroundrobinjudo

// A judo pool sheet: the lines down the side with their players, a column per match with the
// two lines that meet, greyed where a line does not play, and the result columns. The
// column unit narrows until every column fits the width.
class TQrRoundRobinJudo : public TReportPrintable {
 public:
  const TDraw* Draw = nullptr;

  // The column unit in tenths of a millimetre for `matches` match columns across `width`:
  // from 120 down by 2 while wider than width / (matches + 8), rounded.
  static int ColumnUnit(int width, int matches);

  void Print(TReport& report, int ofsX, int ofsY) override;
};
