#pragma once

#include <cstdint>

class TTournament;

// The figures the overview shows of a tournament, each defined once here: the tiles and the
// rings read them. The match figures are the counts of the tournament's match lists, the lists
// the matches page shows, so the overview and that page agree.
struct TOverviewFigures {
  int32_t Players = 0;
  int32_t Entries = 0;
  int32_t Events = 0;
  int32_t Courts = 0;
  int32_t Days = 0;
  // The real matches that can be played (a bye is none): those the three lists hold together.
  int32_t Matches = 0;
  int32_t Scheduled = 0;     // undecided, with a play time: the "Scheduled" list
  int32_t NotScheduled = 0;  // undecided, without a play time: the "Not Scheduled" list
  int32_t Finished = 0;      // a winner or a score status: the "Finished" list
  bool operator==(const TOverviewFigures&) const = default;
};

TOverviewFigures OverviewFigures(const TTournament& tournament);
