#pragma once

#include "foundation/stringtable.h"

#include <functional>

class IUserInterface;
class TEntry;
class TPlayer;

namespace str::people {
inline constexpr TStringEntry EntryStillInMatches{0, "%s cannot be deleted. This entry is still in 1 or more matches"};
}  // namespace str::people

// Puts `newPartner` (or nobody) beside `player` in the doubles entry `entry` and stores the
// partner-wanted flag. The new partner's other entries in the event are deleted first; the
// former partner gets an entry of his own in the event, on every stage the entry is on.
// Refused with a warning, changing nothing, when one of those entries of the new partner
// still has matches. The entry itself is never deleted, and a partner chosen again keeps his
// place. `deleting` hears of each entry before it is deleted (the roster drops its row).
// True when the change was made.
bool SetEntryPartner(TEntry* entry, TPlayer* player, bool partnerWanted, TPlayer* newPartner,
                     IUserInterface& ui, const std::function<void(TEntry*)>& deleting = {});
