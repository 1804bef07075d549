#pragma once

#include <cstdint>

class TMainCommands;
class TMainSession;
class TMatch;
class TMatchesPage;
class TOrderOfPlayPage;
class TPlayer;

// The commands of the order-of-play page (its right-mouse menu, its menu and "Auto Fill"),
// the draw-location dialog, and the match list's properties, free-court and move commands.
void RegisterOrderOfPlayCommands(TMainCommands& commands, TMainSession& session, TOrderOfPlayPage& page);
void RegisterMatchListCommands(TMainCommands& commands, TMainSession& session, TMatchesPage& matches);

// "Find Player...": the player's open match on the order of play, chosen in a list when he
// has several; the message when he has none.
void FindPlayerInOrderOfPlay(TMainSession& session, TOrderOfPlayPage& page, TPlayer* player);

// "Free Court": the court lets go of the match; a match without a duration gets the minutes
// since its start, rounded (at most 999). False when the match has no court.
bool FreeMatchCourt(TMainSession& session, TMatch* match);
