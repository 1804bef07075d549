#pragma once

#include "foundation/datetime.h"

#include <unordered_set>
#include <vector>

class TEvent;
class TLocation;
class TMatch;
class TMatchList;
class TTournament;
class TTournamentDay;

// Which matches of chosen tournament days the match-sheet prints take. Each print switches
// on what its dialog offers; every switch is off and the window is the whole day at first.
class TMatchDayFilter {
 public:
  // Completed matches out: a winner, or no match, abandoned or not played.
  bool SkipCompleted = false;
  // Matches with a winner out; an undecided one without a match still prints.
  bool SkipWithWinner = false;
  // Matches with a slot that has no entry yet out.
  bool SkipUnknown = false;
  // Matches whose score sheet was printed out.
  bool SkipPrinted = false;
  // The window of times of day, both ends in, compared to the millisecond: the start holds
  // on the first chosen day only, the end on the last (one day: both).
  TDateTime StartTime = 0;
  TDateTime EndTime = EncodeTime(23, 59, 59, 999);
  // One event (of the match's draw) and one location (TMatch::CalcLocation, so a match
  // without a location goes too); none: every one.
  const TEvent* Event = nullptr;
  const TLocation* Location = nullptr;
  // Events and locations whose rows are unticked; nullptr among the locations stands for the
  // matches without one. Whatever has no row keeps its matches.
  std::unordered_set<const TEvent*> EventsOut;
  std::unordered_set<const TLocation*> LocationsOut;

  // Whether a match of a chosen day passes.
  bool Keeps(const TMatch& match, bool firstDay, bool lastDay) const;
  // The list emptied, then, day after day in the order given, the matches of that day
  // (TTournament::GetMatchesPerDay) that pass, each day's in time and match order.
  void Collect(const TTournament& tournament, const std::vector<const TTournamentDay*>& days,
               TMatchList& list) const;
};
