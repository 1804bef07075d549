#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TPlayerEntryFormItem;

namespace str::entryformitem {
inline constexpr TStringEntry Caption{0, "Extra Item Properties"};
}  // namespace str::entryformitem

// "Extra Item Properties": a player's answer to one item of the entry form: a number (0 to
// 100), a text or a yes, by the item's field type.
class TPlayerEntryFormItemForm {
 public:
  void SetPlayerEntryFormItem(TPlayerEntryFormItem* answer);
  void ApplyItem();

  TTextField Name;
  TSpinField Quantity{0, 100};
  TTextField Text;
  TCheckField Yes;

 private:
  TPlayerEntryFormItem* FAnswer = nullptr;
};
