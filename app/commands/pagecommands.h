#pragma once

class IDrawToolViews;
class TMainCommands;
class TMainSession;

// The commands of the pages that open one window and refresh after it: the scoring format of
// the roster's selected draw, and the federation's tournament definition download, which is
// the tournament import; and the entries sync, which does nothing.
void RegisterPageCommands(TMainCommands& commands, TMainSession& session, IDrawToolViews& views);
