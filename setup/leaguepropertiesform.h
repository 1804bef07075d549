#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class ISetupDialogs;
class IUserInterface;
class TEvent;
class TLeague;
class TTournament;

namespace str::leagueproperties {
inline constexpr TStringEntry Caption{0, "Division Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this division."};
inline constexpr TStringEntry SelectGender{0, "Please select a gender"};
inline constexpr TStringEntry DeleteEvent{0, "Are you sure you want to delete event %s?"};
inline constexpr TStringEntry DeleteEventWithEntries{
    0, "The event %s still has %d entries. Are you sure you want to delete event %s?\r\nIf you click yes all entries "
       "in this event will be deleted."};
inline constexpr TStringEntry EventHasDraws{0, "This event still has draws."};
}  // namespace str::leagueproperties

// "Division Properties": a judo division (an age and gender class with its contest rules)
// and its weight classes. Applying the division also renames every weight class from its
// weights and gives it the division's limits, fee, contest time, draw format and grading.
// Weight classes are added, edited, moved and deleted at once.
class TLeaguePropertiesForm {
 public:
  enum TPage { lpGeneral, lpGrading, lpWeights };

  TLeaguePropertiesForm(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs);

  void SetLeague(TLeague* league);
  TLeague* League() const { return FLeague; }
  // Name, gender and fee checked; the division stored and saved; its weight classes updated.
  TApplyResult Apply();

  // The weight classes in their sort order.
  void LoadEvents();
  // Applies the division first; a failed apply is returned.
  TApplyResult AddEvent();
  void EditEvent();
  void DeleteEvent();
  void MoveUp();
  void MoveDown();

  QString Caption;
  TTextField Name;
  TChoiceField Gender, MinLevel, MaxLevel, MatchBreak, DrawFormat, Grading;
  TSpinField MinAge{0, 100}, MaxAge{0, 100};
  TMoneyField Fee;
  TSpinField ContestTime{1, 100};
  TSpinField GoldenScore{0, 100};

  struct TRow {
    TEvent* Event = nullptr;
    QString Name;
    int32_t Picture = -1;
  };
  std::vector<TRow> Rows;
  int32_t Selected = -1;

 private:
  void UpdateEvents();
  void SelectEvent(const TEvent* event);
  TEvent* SelectedEvent() const;
  std::vector<TEvent*> RowEvents() const;
  void Move(int32_t delta);

  TTournament& FTournament;
  IUserInterface& FUI;
  ISetupDialogs& FDialogs;
  TLeague* FLeague = nullptr;
};
