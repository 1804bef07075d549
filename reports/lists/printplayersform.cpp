#include "reports/lists/printplayersform.h"

#include "foundation/configuration.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/kernel/tournament.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/workbookfile.h"
#include "reports/lists/checkedpositions.h"
#include "reports/lists/playerssheet.h"
#include "reports/lists/qrplayers.h"

TPrintPlayersForm::TPrintPlayersForm(const TTournament& tournament, TConfiguration& config,
                                     IReportRunner& runner, IUserInterface& ui,
                                     const TPlayerFieldSettings& settings)
    : FTournament(tournament), FConfig(config), FRunner(runner), FUI(ui), FSettings(settings) {}

void TPrintPlayersForm::Create() {
  Rows.clear();
  for (const TPlayerField& field : PlayerFieldRows(FSettings))
    Rows.push_back({field, false});
  Orders = PlayerOrders(FSettings.Edition);
  OrderIndex = 0;
  if (FConfig.PlayerOrder >= 0 && FConfig.PlayerOrder < int(Orders.size()))
    OrderIndex = FConfig.PlayerOrder;
  const std::vector<bool> checked = TCheckedPositions::Parse(FConfig.PlayerFields, int(Rows.size()));
  for (size_t i = 0; i < Rows.size(); ++i)
    Rows[i].Checked = checked[i];
}

void TPrintPlayersForm::CheckAll(bool checked) {
  for (TRow& row : Rows)
    row.Checked = checked;
}

std::vector<TPlayerField> TPrintPlayersForm::CheckedFields() const {
  std::vector<TPlayerField> fields;
  for (const TRow& row : Rows)
    if (row.Checked)
      fields.push_back(row.Field);
  return fields;
}

int TPrintPlayersForm::SortCode() const {
  return OrderIndex >= 0 && OrderIndex < int(Orders.size()) ? Orders[size_t(OrderIndex)].SortCode : 0;
}

void TPrintPlayersForm::Close() {
  std::vector<bool> checked;
  for (const TRow& row : Rows)
    checked.push_back(row.Checked);
  FConfig.PlayerFields = TCheckedPositions::Format(checked);
  FConfig.PlayerOrder = OrderIndex;
}

bool TPrintPlayersForm::Preview() {
  SortPlayersBy(PlayerList, SortCode());
  TqrPlayers report(FTournament);
  // The columns wrap at the width of the paper the report runs on.
  ApplyCurrentPrinterToReport(report);
  report.BuildColumns(CheckedFields());
  report.Init(&PlayerList);
  return FRunner.Run(report);
}

void TPrintPlayersForm::ExportToExcel() {
  const QString fileName = ChooseWorkbookFile(FUI, LoadStr(str::printplayers::FilePrefix), FTournament);
  if (fileName.isEmpty())
    return;
  TBusyCursor busy(FUI);
  TWorkbookWriter workbook(fileName);
  WritePlayersSheet(workbook, FTournament, CheckedFields(), PlayerList, SortCode());
  workbook.Save();
}
