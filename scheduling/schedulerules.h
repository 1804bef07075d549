#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TMatch;
class TMatchList;
class TPlayer;
class TTournament;

// The rules the schedule checks and the conflict lists share: a match's order-of-play round,
// a player's matches of one day, rest between two matches and singles after doubles. Days
// are day numbers and times minutes of the day, taken once from the play times.

// The row of the match's first order-of-play cell (its planning key div 1000); -1 without one.
int32_t OOPRound(const TMatch* match);

// The player's matches with a play time, sorted by time; finished ones only when asked (the
// late-finish check wants them).
void PlayerScheduledMatches(TPlayer* player, TMatchList& list, bool includeFinished);
// The same without finished matches, on the day with that day number only.
void PlayerMatchesOfDay(TPlayer* player, int32_t dayNumber, TMatchList& list);

// Calls `visit` for every player of the tournament with his matches of that day (perhaps none).
void ForEachPlayerOfDay(TTournament& tournament, int32_t dayNumber,
                        const std::function<void(TPlayer* player, const TMatchList& dayMatches)>& visit);

// The schedule check lets a player rest exactly the rest time; the rest-time list shows
// such a pair too.
enum class TRestBoundary { Below, AtMost };

// Two matches of one day break the rest: by their rows when both have an order-of-play
// round (never more than `restRounds` apart), else by their minutes of the day.
bool BreaksRest(const TMatch* a, const TMatch* b, int32_t restMinutes, int32_t restRounds,
                TRestBoundary boundary);

// Every match of a pair that breaks the rest, each once, in the order the pairs meet them.
std::vector<TMatch*> RestBreakers(const TMatchList& dayMatches, int32_t restMinutes, int32_t restRounds,
                                  TRestBoundary boundary);

// The earliest doubles match and the latest singles match of the day when the singles one
// comes later: by time, or, when the times do not say so, by the rows (the smallest doubles
// row before the largest singles row). Both none otherwise.
struct TSinglesAfterDoubles {
  TMatch* Doubles = nullptr;
  TMatch* Singles = nullptr;
};
TSinglesAfterDoubles FindSinglesAfterDoubles(const TMatchList& dayMatches);

// A match of a doubles event; every other match counts as singles.
bool IsDoublesEventMatch(const TMatch* match);
