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
inline constexpr TStringEntry SelectANote{0, "Please select a note"};
inline constexpr TStringEntry StatusOrderOfPlay{0, "%1 cells, %2 matches, %3 not finished"};
// Captions an organization gives the general entry columns.
inline constexpr TStringEntry RatingCaption{0, "Rating"};
inline constexpr TStringEntry ProRankCaption{0, "Pro Rk."};
inline constexpr TStringEntry JuniorRankCaption{0, "QOR Jr Rk."};
// Entry commands.
inline constexpr TStringEntry RemoveEntryFromEvent{0, "Are you sure you want to remove %1 from the event %2?"};
inline constexpr TStringEntry RemoveEntriesFromEvent{0, "Are you sure you want to remove %1 entries from the event %2?"};
inline constexpr TStringEntry RemoveEntryFromStage{0, "Are you sure you want to remove %1 from the %2?"};
inline constexpr TStringEntry RemoveEntriesFromStage{0, "Are you sure you want to remove %1 entries from the %2?"};
inline constexpr TStringEntry EntryInMatches{0, "%1 cannot be deleted. This entry is still in 1 or more matches"};
inline constexpr TStringEntry OnlineEntry{0, "%1 cannot be deleted. This is an online entry."};
inline constexpr TStringEntry PlayerInNoEvent{0, "%1 is not in any event. Do you want to delete %2 from the tournament?"};
inline constexpr TStringEntry MoveAgeGroup{0,
                                           "You must not move a player to another age group event, unless this has "
                                           "been approved by the QOR. Are you sure that you want to move this "
                                           "player/team?"};
inline constexpr TStringEntry CopyAgeGroup{0,
                                           "You must not copy a player to another age group event, unless this has "
                                           "been approved by the QOR. Are you sure that you want to move this "
                                           "player/team?"};
inline constexpr TStringEntry EntryInDraws{0, "You can not move %1. This team is in one or more draws"};
inline constexpr TStringEntry TooYoung{0, "%1 is too young for event %2."};
inline constexpr TStringEntry CopyFinalists{0,
                                            "Are you sure you want to copy the qualifying winners to the main draw "
                                            "list and the finals losers to the lucky loser list?"};
inline constexpr TStringEntry SelectAnEvent{0, "Please select an event"};
inline constexpr TStringEntry SelectAnEntry{0, "Please select an entry"};
// Statuses, sign-in and moves between the stages of an event.
inline constexpr TStringEntry StillInDrawAlternates{0, " is still in the draw and cannot be set to alternates list."};
inline constexpr TStringEntry StillInDrawQualifying{0, " is still in the draw and cannot be set to qualifying list."};
inline constexpr TStringEntry StillInStageDraw{0, "%1 is still in a draw and cannot be moved from the %2 stage."};
inline constexpr TStringEntry OffenceExists{0, ": There is already an Entry Offence for this event. Please review"};
inline constexpr TStringEntry AutomaticViolation{0, ": Automatic code violation to follow"};
inline constexpr TStringEntry AddViolation{0, ": Do you want to add a code violation?"};
inline constexpr TStringEntry MainOrQualToAlternates{
    0, "%1 has QOR Order Main or Qual and cannot be moved to the alternates list."};
inline constexpr TStringEntry MainToQualifying{0, "%1 has QOR Order Main and cannot be moved to the qualifying list."};
inline constexpr TStringEntry SetLuckyLoser{0, "Do you also want to set the status to [Lucky Loser]?"};
inline constexpr TStringEntry SetAlternate{0, "Do you also want to set the status to [Alternate]?"};
inline constexpr TStringEntry NotSignedIn{
    0, "%1 cannot be moved to the alternates list because this entry is not signed-in."};
inline constexpr TStringEntry NoPartner{0, ": There is no partner. You cannot move this entry."};
// The entry list's popup.
inline constexpr TStringEntry NoneItem{0, "<None>"};
inline constexpr TStringEntry LuckyLoserTB{0, "Lucky Loser TB"};
inline constexpr TStringEntry SeedTB{0, "Seed TB"};
}  // namespace str::roster
