#pragma once

#include <cstdint>
#include <vector>

class TMatch;

// The fill order of the first-round lines of knock-out draws of 2 to 512 lines: entry k
// (from 1) of a draw size's table is the line filled k-th. The first entries are the
// seeds' lines, the last the lines left empty (the byes). Built once from constant data,
// read-only afterwards and safe to read from any thread.

// The nine draw sizes that have a table: 2, 4, ..., 512.
inline constexpr int SeedPositionTableSizes[] = {2, 4, 8, 16, 32, 64, 128, 256, 512};

// Fills the tables; runs before first use on its own, calling it again changes nothing.
void InitSeedPositionTables();

// The table of one size; empty for a size without a table.
const std::vector<int>& SeedPositionTable(int size);

// The line filled n-th in a draw of the given size; 1 for a size without a table.
// Raises ERangeError for n outside 1..size.
int SeedPositionLine(int size, int n);

// size + 1 - k, where k is the place of the line in the size's table: the line filled
// first gives size, the line filled last 1 (its bye number). 0 when size has no table or
// the line is not in it.
int SeedPositionIndex(int size, int line);

// The 2n lines of a knock-out draw for the winners and runners-up of n round-robin groups
// (n from 1 to 128): element i-1 is the line of group i's winner, element 2n-i that of its
// runner-up, which always lies in the other half of the draw. Raises ERangeError for n
// outside 1..128.
std::vector<int> GroupQualifierLines(int n);

// Match-numbering and round-label lookups that never treat a position as special.
TMatch* EmptyHandler(int drawSize, int round, int position);
bool FalseHandler(int drawSize, int round, int position, int32_t& out);
