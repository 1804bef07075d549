#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TCourt;
class TTournament;

namespace str::selectcourt {
inline constexpr TStringEntry Caption{0, "Select %s"};
}  // namespace str::selectcourt

// "Select Court" (the sport's court word): every court of the tournament in collection order,
// each by its full name; OK or a double-click takes the selected one.
class TSelectCourtForm {
 public:
  explicit TSelectCourtForm(const TTournament& tournament);

  QString Caption;
  QString Column;  // the court word
  struct TRow {
    TCourt* Court = nullptr;
    QString Caption;
  };
  std::vector<TRow> Rows;
  int32_t Selected = -1;
  // After OK the chosen court; none at creation and after Cancel.
  TCourt* Court = nullptr;

  // True when a row was selected and its court taken.
  bool Choose();
};
