#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class TMatch;
class TOfficial;
class TOrderOfPlayItem;
class TTournament;

namespace str::ooppage {
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry Info{0, "Total matches: %1, Not scheduled: %2"};
inline constexpr TStringEntry EitherTeam{0, "%1 or %2"};
}  // namespace str::ooppage

// What the order-of-play page lists, without its widgets: the draw and round filters, the
// round's open matches with their texts, the chair umpires, the count line and the info panel.
struct TOOPListEntry {
  QString Caption;
  TMatch* Match = nullptr;
};

// Per draw of every event, an entry for its main part and one for its consolation part, each
// carrying the part's first match.
std::vector<TOOPListEntry> OOPDrawEntries(const TTournament& tournament);
// The rounds of the draw entry's part (main and play-off, or consolation only), each with its
// first match.
std::vector<TOOPListEntry> OOPRoundEntries(const TMatch* drawMatch);
// The round's matches not completed, of the draw entry's draw.
std::vector<TMatch*> OOPRoundMatches(const TMatch* roundMatch, const TMatch* drawMatch);
// The chair umpires (federation function 10) in the federation editions; none elsewhere.
std::vector<TOfficial*> OOPChairUmpires(const TTournament& tournament);
// "Total matches: %d, Not scheduled: %d".
QString OOPInfoText(const std::vector<TMatch*>& matches);

// The match list's columns 1 to 5 (team 1, team 2, order of play or time, day, score).
QString OOPMatchColumn(const TMatch* match, int32_t column);

// The info panel's page for a cell: the players who may play its match and, per active event,
// their other matches of the cell's day. Every name is escaped. Empty for none or no match.
QString OOPMatchInfoHtml(const TOrderOfPlayItem* item);
