#pragma once

#include <functional>

class TKorvelDraw;
class TMainCommands;
class TMainSession;

// The draw tools and draw prints of the draws page as commands: clearing draws, the links of
// a draw, excluding entries, printing the draws, the federation's print and printing the
// active view alone. `activeView` gives the view on the page's active sheet (none: no view).
void RegisterDrawCommands(TMainCommands& commands, TMainSession& session,
                          std::function<TKorvelDraw*()> activeView);
