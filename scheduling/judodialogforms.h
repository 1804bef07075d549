#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "scheduling/judoplanning.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class IUserInterface;
class TEvent;
class TEventSchedule;
class TEventScheduleBlock;
class TLeague;
class TLocation;
class TSettings;
class TTournament;
class TTournamentDay;

namespace str::judodialogs {
inline constexpr TStringEntry NotAValidTime{0, "%s is not a valid time."};
inline constexpr TStringEntry SelectCategory{0, "Please select a category."};
inline constexpr TStringEntry SelectLocation{0, "Please select a location."};
inline constexpr TStringEntry Normal{0, "Normal"};
inline constexpr TStringEntry SeparateDistrict{0, "Separate District"};
inline constexpr TStringEntry GroupByWeight{0, "Group by weight"};
}  // namespace str::judodialogs

// A time of day as typed: the locale's short time ("9:30 AM") or 24-hour "hh:mm".
std::optional<TDateTime> ParseJudoTime(const QString& text);
// Every schedule block of the tournament by day, then start time.
std::vector<TEventScheduleBlock*> SortedJudoBlocks(const TTournament& tournament);

// "Block Properties": the block's start, weigh-in window and day.
class TJudoBlockForm {
 public:
  TJudoBlockForm(TTournament& tournament, IUserInterface& ui);
  void SetBlock(TEventScheduleBlock* block);
  TEventScheduleBlock* Block() const { return FBlock; }

  std::vector<TTournamentDay*> Days;  // in collection order
  QString Start, WeighStart, WeighFinish;
  int32_t DayIndex = -1;
  // The edit that failed the last Apply: 0 start, 1 weigh-in start, 2 weigh-in finish.
  int32_t FailedField = -1;

  // Reads the three times (the first that fails is reported and nothing changes), moves the
  // block to the chosen day's schedule where there is one, and saves it.
  bool Apply();

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  TEventScheduleBlock* FBlock = nullptr;
};

// "Select Event": the events with entries, the blocks that check their events, and the way
// the draws are made.
class TSelectJudoEventsForm {
 public:
  TSelectJudoEventsForm(TTournament& tournament, TSettings* settings);

  struct TEventRow {
    TEvent* Event = nullptr;
    QString Caption, Entries, Approved, Time;
    bool Checked = false;
  };
  struct TBlockRow {
    TEventScheduleBlock* Block = nullptr;
    QString Caption;
    bool Checked = false;
  };
  std::vector<TEventRow> Events;
  std::vector<TBlockRow> Blocks;
  int32_t Type = jmdNormal;
  int32_t GroupSize = 5;
  bool PrintDraws = false;

  void LoadSettings();
  void SaveSettings();
  // Checks the event's row; its index, -1 when not listed.
  int32_t SetEvent(const TEvent* event);
  void SetBlockChecked(int32_t row, bool checked);
  void CheckAll(bool checked);
  // By "Event", "Entries", "Approved" or "Time" (columns 0 to 3).
  void SortBy(int32_t column, bool descending);
  bool GroupSizeVisible() const { return Type == jmdGroupByWeight; }
  std::vector<TEvent*> CheckedEvents() const;
  // Stores the settings; true when at least one event is checked.
  bool Ok();

 private:
  TTournament& FTournament;
  TSettings* FSettings;
};

// "Generate Schedule": the blocks of a day's schedule to lay out again.
class TGenerateScheduleJudoForm {
 public:
  TGenerateScheduleJudoForm(TTournament& tournament, TSettings* settings);
  void SetEventSchedule(TEventSchedule* schedule);

  struct TRow {
    TEventScheduleBlock* Block = nullptr;
    QString Caption, Day, Duration, Start, End;
    bool Checked = false;
  };
  std::vector<TRow> Rows;
  int32_t MaxDuration = 90;  // 15..1200

  // Stores the longest part and lays out the checked blocks.
  void Ok();

 private:
  TTournament& FTournament;
  TSettings* FSettings;
  TEventSchedule* FSchedule = nullptr;
};

// "Category Location": a location for every category's events.
class TLeagueLocationForm {
 public:
  TLeagueLocationForm(TTournament& tournament, IUserInterface& ui);

  std::vector<TLeague*> Leagues;
  std::vector<TLocation*> Locations;  // parallel to Leagues; none = no location
  std::vector<TLocation*> LocationList;
  QString LocationText(int32_t leagueRow) const;

  // "<<": the category's location becomes the chosen one.
  bool Assign(int32_t leagueRow, int32_t locationRow);
  void Clear(int32_t leagueRow);
  // Every event of a category whose location differs takes the category's, each saved.
  void Ok();

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
};
