#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TEventPrizeMoney;

namespace str::eventprizemoney {
inline constexpr TStringEntry Caption{0, "Event Prize Money Properties"};
}  // namespace str::eventprizemoney

// "Event Prize Money Properties": the amount paid for one final position or a range of them
// (second position 0: one position). An amount that is no number is refused rather than
// stored as 0; the positions are number fields.
class TEventPrizeMoneyForm {
 public:
  TEventPrizeMoneyForm();

  void SetEventPrizeMoney(TEventPrizeMoney* row);
  // Amount, first and second position, then the row saved.
  TApplyResult Apply();

  TMoneyField Amount;
  TSpinField Position1{0, 9999};
  TSpinField Position2{0, 9999};

 private:
  TEventPrizeMoney* FRow = nullptr;
};
