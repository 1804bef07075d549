#pragma once

class TMatch;

namespace livescore {

class TCourt;

// Clears the live-score court and fills it from one of the planner's matches, as the court
// controller is sent it: match, event, draw, round and planned time, scoring format, both
// officials, and for each side with an entry the seeds of its stage entry and its players 1
// and 2. Team names and countries stay empty. Holds the court's lock while it fills.
void FillLivescoreCourt(const ::TMatch& match, TCourt& court);

}  // namespace livescore
