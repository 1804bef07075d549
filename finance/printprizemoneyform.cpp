#include "finance/printprizemoneyform.h"

#include "finance/qrprizemoney.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/playerprizemoney.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/workbookfile.h"

#include <memory>

namespace {
bool HasAMatch(const TPlayer& player) {
  for (const TEntry* entry : player.Entries())
    if (!entry->Matches().IsEmpty())
      return true;
  return false;
}

// The sheet of either edition: the headings, one row per player and the sums from column D
// to the last summed one.
void WritePrizeMoneySheet(TWorkbookWriter& workbook, const TTournament& tournament, TPlayerList& players,
                          bool federation) {
  namespace t = str::prizemoney;
  TWorkbookSheet& sheet = workbook.AddSheet(LoadStr(t::Title));
  const TTournamentInformation* information = tournament.TournamentInformation;
  sheet.WriteText(0, 0, information ? information->TournamentName : QString(), csBold | CellFontSize(12));
  sheet.WriteText(1, 0, LoadStr(t::Title), csBold | CellFontSize(16));
  std::vector<QString> headings = {LoadStr(t::Name), LoadStr(t::Nat), LoadStr(t::DOB), LoadStr(t::Singles),
                                   LoadStr(t::Doubles)};
  if (federation)
    for (const TStringEntry& caption : {t::Taxes, t::EntryFee, t::SheetFinesDeductions, t::OtherPaid,
                                        t::OtherCollected, t::Total, t::Paid, t::Comment})
      headings.push_back(LoadStr(caption));
  else
    for (const TStringEntry& caption : {t::Mixed, t::Total, t::Paid})
      headings.push_back(LoadStr(caption));
  for (size_t column = 0; column < headings.size(); ++column)
    sheet.WriteText(2, int32_t(column), headings[column], csBold | csBottomBorder);
  int32_t row = 3;
  for (TPlayer* player : players) {
    const TPrizeMoneyLine line = TqrPrizeMoneyList::PlayerLine(*player, federation);
    sheet.WriteText(row, 0, line.Name);
    sheet.WriteText(row, 1, line.Nat);
    sheet.WriteText(row, 2, line.DOB);
    for (size_t i = 0; i < line.Amounts.size(); ++i)
      sheet.WriteNumber(row, 3 + int32_t(i), line.Amounts[i].ToDouble(), csMoney);
    if (federation)
      sheet.WriteText(row, 3 + int32_t(line.Amounts.size()), line.Comment);
    ++row;
  }
  // One empty row, then the sums: D to H, or D to K ("Paid" has none on the federation's).
  const int32_t n = players.Count();
  const int32_t lastSummed = federation ? 10 : 7;
  for (int32_t column = 3; column <= lastSummed; ++column) {
    const QString letter = QChar(u'A' + column);
    sheet.WriteFormula(n + 4, column, QStringLiteral("=SUM(%1%2:%1%3)").arg(letter).arg(4).arg(n + 3));
  }
  sheet.FitColumns(0, 40);
}
}  // namespace

TPrintPrizeMoneyForm::TPrintPrizeMoneyForm(TTournament& tournament, IReportRunner& runner, IUserInterface& ui)
    : FTournament(tournament), FRunner(runner), FUI(ui) {
  chkOnlyPrizeMoney.Caption = LoadStr(str::prizemoney::OnlyPrizeMoney);
}

void TPrintPrizeMoneyForm::CollectPlayers(TPlayerList& list) const {
  const bool federation = Edition() == edRERUD;
  for (TPlayer* player : FTournament.Players()) {
    player->CalculatePrizeMoney();
    if (!HasAMatch(*player))
      continue;
    if (chkOnlyPrizeMoney.Checked) {
      const Currency prizeMoney = federation ? player->TotalPrizeMoney : player->PlayerPrizeMoneys().Total();
      if (prizeMoney == Currency())
        continue;
    }
    list.Add(player);
  }
  list.SortName();
}

void TPrintPrizeMoneyForm::Print() {
  TBusyCursor busy(FUI);
  TPlayerList players;
  CollectPlayers(players);
  std::unique_ptr<TqrPrizeMoneyList> report;
  if (Edition() == edRERUD)
    report = std::make_unique<TqrPrizeMoneyQOR>(FTournament);
  else
    report = std::make_unique<TqrPrizeMoney>(FTournament);
  report->Init(&players);
  FRunner.Run(*report);
}

void TPrintPrizeMoneyForm::ExportWorkbook() {
  const QString fileName = ChooseWorkbookFile(FUI, LoadStr(str::prizemoney::Title), FTournament);
  if (fileName.isEmpty())
    return;
  TPlayerList players;
  CollectPlayers(players);
  TWorkbookWriter workbook(fileName);
  WriteWorkbook(workbook, players);
  workbook.Save();
}

void TPrintPrizeMoneyForm::WriteWorkbook(TWorkbookWriter& workbook, TPlayerList& players) const {
  if (Edition() == edRERUD)
    WriteQORSheet(workbook, players);
  else
    WriteGeneralSheet(workbook, players);
}

void TPrintPrizeMoneyForm::WriteGeneralSheet(TWorkbookWriter& workbook, TPlayerList& players) const {
  WritePrizeMoneySheet(workbook, FTournament, players, false);
}

void TPrintPrizeMoneyForm::WriteQORSheet(TWorkbookWriter& workbook, TPlayerList& players) const {
  WritePrizeMoneySheet(workbook, FTournament, players, true);
}
