#pragma once

class TEntry;
class TPlayer;

// What events and stages read of an entry before the entry rules are in: the players come
// through the model services of the entry's tournament.
TPlayer* EntryPlayer1(const TEntry* entry);
TPlayer* EntryPlayer2(const TEntry* entry);
// Judo with weight checks: the first player passed it; doubles: a second player is there.
bool EntryIsComplete(const TEntry* entry);
