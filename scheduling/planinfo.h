#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TMatch;
class TPlayer;

namespace str::planengine {
inline constexpr TStringEntry PerDay{0, "Per day"};
inline constexpr TStringEntry Per2Days{0, "Per 2 days"};
inline constexpr TStringEntry Per3Days{0, "Per 3 days"};
inline constexpr TStringEntry PerWeek{0, "Per week"};
inline constexpr TStringEntry Per2Weeks{0, "Per 2 weeks"};
inline constexpr TStringEntry Per3Weeks{0, "Per 3 weeks"};
inline constexpr TStringEntry Per4Weeks{0, "Per 4 weeks"};
inline constexpr TStringEntry MaxMatchesThisDay{0, "plays maximum matches this day"};
inline constexpr TStringEntry MaxSinglesThisDay{0, "plays maximum singles this day"};
inline constexpr TStringEntry MaxMatchesPeriod{0, "plays maximum %s %s"};
}  // namespace str::planengine

// The text of a period code of the per-event match limit; empty for an unknown code.
QString PlanPeriodToText(int32_t period);

// Kinds of plan information.
enum : int32_t { piMaxMatchesPerDay = 1, piMaxMatchesPerEvent = 2, piMaxSinglesPerDay = 3 };

// Why the engine closed a day for a player: a limit it applied.
class TPlanInfo {
 public:
  TPlayer* Player = nullptr;
  TDateTime Date = 0;
  int32_t PlanInfoType = 0;
  QString Comment;
};

class TPlanInfoList {
 public:
  // Appends a new record, duplicates included.
  TPlanInfo* AddPlanInfo(TPlayer* player, TDateTime date, int32_t type, const QString& comment);
  // The first record of that player, date (date part) and type; none when there is none.
  TPlanInfo* FindPlanInfo(const TPlayer* player, TDateTime date, int32_t type) const;
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TPlanInfo* operator[](int32_t index) const { return FItems[index].get(); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TPlanInfo>> FItems;
};

// A calendar week of the tournament with the matches a weekly limit counted in it. Weeks
// are keyed by ISO week-year and number, so a week that spans New Year is one week.
class TTournamentWeek {
 public:
  int32_t Year = 0;
  int32_t WeekNr = 0;
  int32_t NumMatches = 0;
  TDateTime Date = 0;  // its Monday
};

class TTournamentWeekList {
 public:
  TTournamentWeek* FindWeek(int32_t year, int32_t weekNr) const;
  TTournamentWeek* FindWeek(TDateTime date) const;
  // The week of the date, appended (in the order first met) when it is not there yet.
  TTournamentWeek* AddWeek(TDateTime date);
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TTournamentWeek* operator[](int32_t index) const { return FItems[index].get(); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TTournamentWeek>> FItems;
};

// How a swap candidate makes room: it takes the planned match's old time (smSwap) or its
// own first free time (smShift); the planned match takes the candidate's time either way.
enum TSwapMatchType : int32_t { smSwap, smShift };

class TSwapMatch {
 public:
  TMatch* Match = nullptr;  // not owned
  TDateTime PlayTime = 0;   // where the candidate goes
  TSwapMatchType SwapType = smSwap;
};

// The candidates now scheduled in one slot.
class TSwapTime {
 public:
  std::vector<std::unique_ptr<TSwapMatch>> SwapMatches;
};

// One tournament day's slots, each with its candidates.
class TSwapDay {
 public:
  std::vector<std::unique_ptr<TSwapTime>> SwapTimes;
};
