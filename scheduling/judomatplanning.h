#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

class IUserInterface;
class TCourt;
class TEvent;
class TEventSchedule;
class TEventScheduleBlock;
class TEventScheduleItem;
class TLeague;
class TTournament;

namespace str::judomat {
inline constexpr TStringEntry SelectEvent{0, "Please select an event"};
inline constexpr TStringEntry NoDraws{0, "Event %s does not have any draws."};
inline constexpr TStringEntry DeleteDraws{0, "Are you sure you want to delete the existing draw(s) for %s?"};
inline constexpr TStringEntry NoDays{0, "In Tournament Properties you first need to add 1 or more days."};
inline constexpr TStringEntry DeleteBlock{0, "Are you sure you want to delete this block?"};
inline constexpr TStringEntry ClearDay{0, "Are you sure you want to clear the schedule for %s?"};
inline constexpr TStringEntry Generate{
    0, "Are you sure you want to generate the schedule?\r\nYour existing schedule will be lost."};
inline constexpr TStringEntry BeforeBlockStart{
    0, "You cannot put event %s before the starttime(%s) of the assigned block."};
inline constexpr TStringEntry NotEnoughTime{0, "There is not enough time available here."};
inline constexpr TStringEntry Approved{0, "#Approved: %d"};
}  // namespace str::judomat

// A message of the string table with each "%s" or "%d" filled in turn.
QString JudoText(const TStringEntry& entry, std::initializer_list<QString> values);

// Minutes as hours and minutes, "%d:%.02d".
QString FormatJudoDuration(int32_t minutes);
// The next multiple of 15 minutes (0 stays 0).
int32_t RoundUpToQuarter(int32_t minutes);
// The time per mat of a block: ⌈total ÷ mats⌉ raised to a multiple of 15; -1 without mats.
int32_t JudoMatDuration(int32_t totalMinutes, int32_t mats);
// Players expected after the withdrawals (percent): ⌈players × (1 − w ÷ 100)⌉.
int32_t JudoExpectedPlayers(int32_t players, int32_t withdrawals);
// The event's expected matches and minutes (TotalMatches, Duration) from its draw format for
// the expected players.
void CalculateJudoEvent(TEvent* event, int32_t withdrawals);
// Start + minutes as a time of day.
TDateTime AddMinutes(TDateTime time, int32_t minutes);
// Whole minutes of a period of the day, rounded to the nearest minute.
int32_t MinutesBetween(TDateTime from, TDateTime to);

// The texts of a row of a blocks list: by its 1-based position, for the given mats (the
// mat planning header, or the block's schedule's NumCourts with `mats` -1).
struct TJudoBlockRow {
  QString Caption, Day, TotalDuration, Duration, Start, End, WeighIn;
};
TJudoBlockRow JudoBlockRow(const TEventScheduleBlock& block, int32_t position, int32_t mats = -1);

// The texts of a row of the events list of the mat planning page.
struct TJudoEventRow {
  QString Caption, Block, Start, End, ContestTime, Players, Approved, Matches, Duration, Location;
};
TJudoEventRow JudoEventRow(const TEvent& event);
// The status-bar text of a schedule item: its period, then each part's event and approvals.
QString JudoItemStatus(const TEventScheduleItem& item);

// Every tournament day gets an event schedule (the tournament's number of courts) with one
// block at 09:30, weigh-in 08:00-09:00. Returns the schedules by day, in day order.
std::vector<TEventSchedule*> EnsureDaySchedules(TTournament& tournament);
// A new block of the first schedule with weigh-in 08:00-09:00, saved; none without schedules.
TEventScheduleBlock* AddJudoBlock(TTournament& tournament);

// Moves the events into the block, each saved.
void AssignEventsToBlock(const std::vector<TEvent*>& events, TEventScheduleBlock* block);

// One free period of a mat.
struct TFreePeriod {
  TDateTime Start = 0, End = 0;
};
// The free periods of a mat over all blocks of the schedule, from the schedule's start to its
// end, leaving `excluded` out.
std::vector<TFreePeriod> FreeCourtTimes(const TEventSchedule& schedule, const TCourt* mat,
                                        const TEventScheduleItem* excluded);
// Items of the same mat that start after the item and overlap the one before them move later,
// keeping their lengths; each moved one is saved.
void PushLaterItems(TEventScheduleItem* item);

// Dropping a schedule item on a mat and a time of the day view: onto another item (swap, or
// merge with Ctrl) or into a free period. False when refused (the message was shown) or
// when nothing happened.
bool DropScheduleItem(TEventScheduleItem* dragged, TCourt* mat, TDateTime time, TEventScheduleItem* target,
                      bool merge, IUserInterface& ui);

// The Windows colour of an age group of categories: 11 pastel shades, white after them.
uint32_t JudoAgeGroupColor(int32_t group);
// Categories by age group: a new group at every league whose ages differ from the previous
// one's; the leagues and their events take the group's colour, in one bulk save.
void ColourLeaguesByAge(TTournament& tournament);
// Adds courts to the last location, named by their number, until the tournament has `mats`.
void AddMissingCourts(TTournament& tournament, int32_t mats);
// Clears the checked blocks, adds missing mats, colours the categories and lays out the
// checked blocks' events on the mats.
void GenerateBlocks(TTournament& tournament, TEventSchedule& schedule,
                    const std::vector<TEventScheduleBlock*>& checked, int32_t maxDuration);
