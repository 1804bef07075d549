#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TEntryFormItem;

namespace str::entryformitemproperties {
inline constexpr TStringEntry Caption{0, "Extra Item Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter a name"};
}  // namespace str::entryformitemproperties

// "Extra Item Properties": one item of the tournament's entry form (a T-shirt, a dinner, a
// question): its name, type, fee and whether every player must answer it.
class TEntryFormItemForm {
 public:
  TEntryFormItemForm();

  void SetEntryFormItem(TEntryFormItem* item);
  TEntryFormItem* EntryFormItem() const { return FItem; }
  // Name (trimmed, not empty), fee; then fee, type, name as typed, mandatory, Save.
  TApplyResult Apply();

  TTextField Name;
  TChoiceField Type;
  TMoneyField Fee;
  TCheckField Mandatory;

 private:
  TEntryFormItem* FItem = nullptr;
};
