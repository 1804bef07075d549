#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "scheduling/gui/courtchecks.h"

#include <vector>

class IUserInterface;
class TCourt;
class TOrderOfPlay;
class TSettings;
class TTournament;

namespace str::oopprops {
inline constexpr TStringEntry Caption{0, "Order of Play Properties"};
inline constexpr TStringEntry RoundsUsed{
    0, "Rounds higher than %1 still has matches assigned. These matches will be unscheduled if you remove this "
       "round from the order of play."};
inline constexpr TStringEntry RemoveRounds{0, "Are you sure you want to remove these round(s) from the order of play?"};
inline constexpr TStringEntry CourtUsed{
    0, "%1 still has matches assigned. These matches will be unscheduled if you remove this court from the order "
       "of play."};
inline constexpr TStringEntry RemoveCourt{0, "Are you sure you want to remove this court from the order of play?"};
}  // namespace str::oopprops

// "Order of Play Properties": the courts, rounds, release time, texts and page layout of one
// order of play, and what the table's player lines show after a name.
class TOOPPropertiesForm {
 public:
  TOOPPropertiesForm(TTournament& tournament, TSettings& settings, IUserInterface& ui);

  std::vector<TCourtCheck> Courts;
  TSpinField NumRounds{1, 40, 6};
  TDateField ReleasedDate;
  TTextField ReleasedTime;
  TTextField HeaderText, Text1, Text2, Text3;
  TSpinField MaxRoundsPerPage{1, 20, 6};
  TSpinField MaxCourtsPerPage{1, 20, 4};
  TCheckField Landscape;
  TChoiceField Show;  // OOPExtra, 0 "<None>" to 5 "Play County"
  int32_t HeaderTextColor = 0;
  bool HeaderColorVisible = false;

  // Loads every field; an order of play never released is released now.
  void SetOOP(TOrderOfPlay* orderOfPlay);
  // "Now": the current date and time into the release fields.
  void SetNow();
  // A court's check box was changed to `checked`: unchecking a court that holds matches asks,
  // and No checks it again.
  void CourtCheckChanged(int32_t index, bool checked);
  // "Apply" and "OK": refused (without a message) when the question about higher rounds is
  // answered No.
  TApplyResult Apply();

 private:
  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
  TOrderOfPlay* FOrderOfPlay = nullptr;
};
