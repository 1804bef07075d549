#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "model/venue/tournamentschedule.h"

#include <functional>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDraw;
class TGenerateTournamentScheduleForm;
class TLocation;
class TSettings;
class TTournament;
class TTournamentDay;

namespace str::planmultiround {
inline constexpr TStringEntry Caption{0, "Schedule Per Day"};
inline constexpr TStringEntry SelectAll{0, "(Select all)"};
inline constexpr TStringEntry OnTimes{0, "Schedule on times"};
inline constexpr TStringEntry UsingOOP{0, "Schedule using OOP"};
inline constexpr TStringEntry NoSchedule{0, "NO SCHEDULE (drag here to add)"};
inline constexpr TStringEntry GroupHeader{0, "%1 (%2/%3)"};
inline constexpr TStringEntry OfMatches{0, "%1 of %2"};
inline constexpr TStringEntry AlreadyOnDay{0, "You have already schedule this round on this day."};
inline constexpr TStringEntry MoveDay{0, "This round is already scheduled on %1. Do you want to schedule to %2 instead?"};
inline constexpr TStringEntry MoreThanOnce{0, "This round is already on schedule more than once. Please delete one first."};
inline constexpr TStringEntry Overbooked{0, "Location %1 has more matches(%2) than capacity(%3). Not all matches will be scheduled."};
inline constexpr TStringEntry Continue{0, "Are you sure you want to continue?"};
inline constexpr TStringEntry ClearAsk{0, "Are you sure you want to clear %1 matches on %2?"};
}  // namespace str::planmultiround

// Icons of the rounds and rows, positions in the main window's small image list.
enum : int32_t { iconRoundNoRow = 284, iconRoundPartly = 285, iconRoundCovered = 286, iconRoundTimed = 287 };

// "Schedule Per Day": which rounds are played on which day at which location, kept as the
// tournament's schedule rows, and the generation of a day from them.
class TPlanMultiRoundForm {
 public:
  struct TRoundName {
    QString Text;
    TMatch* Match = nullptr;  // none for "(Select all)"
    bool Checked = true;
  };
  struct TRoundItem {
    TMatch* Match = nullptr;
    TDraw* Group = nullptr;
    QString Caption;
    int32_t Icon = -1;
    QString Size, Matches;  // empty for 0
  };
  struct TScheduleItem {
    TTournamentSchedule* Row = nullptr;  // none for a location's placeholder
    TLocation* Group = nullptr;
    int32_t Icon = -1;
    QString Draw, Round, Scheduled, Filter;
  };
  struct TLocationInfo {
    TLocation* Location = nullptr;
    int32_t Capacity = 0;
    int32_t UsedCapacity = 0;
  };
  struct TGroup {
    TLocation* Location = nullptr;
    QString Header;
  };
  enum class TDropSource { Rounds, Schedule };

  // `useOrderOfPlay`: whether the tournament uses orders of play (edition or setting).
  TPlanMultiRoundForm(TTournament& tournament, TSettings& settings, IUserInterface& ui, IRandomSource& random,
                      bool useOrderOfPlay);

  TChoiceField Day;
  TChoiceField ScheduleType;
  std::vector<TRoundName> RoundNames;
  std::vector<TRoundItem> RoundItems;
  std::vector<TScheduleItem> ScheduleItems;
  std::vector<TGroup> Groups;
  std::vector<TLocationInfo> LocationInfoList;
  TTournamentScheduleList TournamentScheduleList;
  TMatchList Rounds;

  // Shows the generation dialog modally; the opener sets it (the tests run its OK).
  std::function<void(TGenerateTournamentScheduleForm&)> ShowGenerate;
  // Opens the properties of a row modally (double click).
  std::function<void(TTournamentSchedule&)> ShowProperties;

  TTournamentDay* SelectedDay() const;
  void DayChanged();
  void ScheduleTypeChanged();
  void SetRoundNameChecked(int32_t index, bool checked);
  // A drop on the schedule list: `rows` are indexes in the source list, `target` the item
  // under the mouse (-1: the empty area, which means the last location).
  void DropOnSchedule(TDropSource source, const std::vector<int32_t>& rows, int32_t target);
  // Rows dropped back on the round list are deleted.
  void DropOnRounds(const std::vector<int32_t>& rows);
  void EditRow(int32_t index);
  // False when the user stopped at an overbooked location or no day is chosen.
  bool Schedule();
  // The number of matches cleared (-1 when not asked or answered No).
  int32_t Clear();
  void LoadSettings();
  void SaveSettings();

  void BuildRounds();
  void FillRoundList();
  void RefreshRoundStates();
  void RefreshRows();
  void RecountCapacities();

 private:
  void AddRowsForRound(TMatch* round, TTournamentDay* day, TLocation* location, bool& stop);
  TTournamentSchedule* NewRow(TMatch* match, TTournamentDay* day, TLocation* location, int32_t filter,
                              int32_t sortOrder);
  void Renumber();
  TLocation* LastLocation() const;

  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
  IRandomSource& FRandom;
  bool FUseOrderOfPlay;
};
