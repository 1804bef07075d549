#pragma once

#include "reports/draws/drawsection.h"

#include <vector>

class IPrintDrawView;
class TDraw;

// How the print dialogs cut a draw view into page sections: strips of at most C columns
// side by side, each strip cut into pieces of at most L lines down; a strip starts with the
// last column of the strip before it, so the winners of one strip open the next.

// The general edition: L by singles or doubles, halved for a consolation view.
std::vector<TDrawSection> CutIntoSections(IPrintDrawView& view, int maxSingles, int maxDoubles);
// The federation editions: 64 lines for singles, 32 for doubles; the column count is
// computed from the draw, not taken from the view.
std::vector<TDrawSection> CutIntoSectionsQOR(IPrintDrawView& view);
// Draw types the general edition cuts into sections.
bool CanPrintInSections(const TDraw& draw);
// Draw types the federation editions cut into sections.
bool CanPrintInSectionsQOR(const TDraw& draw);
