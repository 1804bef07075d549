#pragma once

#include "draws/makedrawssettingsform.h"
#include "foundation/stringtable.h"

#include <QString>
#include <functional>
#include <vector>

class TDraw;
class TTournament;

namespace str::drawlayout {
inline constexpr TStringEntry Caption{0, "Draw Layout"};
inline constexpr TStringEntry Header{0, "Select the draws and the layout"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Footer{0, "Footer:"};
inline constexpr TStringEntry Columns{0, "Columns:"};
inline constexpr TStringEntry FooterNone{0, "<None>"};
inline constexpr TStringEntry FooterSeeding{0, "Seeding"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry All{0, "All"};
}  // namespace str::drawlayout

// The footer and the optional entry columns of many draws at once. Opens showing the layout
// of the last draw listed; OK writes it into the checked draws.
class TDrawLayoutForm {
 public:
  struct TRow {
    TDraw* Draw = nullptr;
    QString Name;
    bool Checked = false;
  };
  struct TFooter {
    QString Text;
    int32_t Value;
  };

  // `columns` is the draw-column catalogue in its order; those the organisation switches off
  // (and "Sch." without `schColumn`) are left out.
  TDrawLayoutForm(TTournament& tournament, const std::vector<TDrawColumnChoice>& columns, bool schColumn = false);

  std::vector<TRow> Rows;  // every draw, event by event
  std::vector<TFooter> Footers;
  int32_t SelectedFooter = 0;
  std::vector<TDrawColumnChoice> Columns;

  void CheckAll(bool checked);
  // Writes the footer and the column mask into every checked draw and hands each to
  // `drawChanged` (the views showing it follow).
  void Apply(const std::function<void(TDraw*)>& drawChanged = {});
};
