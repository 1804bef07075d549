#pragma once

#include <cstdint>

class TMatch;
class TTournament;

// Takes the schedule off the selected match's round, in every draw of its stage: each match
// without a winner, and its reverse twin, loses its play time and court; all in one bulk save
// (committed also when a step fails), after which the event's status is recomputed. Matches
// with a winner keep theirs. Returns how many matches of the round were cleared.
int32_t ClearRoundSchedule(TTournament& tournament, TMatch* selected);
