#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TOrderOfPlayItem;

namespace str::oopitem {
inline constexpr TStringEntry Caption{0, "Cell Properties"};
inline constexpr TStringEntry NotAValidTime{0, "%1 is not a valid time."};
}  // namespace str::oopitem

// "Cell Properties": a cell's free text, start heading and the time the heading announces.
class TOOPItemPropertiesForm {
 public:
  TOOPItemPropertiesForm();

  TChoiceField Heading;  // codes are heading values, in the menu's order
  TTextField Text;
  TTextField Time;

  // Shows the cell; a heading the list does not offer selects nothing.
  void SetOOPItem(TOrderOfPlayItem* item);
  TOrderOfPlayItem* OOPItem() const { return FItem; }
  // The time field is open only for the headings that show a time.
  void HeadingChanged();
  // "Apply" and "OK": heading, time and text into the cell, which is saved; an unreadable time
  // saves nothing.
  TApplyResult Apply();

  // The headings the dialog and the heading menu offer, in their order.
  static const int32_t* OfferedHeadings(int32_t& count);
  // Headings whose text holds a time: 1, 2, 4, 6, 7.
  static bool HeadingHasTime(int32_t heading);
  // The heading's text with no time in it.
  static QString HeadingCaption(int32_t heading);

 private:
  TOrderOfPlayItem* FItem = nullptr;
};
