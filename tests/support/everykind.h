#pragma once

#include <cstdint>

class TTournament;

// Gives a tournament that has players, events, draws, matches, a location and courts one or
// more objects of every other kind the tournament file stores, each pointing at the objects
// it may point at, through the model's own API: clubs and districts, levels and ratings,
// money, messages, days and time slots, availability, orders of play and schedules, event
// schedules, leagues and their scoring formats, fixtures, files. `perPlayer` scales the kinds
// that come once per player or match. Nothing is saved and no id is given: the storage tests
// save the objects, the benchmarks number them.
void AddEveryKind(TTournament& tournament, uint32_t seed, int32_t perPlayer = 1);

// Saves what AddEveryKind made, through the model's Save, referenced objects first. Left to
// the caller, as the model has no Save for them: para classes, the time slots (their table is
// rewritten whole) and official functions (never written by the program).
void SaveEveryKind(TTournament& tournament);
