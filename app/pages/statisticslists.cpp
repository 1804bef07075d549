#include "app/pages/statisticslists.h"

#include "app/players/playerlistcolumns.h"
#include "foundation/displayformat.h"
#include "foundation/stringtable.h"
#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/information/eventinfo.h"
#include "model/kernel/tournament.h"
#include "model/money/playerprizemoney.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/formatting.h"

#include <array>

namespace str::statisticslists {
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry NotScheduled{0, "Not Scheduled"};
inline constexpr TStringEntry Total{0, "Total"};
}  // namespace str::statisticslists

namespace {
int32_t EventInfoImage(const TEventInfo& info) {
  return info.Event ? GetEventStatusImageIndex(int(info.Event->Status())) : -1;
}

QString Amount(Currency value) {
  return FormatFloatOrEmpty(ffFixed, 15, 2, value.ToDouble());
}

// The nine amounts of the professional layout, in its column order; tax, entry fee,
// deduction and other items paid are what the player gives up, so they show negated.
struct TPrizeAmounts {
  std::array<Currency, 9> Values{};
  void Add(const TPlayer& p) {
    const Currency paid = p.TotalPrizeMoneyPaid == Currency() ? p.PrizeMoneyGrandTotal : p.TotalPrizeMoneyPaid;
    const Currency row[] = {p.SinglesPrizeMoney, p.DoublesPrizeMoney, -p.TotalTax,
                            -p.QOREntryFee,      -p.PrizeMoneyDeductionUSD, -p.OtherItemsPaid,
                            p.OtherItemsCollected, p.PrizeMoneyGrandTotal, paid};
    for (size_t i = 0; i < Values.size(); ++i)
      Values[i] = Values[i] + row[i];
  }
};

// Organization 31's amounts by column tag: 3 singles, 4 doubles, 5 mixed, 6 total, 7 paid.
struct TTagAmounts {
  std::array<Currency, 5> Values{};
  void Add(const TPlayer& p) {
    const TPlayerPrizeMoneyList& money = p.PlayerPrizeMoneys();
    const Currency row[] = {money.SinglesPrizeMoney(), money.DoublesPrizeMoney(), money.MixedPrizeMoney(),
                            money.Total(), p.TotalPrizeMoneyPaid};
    for (size_t i = 0; i < Values.size(); ++i)
      Values[i] = Values[i] + row[i];
  }
  // The cells after the first column; the name column (tag 2) takes `name`.
  QStringList Cells(const std::vector<TPlayerListColumn>& columns, const QString& name) const {
    QStringList cells;
    for (size_t c = 1; c < columns.size(); ++c) {
      const int32_t tag = columns[c].Tag;
      cells << (tag == 2 ? name : tag >= 3 && tag <= 7 ? Amount(Values[size_t(tag - 3)]) : QString());
    }
    return cells;
  }
};

bool HasAnyMatch(const TPlayer& player) {
  for (const TEntry* entry : player.Entries())
    if (entry->Matches().Count() > 0)
      return true;
  return false;
}
}  // namespace

std::vector<TPageRow> ShowOverview(TTournament& tournament) {
  tournament.MakeEventInfoList();
  std::vector<TPageRow> rows;
  for (const TEventInfo* info : tournament.EventInfoList()) {
    TPageRow row{info->EventName, EventInfoImage(*info), {}, nullptr};
    for (int32_t count : {info->NumEntries, info->NotInDraw, info->Entered, info->NumMatches, info->NumPlan,
                          info->NumPlayed, info->Walkovers, info->Sets, info->Games, info->Minutes})
      row.Cells << QString::number(count);
    row.Cells << FloatToStrF(info->AvgMinutes, ffFixed, 5, 2);
    rows.push_back(row);
  }
  return rows;
}

std::vector<TPageColumn> ScheduleColumns(const TTournament& tournament) {
  std::vector<TPageColumn> columns{{LoadStr(str::statisticslists::Event), 105, false}};
  const QString pattern = QStringLiteral("dd") + LocaleDateSeparator() + QStringLiteral("mm");
  for (const TTournamentDay* day : tournament.TournamentDays())
    columns.push_back({FormatDateTime(pattern, day->Date), 40, true});
  columns.push_back({LoadStr(str::statisticslists::NotScheduled), 50, true});
  columns.push_back({LoadStr(str::statisticslists::Total), 50, true});
  return columns;
}

std::vector<TPageRow> ShowSchedule(TTournament& tournament) {
  tournament.MakeEventInfoList();
  std::vector<TPageRow> rows;
  for (const TEventInfo* info : tournament.EventInfoList()) {
    TPageRow row{info->EventName, EventInfoImage(*info), {}, nullptr};
    for (int32_t count : info->MatchesPerDay)
      row.Cells << (count == 0 ? QString() : QString::number(count));
    rows.push_back(row);
  }
  return rows;
}

TPageRow FillPrizeMoneyItem(const TPlayer& player, int32_t organization, const std::vector<TPlayerListColumn>& columns) {
  TPageRow row;
  row.Player = const_cast<TPlayer*>(&player);
  row.ImageIndex = player.Gender == 2 ? 173 : 172;
  if (organization == 31) {
    TTagAmounts amounts;
    amounts.Add(player);
    // Column 0 is the gender image; the caption stands in for it.
    row.Cells = amounts.Cells(columns, player.LFName());
    return row;
  }
  TPrizeAmounts amounts;
  amounts.Add(player);
  row.Caption = player.LFName();
  row.Cells << (player.Country ? player.Country->Code : QString());
  for (Currency value : amounts.Values)
    row.Cells << Amount(value);
  row.Cells << player.PrizeMoneyComment;
  return row;
}

TPageRow ShowPrizeMoneyTotals(const TTournament& tournament, int32_t organization,
                              const std::vector<TPlayerListColumn>& columns) {
  TPageRow row;
  if (organization == 31) {
    TTagAmounts amounts;
    for (const TPlayer* player : tournament.Players())
      amounts.Add(*player);
    row.Cells = amounts.Cells(columns, LoadStr(str::statisticslists::Total));
    return row;
  }
  TPrizeAmounts amounts;
  for (const TPlayer* player : tournament.Players())
    amounts.Add(*player);
  row.Caption = LoadStr(str::statisticslists::Total);
  row.Cells << QString();
  for (Currency value : amounts.Values)
    row.Cells << Amount(value);
  row.Cells << QString();
  return row;
}

std::vector<TPageRow> ShowPrizeMoney(TTournament& tournament, int32_t organization,
                                     const std::vector<TPlayerListColumn>& columns) {
  // The totals run over every player, so every player's amounts are brought up to date.
  for (TPlayer* player : tournament.Players())
    player->CalculatePrizeMoney();
  TPlayerList listed;
  for (TPlayer* player : tournament.Players())
    if (HasAnyMatch(*player))
      listed.Add(player);
  listed.SortName();
  std::vector<TPageRow> rows;
  for (TPlayer* player : listed)
    rows.push_back(FillPrizeMoneyItem(*player, organization, columns));
  rows.push_back(ShowPrizeMoneyTotals(tournament, organization, columns));
  return rows;
}
