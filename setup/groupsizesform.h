#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

namespace str::groupsizes {
inline constexpr TStringEntry Caption{0, "Group Sizes"};
inline constexpr TStringEntry Minimal{0, "Minimal # groups"};
inline constexpr TStringEntry Even{0, "Prefer even groups"};
inline constexpr TStringEntry PowerOfTwo{0, "Prefer 2/4/8/16 groups"};
}  // namespace str::groupsizes

// "Group Sizes": for 3 to 32 entries, the round-robin groups a grouping method and a maximum
// group size make, and the matches they play. Stores nothing; the opener reads the spin and
// the grouping back.
class TGroupSizesForm {
 public:
  struct TRow {
    int32_t Entries = 0;
    int32_t Groups = 0;
    QString Sizes;
    int32_t Matches = 0;
    bool operator==(const TRow&) const = default;
  };

  TGroupSizesForm();

  // What the opener passes in: the max group size and the grouping method (1-3, -1 none).
  int32_t GroupSize = 0;
  int32_t GroupMethod = -1;

  TChoiceField Grouping;
  TSpinField MaxGroupSize{4, 16, 5};
  std::vector<TRow> Rows;

  // FormShow: the opener's values into the controls, then the table.
  void Show();
  // After every change of the grouping or of the max size.
  void LoadGroupSizes();
  // The selected grouping method, -1 when none.
  int32_t SelectedMethod() const { return int32_t(Grouping.SelectedCode(-1)); }
};
