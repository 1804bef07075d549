#pragma once

#include "foundation/stringtable.h"

#include <functional>

class TKorvelDraw;
class TMainCommands;
class TMainSession;
class TMatch;

namespace str::planningcommands {
inline constexpr TStringEntry NoDays{
    0,
    "This tournament does not have any days to schedule matches.\r\nPlease check the tournament properties."};
inline constexpr TStringEntry ClearRound{0, "Are you sure you want to clear the schedule for this round?"};
}  // namespace str::planningcommands

// The scheduling commands of the Draw menu and the draw view's menu (a round, a round robin,
// clearing a round, the whole tournament, the day schedules, the schedule checks, the
// conflict lists, the urgent matches) and the matches page's "Schedule Match...".
// `activeView` gives the draws page's view (none: no view), `selectedMatch` the match list's
// selected match.
void RegisterPlanningCommands(TMainCommands& commands, TMainSession& session,
                              std::function<TKorvelDraw*()> activeView,
                              std::function<TMatch*()> selectedMatch);
