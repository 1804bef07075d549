#pragma once

#include "foundation/datetime.h"

#include <QPoint>
#include <cstdint>
#include <vector>

class TCourtList;
class TLocation;
class TMatch;
class TTournament;
class TTournamenttime;

// The root's court counters of the day x time-slot grid and its date operations on that grid.

// Recomputes every slot's court counters from the availability mode and the planned matches
// still to be played; `location` is the one whose capacity counts when courts are counted by
// capacity (none: all locations). A planned match at a location without capacity in its slot
// is reported through the notifier.
void CalculateCourtAvailability(TTournament& tournament, const TCourtList& planCourts, TLocation* location);
// The same for one slot only, from the planned matches given in the tournament's match order
// (those of other slots are passed over): a planning run that placed a match there keeps its
// counters in step without recounting the whole tournament. The courts' plan bits are taken
// as the last full computation left them.
void RecountSlotCourts(TTournament& tournament, const TCourtList& planCourts, TLocation* location,
                       const QPoint& cell, const std::vector<TMatch*>& matches);
// The slot at exactly that date and time (under a millisecond apart); none for 0 or no slot.
TTournamenttime* DateTimeToTournamentTime(const TTournament& tournament, TDateTime dateTime);
// The last slot at or before the time; before the day's first slot, the previous day's last.
QPoint DateTimeToNotBeforeXY(const TTournament& tournament, TDateTime dateTime);
// The first slot at or after the time (hours and minutes); after the last, the next day's first.
QPoint DateTimeToNotAfterXY(const TTournament& tournament, TDateTime dateTime);
// Whole days since the last tournament day; 0 until it is over, or without days.
int32_t DaysPastLastDay(const TTournament& tournament);
// Today lies within the tournament days.
bool IsPlaying(const TTournament& tournament);
// Marks the players and teams of the matches and rubbers now on court, clearing the rest.
void InitIsPlaying(TTournament& tournament);
