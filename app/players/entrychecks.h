#pragma once

#include "foundation/stringtable.h"

#include <cstdint>
#include <vector>

class TEntry;
class TEvent;
class TStage;

namespace str::entrychecks {
inline constexpr TStringEntry ValidateChip{
    0,
    "Some players in this list are not validated.\r\nAll players must be "
    "validated before a chiplist is created.\r\n\r\nDo you want to validate now?"};
inline constexpr TStringEntry ValidateDraw{
    0,
    "Some players in this list are not validated.\r\nAll players must be "
    "validated before the draw is made.\r\n\r\nDo you want to validate now?"};
inline constexpr TStringEntry SeedOrder{
    0,
    "To create a Chip List, the roster must be sorted in seed order. Please change "
    "the sort method and check for seed tie-breaks."};
inline constexpr TStringEntry NotReady{
    0,
    "Some players in this list do not have a status set or need to be moved to "
    "another list. Please revert to the Roster to move players and/or modify the "
    "settings."};
inline constexpr TStringEntry Larger{0, "The number of entries(%1) is larger than the drawsize(%2)."};
inline constexpr TStringEntry Half{0,
                                   "The number of entries(%1) is only half or less than the drawsize(%2). "
                                   "Are you sure you want to continue?"};
inline constexpr TStringEntry Smaller{
    0, "The number of entries(%1) is smaller than the drawsize(%2). Are you sure you want to continue?"};
inline constexpr TStringEntry AssignChips{
    0, "Are you sure you want to assign chip numbers to the list in the current order?"};
inline constexpr TStringEntry PrintChips{0, "Do you want to print the chip list?"};
inline constexpr TStringEntry TooYoung{
    0,
    "%1 players are too young for this age category. Please remove them and then proceed to make the draw."};
inline constexpr TStringEntry RedFlagsSeniors{0,
                                              "Unless approved by the QOR, and subsequently cleared in JX, "
                                              "players with red flags MUST NOT be allowed to play, "
                                              "and must be removed from the roster before proceeding with "
                                              "the draw.\r\n\r\nDo you anyway want to continue "
                                              "making the draw"};
inline constexpr TStringEntry RedFlagsJuniors{0,
                                              "There are players with red flags still on the roster. Please "
                                              "clear any outstanding flags then proceed to make "
                                              "the draw."};
inline constexpr TStringEntry ConsolationSize{0,
                                              "Please re-set your consolation size in the event properties."};
}  // namespace str::entrychecks

// What the chip list and the federation draw count over an entry list.
struct TEntryListCounts {
  int32_t Entries = 0;
  int32_t NotValidated = 0;
  int32_t RedFlags = 0;
  int32_t TooYoung = 0;  // the seniors edition only
  bool Ready = true;     // every entry has a status in the stage that keeps it on this list
};
TEntryListCounts CountEntryList(const std::vector<TEntry*>& rows, const TStage* stage, int32_t edition);

// The draw size the list is checked against: the stage's maximum entries when set, else
// its draw size; the consolation size for a consolation stage.
int32_t StageDrawSize(const TEvent* event, const TStage* stage);
// The number of seeds of a chip list.
int32_t ChipSeedCount(int32_t edition, const TEvent* event, const TStage* stage);
// Whether the entry may take a seed of the chip list.
bool ChipSeedEligible(int32_t edition, const TEntry* entry, bool mainDraw);
// The seeding notice before the federation's draw wizard; empty for none.
QString MakeDrawNotice(int32_t edition, const TEvent* event, const TStage* stage);
