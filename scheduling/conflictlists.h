#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "model/people/playerlist.h"
#include "scheduling/schedulerow.h"

#include <QString>
#include <cstdint>

class TSettings;
class TTournament;
class TTournamentDay;

namespace str::conflictlists {
inline constexpr TStringEntry ConflictsCaption{0, "Conflicts"};
inline constexpr TStringEntry RestTimeCaption{0, "Player Rest Time"};
inline constexpr TStringEntry SinglesDoublesCaption{0, "Singles After Doubles..."};
inline constexpr TStringEntry ConflictsTitle{0, "Conflicts"};
inline constexpr TStringEntry RestTimeTitle{0, "Rest Time"};
inline constexpr TStringEntry RestMinutes{0, " (%d')"};
inline constexpr TStringEntry SinglesDoublesTitle{0, "Singles after doubles"};
}  // namespace str::conflictlists

// The rows of a conflict list: row k shows player k with match k.
class TConflictRows {
 public:
  TPlayerList ConflictPlayers;
  TMatchList ConflictMatches;

  int32_t Count() const { return ConflictPlayers.Count(); }
  TScheduleRow Row(int32_t k) const { return ScheduleRow(ConflictPlayers[k], ConflictMatches[k]); }

 protected:
  void ClearRows();
  void AddRow(TPlayer* player, TMatch* match);
};

// Matches of one player that clash in time, by play time or by order-of-play row, over the
// whole tournament.
class TConflictsList : public TConflictRows {
 public:
  explicit TConflictsList(TTournament& tournament) : FTournament(tournament) {}

  void Calculate();
  QString PrintTitle() const;

 private:
  TTournament& FTournament;
};

// A player's matches of one day that are closer than a rest time, or than a number of
// order-of-play rows; a pair exactly that far apart is listed too.
class TPlayerRestTimeList : public TConflictRows {
 public:
  // The rows control is offered only when the tournament works with orders of play.
  TPlayerRestTimeList(TTournament& tournament, bool useOrderOfPlay)
      : ShowRounds(useOrderOfPlay), FTournament(tournament) {}

  const bool ShowRounds;
  int32_t RestTime = 60;  // minutes, 0 to 1440 in steps of 5
  int32_t Rounds = 2;     // 0 to 99
  TTournamentDay* Day = nullptr;

  // The rest time, the rows and the day by its id; values outside the controls' ranges are
  // brought into them.
  void Load(TSettings& settings);
  void Store(TSettings& settings) const;
  // Nothing without a day.
  void Calculate();
  // "Rest Time", the day and the minutes; empty without a day (nothing is printed).
  QString PrintTitle() const;

 private:
  TTournament& FTournament;
};

// A player's singles match of one day that comes after his doubles match: the doubles match,
// then the singles match.
class TConflictSingleDoubleList : public TConflictRows {
 public:
  explicit TConflictSingleDoubleList(TTournament& tournament) : FTournament(tournament) {}

  TTournamentDay* Day = nullptr;

  // Nothing without a day.
  void Calculate();
  // "Singles after doubles" and the day; empty without a day.
  QString PrintTitle() const;

 private:
  TTournament& FTournament;
};
