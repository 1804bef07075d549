#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"

#include <functional>
#include <vector>

class IUserInterface;
class TDraw;
class TSettings;
class TTournament;

namespace str::autoplan {
inline constexpr TStringEntry Caption{0, "Automatic Scheduling"};
inline constexpr TStringEntry OnlyFirst{0, "Only first matches, also for players with a bye"};
inline constexpr TStringEntry BothKnown{0, "Only matches where both players are known"};
inline constexpr TStringEntry AllMatches{0, "All matches"};
inline constexpr TStringEntry Confirm{0, "You are about to schedule matches. Are you sure you want to continue?"};
}  // namespace str::autoplan

// "Automatic Scheduling": the first allowed time for every unplanned match of the chosen
// draws, one after the other so that each placed match counts for the next, from a chosen
// day and slot; no courts or locations. Saved in one bulk save.
class TAutoPlanForm {
 public:
  struct TDrawRow {
    TDraw* Draw = nullptr;
    bool Checked = false;
    QString Name, Type, Size, Stage, Consolation, Playoff;
  };
  enum TCollect { OnlyFirstMatches = 0, BothPlayersKnown = 1, AllPlayable = 2 };

  TAutoPlanForm(TTournament& tournament, TSettings& settings, IUserInterface& ui);

  std::vector<TDrawRow> Draws;
  TChoiceField Day;
  TChoiceField Time;
  TSpinField RestTime{0, 2880, 150};
  TChoiceField Matches;
  TSpinField MaxMatches{1, 99, 1};
  TSpinField MaxMatchesPerEvent{1, 99, 1};
  TChoiceField EventMaxMatchPeriod;
  TSpinField MaxSingles{1, 99, 1};
  TCheckField ForwardByes;
  TMatchList PlanMatchList;
  // Position and maximum while the planned matches are saved.
  std::function<void(int32_t position, int32_t maximum)> Progress;

  void CheckAll(bool checked);
  void DayChanged();
  // Stored whenever the wizard closes, also after Cancel.
  void SaveSettings();
  // "Finish": asks, then collects, plans and saves; false when the user said No.
  bool Finish(const std::function<void()>& onStart = {});

  void CollectMatches();
  // Stage display order within an event first, then more rounds to the final, then the
  // draw's id, then the match number (an exchange sort on keys computed once).
  void SortPlanMatches();
  // The number of matches given a time.
  int32_t PlanAndSave();
  bool PlanMatch(TMatch* match, TMatchList& planned);

 private:
  void ForwardDrawByes(TDraw* draw);

  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
};
