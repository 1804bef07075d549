#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TPlayer;
class TTournament;
struct TPlayerListColumn;

// The statistics, schedule and prize-money lists of the main window, without widgets. Each is
// rebuilt whole from the model whenever it is shown.

// One row of such a list: its caption (first column), image (-1 for none), the cells after
// the caption and the player it shows (prize money only).
struct TPageRow {
  QString Caption;
  int32_t ImageIndex = -1;
  QStringList Cells;
  TPlayer* Player = nullptr;
};

// A column of a list built at run time.
struct TPageColumn {
  QString Caption;
  int32_t Width = 50;
  bool RightAligned = false;
  bool operator==(const TPageColumn&) const = default;
};

// The statistics list: per event the ten counts and the average minutes.
std::vector<TPageRow> ShowOverview(TTournament& tournament);

// The schedule list's columns: "Event", a day column per tournament day ("dd" + separator +
// "mm"), "Not Scheduled", "Total".
std::vector<TPageColumn> ScheduleColumns(const TTournament& tournament);
// Its rows: per event the matches per day, empty for none.
std::vector<TPageRow> ShowSchedule(TTournament& tournament);

// The prize-money list: the players with at least one match by name, each with its prize
// money calculated, then the totals row over every player. Organization 31 lays the cells
// out by the tags of `columns` (InitPrizeMoneyColumns), the other organizations in the
// professional order (country, nine amounts, comment).
std::vector<TPageRow> ShowPrizeMoney(TTournament& tournament, int32_t organization,
                                     const std::vector<TPlayerListColumn>& columns);
// One player's row; the caption is the name.
TPageRow FillPrizeMoneyItem(const TPlayer& player, int32_t organization, const std::vector<TPlayerListColumn>& columns);
// The totals row over every player of the model.
TPageRow ShowPrizeMoneyTotals(const TTournament& tournament, int32_t organization,
                              const std::vector<TPlayerListColumn>& columns);
