#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "reports/forms/scoresheetshowchoice.h"

#include <vector>

class IUserInterface;
class TTournament;

namespace str::selectmatches {
inline constexpr TStringEntry Caption{0, "Select Matches"};
inline constexpr TStringEntry NoMatches{0, "You have not selected any matches"};
inline constexpr TStringEntry NewPageFor{0, "New page for every"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry None{0, "<None>"};
}  // namespace str::selectmatches

// A row of a list with a check box.
struct TTickRow {
  QString Caption;
  const void* Object = nullptr;
  bool Checked = false;
};

// "Select Matches": the matches of the ticked days within a window of start times (from the
// start on the first ticked day to the end on the last), of the ticked locations ("<None>"
// for those without one) and events, kept up to date while the user ticks and types, with
// the order and whether each group starts a new page or column.
class TSelectMatchesForm {
 public:
  TSelectMatchesForm(const TTournament& tournament, IUserInterface& ui);

  bool IncludeFinishedMatches = true;
  TMatchList MatchList;
  int32_t SortOrder = 0;
  bool NewPage = false;

  std::vector<TTickRow> Days, Locations, Events;
  TTimeOfDayField Time1, Time2;
  // A time that is no time while typed: shown red, the list left as it is.
  bool Time1Invalid = false, Time2Invalid = false;
  TChoiceField Order;
  TCheckField NewPageBox;
  TTextField Count;
  TFormField OkButton;

  // The list of what is ticked; a window that is no time empties it and says so.
  TApplyResult RefreshMatchList();
  // A tick or an untick of a row; All and None of a list.
  TApplyResult CheckRow(std::vector<TTickRow>& rows, int32_t row, bool checked);
  TApplyResult CheckAll(std::vector<TTickRow>& rows, bool checked);
  // A time typed: refreshes when it reads as a time, marks it red otherwise.
  TApplyResult TimeChanged(TTimeOfDayField& field);
  void OrderChanged();
  // OK: false (with a message) while the list is empty; else sorted by the order.
  bool Ok();
  void Cancel() { MatchList.Clear(); }

  // Sorts a list by an order code.
  static void SortByOrder(TMatchList& list, int32_t order);

 private:
  void UpdateNewPageCaption(int32_t order);

  const TTournament& FTournament;
  IUserInterface& FUI;
};
