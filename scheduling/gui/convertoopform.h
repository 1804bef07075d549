#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "scheduling/gui/courtchecks.h"

#include <QString>
#include <functional>
#include <vector>

class IUserInterface;
class TCourt;
class TOrderOfPlay;
class TSettings;
class TTournament;
class TTournamentDay;

namespace str::convertoop {
inline constexpr TStringEntry Caption{0, "Convert Order of Play"};
inline constexpr TStringEntry NotAValidTime{0, "Not a valid time"};
}  // namespace str::convertoop

// "Convert Order of Play": turns a day planned on clock times into its order of play, one
// round per time slot of the chosen range, each match into the cell of its court and slot.
// Only "Do It !" changes anything; "Apply" and "OK" do not.
class TConvertOOPForm {
 public:
  TConvertOOPForm(TTournament& tournament, TSettings& settings, IUserInterface& ui);

  TChoiceField Day;
  std::vector<TCourtCheck> Courts;
  TTextField From, To;
  // The "OOP to Schedule" page: the chosen day's slots.
  QStringList TimeSlots;

  // Called after the rounds changed, to rebuild the order of play's view; and after the
  // conversion, to re-check its conflicts on screen. Both may be empty.
  std::function<void(TOrderOfPlay*)> OnRebuild;
  std::function<void(TOrderOfPlay*)> OnConverted;

  void Load();
  void DayChanged();
  // "Do It !": a failure names the time field; otherwise the number of matches converted.
  // Cells this run filled keep their match: a later match of the same court and slot keeps
  // its clock time and is counted in the not-scheduled message.
  TApplyResult DoIt();
  int32_t Converted = 0;
  int32_t Skipped = 0;

 private:
  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
};
