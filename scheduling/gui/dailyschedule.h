#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IRandomSource;
class IUserInterface;
class TMatch;
class TPlayer;
class TTournament;
class TTournamentDay;
class TTournamentSchedule;

namespace str::dailyschedule {
inline constexpr TStringEntry Scheduled{0, "%1 of %2 matches scheduled."};
inline constexpr TStringEntry ChangeSettings{0, "Please change your settings and schedule again."};
inline constexpr TStringEntry ScheduledOOP{0, "%1 of %2 matches scheduled on the order of play."};
inline constexpr TStringEntry AddRounds{0, "Please add more rounds to your order of play and schedule again."};
inline constexpr TStringEntry NoOOP{0, "No OOP found for %1."};
}  // namespace str::dailyschedule

// One match of a day's schedule rows, with the keys its place in the run depends on.
class TDailyMatch {
 public:
  // Draws the random tie-break (1 to 10000) at once, so one run sorts on fixed keys.
  TDailyMatch(TMatch* match, TTournamentSchedule* row, int32_t scheduleRoundOrder, IRandomSource& random);

  TMatch* Match() const { return FMatch; }
  TTournamentSchedule* TournamentSchedule() const { return FTournamentSchedule; }
  int32_t ScheduleRoundOrder() const { return FScheduleRoundOrder; }
  int32_t TotalPriority = 0;
  int32_t HighestPriority = 0;
  int32_t RandomValue = 0;

 private:
  TMatch* FMatch;
  TTournamentSchedule* FTournamentSchedule;
  int32_t FScheduleRoundOrder;
};

// 1 top to bottom, 2 bottom to top, 3 players with several matches first, 4 shuffle; any
// other order keeps the build order.
class TDailyMatchList {
 public:
  int32_t MatchOrder = 1;
  std::vector<std::unique_ptr<TDailyMatch>> Items;

  int32_t Count() const { return int32_t(Items.size()); }
  TDailyMatch* operator[](int32_t index) const { return Items[size_t(index)].get(); }
  TDailyMatch* Add(std::unique_ptr<TDailyMatch> item);
  // An exchange sort (swap when the item at i compares above the one at j). Shuffle adds a
  // second pass within each draw so that earlier rounds keep the earlier places.
  void SortSchedule();
  static int32_t Compare(int32_t order, const TDailyMatch& a, const TDailyMatch& b);
  static int32_t CompareWithinDraw(const TDailyMatch& a, const TDailyMatch& b);
};

struct TPlayerMatchInfo {
  TPlayer* Player = nullptr;
  int32_t NumMatches = 0;
};

class TPlayerMatchInfoList {
 public:
  // None for no player; else the player's info, made at 0 on first use.
  TPlayerMatchInfo* FindPlayer(TPlayer* player);
  int32_t Count() const { return int32_t(FItems.size()); }

 private:
  std::vector<std::unique_ptr<TPlayerMatchInfo>> FItems;
};

// Updates the status of every distinct event of the matches once.
void UpdateEventStatuses(const TMatchList& matches);

// The settings one run uses.
struct TDailyScheduleSettings {
  int32_t MatchOrder = 1;
  int32_t RestTime = 150;
  bool AssignCourts = true;
  bool AssignLocation = true;
  int32_t RoundsBetweenMatches = 1;
};

// Places the undecided playable matches of one day's schedule rows, in the chosen order, on
// times (through the planning engine) or into the day's order of play. Every placement goes
// into one bulk save, committed also when a step fails.
class TDailyScheduleRunner {
 public:
  TDailyScheduleRunner(TTournament& tournament, IUserInterface& ui, IRandomSource& random);

  TTournamentDay* Day = nullptr;
  TDailyScheduleSettings Settings;

  // Sorts the tournament's rows, then collects the day's matches with their priorities and
  // sorts them.
  void BuildDailyMatchList(TDailyMatchList& list, TMatchList& matches);
  // Both return the number placed; Total() tells how many were collected.
  int32_t ScheduleOnTimes();
  int32_t ScheduleInOrderOfPlay();
  bool PlanMatchOnTime(const TDailyMatch& daily);
  bool PlanMatchInOrderOfPlay(const TDailyMatch& daily, class TOrderOfPlay& orderOfPlay);
  int32_t Total() const { return FTotal; }

 private:
  // Builds the day's list and places it in one bulk save; `after` runs before the commit.
  int32_t PlaceAll(const std::function<bool(const TDailyMatch&)>& place, const std::function<void()>& after);

  TTournament& FTournament;
  IUserInterface& FUI;
  IRandomSource& FRandom;
  int32_t FTotal = 0;
};
