#pragma once

#include "foundation/stringtable.h"

// The texts of the roster page, its entry commands, filters and status line.
namespace str::roster {
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry LocationCourts{0, "(%1 %2)"};
// Status line by page.
inline constexpr TStringEntry StatusPlayers{0, "%1 Players"};
inline constexpr TStringEntry StatusDrawsFederation{
    0, "[Enter] Score [F8] Find Player In Roster [F9] Find Player In Draw [F10] Player Matches"};
inline constexpr TStringEntry StatusDraws{0,
                                          "[Enter] Score [F6] Show Match [F7] Schedule [F9] Find Player In Draw "
                                          "[F10] Player Matches [F12] Change Partner"};
inline constexpr TStringEntry StatusMatches{
    0, "[Enter] Score [F6] Show Draw [F7] Schedule [F9] Find Player In Draw  [F10] Player Matches"};
inline constexpr TStringEntry StatusNotes{0, "%1 Notes"};
inline constexpr TStringEntry StatusOrderOfPlay{0, "%1 cells, %2 matches, %3 not finished"};
// Captions an organization gives the general entry columns.
inline constexpr TStringEntry RatingCaption{0, "Rating"};
inline constexpr TStringEntry ProRankCaption{0, "Pro Rk."};
inline constexpr TStringEntry JuniorRankCaption{0, "QOR Jr Rk."};
}  // namespace str::roster
