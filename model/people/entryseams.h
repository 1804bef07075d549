#pragma once

class TEntry;
class TPlayer;

// What events and stages read of an entry, null-safe.
TPlayer* EntryPlayer1(const TEntry* entry);
TPlayer* EntryPlayer2(const TEntry* entry);
// Judo with weight checks: the first player passed it; doubles: a second player is there.
bool EntryIsComplete(const TEntry* entry);
