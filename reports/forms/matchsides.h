#pragma once

#include <QString>
#include <cstdint>

class TEntry;
class TMatch;
class TPlayer;
class TTournament;

// One side of a match as the match sheets print it: its entry and players, or, while the
// entry is not known, the side's text (a link, a bye, the possible winners of the match
// before; without country, with full names and seed).
struct TMatchSide {
  TEntry* Entry = nullptr;
  TPlayer* First = nullptr;
  TPlayer* Second = nullptr;
  QString Text;
};

// The two sides of a match on the sheets: side 1 its first slot and side 2 its second,
// exchanged when the match reverses home and away.
struct TMatchSides {
  TMatchSide Side1, Side2;
};
TMatchSides MatchSides(const TMatch& match);

// The extra text beside a player on the sheets by the "Show:" setting: 1 the country's code,
// 2 the county's name, 3 the state, 4 the club's display name; empty without a player.
QString PlayerExtraInfoText(const TPlayer* player, int32_t setting);

// The set columns of cards, signs and forms: the sets of the match's scoring format, else the
// tournament's; at least one, as the columns are divided by it.
int32_t MatchSetColumns(const TMatch& match, const TTournament& tournament);

// Printed match lists put the winner first: display side 2 leads when it has won, else display
// side 1; the score is seen from the side that leads.
struct TWinnerFirst {
  bool SecondLeads = false;  // display side 2 is printed first
  bool FirstIsSource1 = true;  // the leading side is the match's first side
  QString Score;
};
TWinnerFirst WinnerFirst(const TMatch& match);
