#pragma once

#include "model/kernel/korveltransaction.h"

#include <cstdint>
#include <vector>

class TDM;
class TMatch;

// The columns a bulk update of matches writes for a list type, in statement order.
std::vector<const char*> MatchListColumns(TMatchListType listType);
// The union of the sets of every type in the mask (bit 1 << type), in type order.
std::vector<const char*> MatchListColumns(uint32_t listTypes);

// Updates the rows of the queued matches with the list types' columns. There is no insert:
// a match without a row (id 0 or below) writes nothing.
void BatchSaveMatches(TDM& dm, const TQueueList<TMatch>& matches, uint32_t listTypes);

// The manual standing is stored on the entry lines of round robins played once or twice
// (types 2, 4, 8 and 9) only.
bool StoresManualRanking(const TMatch& match);
