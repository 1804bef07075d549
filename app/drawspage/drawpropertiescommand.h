#pragma once

class IDrawToolViews;
class TDraw;
class TMainSession;

// "Draw Properties" of the draw selected in the roster's draw list: the dialog, then the draw
// read again with its losers moved on, and the roster's draw list sorted and reselected.
void DrawPropertiesExecute(TMainSession& session, IDrawToolViews& views);

// After the draw's structure was written anew: its matches read again, the losers of decided
// matches sent into a changed consolation (and into loser places still empty), the matches
// filed, the standings and the consolation and play-off structure brought up to date.
void ReloadChangedDraw(TMainSession& session, TDraw* draw, bool consolationChanged);
