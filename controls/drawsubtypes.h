#pragma once

#include "storage/korveldrawsubtype.h"

#include <cstdint>

// What a view's part of a draw means for its bracket, shared by the screen layout, the
// printed sections and the way printing cuts them.

// The planning offset of the part's bracket: 0 for the main part, 100000 for a consolation
// or plate, the compass directions theirs.
int32_t SubTypePlanningOffset(TKorvelDrawSubType subType);
// The lines of the part in a draw of `drawSize` lines: half for a consolation, plate, special
// plate or the west; a quarter for a consolation plate, the south or the north; an eighth for
// the four corners of a compass; all for the rest.
int32_t SubTypeLines(TKorvelDrawSubType subType, int32_t drawSize);
