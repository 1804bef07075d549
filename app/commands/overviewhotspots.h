#pragma once

#include "foundation/stringtable.h"

#include <QString>

class TMainCommands;

namespace str::overview {
inline constexpr TStringEntry CannotOpenFolder{0, "The folder %s could not be opened."};
inline constexpr TStringEntry CannotOpenAddress{0, "The address %s could not be opened."};
}  // namespace str::overview

// A click on a link of the overview page. The link carries a command word (compared without
// regard to case) and runs what the menus run for it: the window's actions through the
// commands (so a command that may not run now does nothing), its pages and the tournament
// properties at a page; web addresses and the tournament's folder go to the desktop. An
// e-mail address opens the mail program; any other word does nothing. True when the word
// was one of the page's.
bool OverviewHotSpotClick(TMainCommands& commands, const QString& source);
