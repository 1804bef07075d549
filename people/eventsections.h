#pragma once

#include <QString>
#include <cstdint>

class TEntry;
class TEvent;
class TTournament;

// What the two section dialogs (event sections by size, rating sections) share.

// "A" for the first section, "B" for the second...
QString SectionLetter(int32_t index);
// An entry takes part in a split when it is complete (singles, or a pair with its second
// player) and is not on the alternates or exclude list.
bool SectionListed(const TEntry* entry);
// Player 1 first name first; a pair adds "+" and player 2.
QString SectionEntryName(const TEntry* entry);
// Moves the entry to the event's main-draw list, leaving its other places.
void MoveEntryToEvent(TEntry* entry, TEvent* event);
// A child event of `parent` with the parent's set-up, saved with its standard stages.
// `withGrading` copies the gradings as well.
TEvent* AddSectionEvent(TTournament& tournament, TEvent* parent, const QString& name, bool withGrading);
// The events of the tournament whose parent is `parent`, in collection order.
int32_t CountChildDraws(const TTournament& tournament, const TEvent* parent);
