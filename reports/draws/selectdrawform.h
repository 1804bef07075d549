#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TDraw;
class TTournament;

namespace str::selectdraw {
inline constexpr TStringEntry Caption{0, "Select Draw"};
inline constexpr TStringEntry Draw{0, "Draw"};
}  // namespace str::selectdraw

// The logic of "Select Draw": every draw of every event (round robins only when asked), one
// picked with OK, or several ticked in multi-select mode. OK closes when a row is selected or
// a row is ticked; in multi-select mode with a row selected but none ticked the list of
// picked draws is empty, and the callers then do nothing.
class TSelectDrawForm {
 public:
  struct TRow {
    TDraw* Draw = nullptr;
    QString Caption;
    bool Checked = false;
  };

  explicit TSelectDrawForm(const TTournament& tournament) : FTournament(tournament) {}

  bool RoundRobinOnly = false;
  bool MultiSelect = false;
  std::vector<TRow> Rows;
  int SelectedRow = -1;
  TDraw* Draw = nullptr;            // single mode: the picked draw
  std::vector<TDraw*> DrawList;     // multi-select mode: the ticked draws in list order

  // FormShow: the rows for the mode.
  void Show();
  void CheckAll(bool checked);
  // OK or a double click; true when the dialog closes with OK.
  bool Ok();

 private:
  const TTournament& FTournament;
};
