#pragma once

#include "model/kernel/korveltransaction.h"

#include <cstdint>
#include <vector>

class TDM;

// The columns a bulk update of players writes for a list type, in statement order, under the
// tournament's organization and its options. The list types no job assigns write every
// column the model holds.
std::vector<const char*> PlayerListColumns(TPlayerListType listType);
// The union of the sets of every type in the mask (bit 1 << type), in type order.
std::vector<const char*> PlayerListColumns(uint32_t listTypes);

// Writes the queued players: new ones (id 0 or below) are inserted with the single save's
// full column set (with the list types' columns it lacks) and get their ids; the others are updated with the
// list types' columns.
void BatchSavePlayers(TDM& dm, TKorvelTransaction& transaction);
