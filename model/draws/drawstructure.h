#pragma once

class TDraw;
class TDBMatches;
class TMatches;

// Creates one position of `draw` in `matches` for every record (planning number and code
// as given), then resolves every record's sources, winner-to and loser-to by planning number
// among the draw's positions; a number that names no position stays unlinked.
void WireDrawPositions(TDraw* draw, const TDBMatches& records, TMatches& matches);
