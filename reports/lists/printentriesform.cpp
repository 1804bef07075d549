#include "reports/lists/printentriesform.h"

#include "foundation/configuration.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/workbookfile.h"
#include "reports/lists/checkedpositions.h"
#include "reports/lists/entriessheet.h"

namespace {
constexpr int32_t kStageImageBase = 160;
}  // namespace

TPrintEntriesForm::TPrintEntriesForm(TTournament& tournament, TConfiguration& config, IReportRunner& runner,
                                     IUserInterface& ui, const TEntryFieldSettings& settings)
    : FTournament(tournament), FConfig(config), FRunner(runner), FUI(ui), FSettings(settings) {}

void TPrintEntriesForm::Create() {
  StageRows.clear();
  for (TEvent* event : FTournament.Events()) {
    const TStageList& stages = event->Stages();
    for (int32_t i = 0; i < stages.Count(); ++i) {
      TStage* stage = stages[i];
      if (stage->StageEntries().IsEmpty())
        continue;
      StageRows.push_back({stage, event->FullName() + QStringLiteral(" - ") + stage->Name,
                           stage->StageEntries().Count(), kStageImageBase + i, false});
    }
  }
  FieldRows.clear();
  for (const TEntryField& field : EntryFieldRows(FTournament, FSettings))
    FieldRows.push_back({field, false});
  Orders = EntryOrders(FSettings.Organization);
  OrderIndex = 0;
  if (FConfig.EntryOrder >= 0 && FConfig.EntryOrder < int(Orders.size()))
    OrderIndex = FConfig.EntryOrder;
  const std::vector<bool> checked = TCheckedPositions::Parse(FConfig.EntryFields, int(FieldRows.size()));
  for (size_t i = 0; i < FieldRows.size(); ++i)
    FieldRows[i].Checked = checked[i];
  SelectedRow = -1;
}

void TPrintEntriesForm::CheckAllStages(bool checked) {
  for (TStageRow& row : StageRows)
    row.Checked = checked;
}

void TPrintEntriesForm::CheckAllFields(bool checked) {
  for (TFieldRow& row : FieldRows)
    row.Checked = checked;
}

void TPrintEntriesForm::SetEvent(const TEvent* event) {
  for (size_t i = 0; i < StageRows.size(); ++i)
    if (event && StageRows[i].Stage->Event() == event) {
      SelectedRow = int(i);
      return;
    }
}

std::vector<const TReportColumn*> TPrintEntriesForm::CheckedColumns() const {
  std::vector<const TReportColumn*> columns;
  for (const TFieldRow& row : FieldRows)
    if (row.Checked)
      columns.push_back(row.Field.Column);
  return columns;
}

int32_t TPrintEntriesForm::SortCode() const {
  return OrderIndex >= 0 && OrderIndex < int(Orders.size()) ? Orders[size_t(OrderIndex)].SortCode : 0;
}

std::vector<TEntryListStage> TPrintEntriesForm::PrintStages() const {
  std::vector<TEntryListStage> stages;
  for (const TStageRow& row : StageRows) {
    if (!row.Checked || row.Stage->StageEntries().IsEmpty())
      continue;
    TEntryListStage stage{row.Stage, row.Stage->StageEntries()};
    SortStageEntriesBy(stage.Entries, SortCode());
    stages.push_back(std::move(stage));
  }
  return stages;
}

bool TPrintEntriesForm::PrintInschrijvingsLijsten(bool preview) {
  std::vector<TEntryListStage> stages;
  TqrEntries report;
  {
    TBusyCursor busy(FUI);
    stages = PrintStages();
    // The columns wrap at the width of the paper the report runs on.
    ApplyCurrentPrinterToReport(report);
    report.BuildColumns(CheckedColumns());
    report.Init(&stages);
  }
  return FRunner.Run(report, preview ? TReportRun::Preview : TReportRun::Print);
}

void TPrintEntriesForm::ExportToExcel() {
  const QString fileName = ChooseWorkbookFile(FUI, LoadStr(str::printentries::FilePrefix), FTournament);
  if (fileName.isEmpty())
    return;
  TBusyCursor busy(FUI);
  const std::vector<const TReportColumn*> columns = CheckedColumns();
  TWorkbookWriter workbook(fileName);
  for (const TEntryListStage& stage : PrintStages())
    WriteStageSheet(workbook, FTournament, stage, columns);
  workbook.Save();
}

void TPrintEntriesForm::Close() {
  std::vector<bool> checked;
  for (const TFieldRow& row : FieldRows)
    checked.push_back(row.Checked);
  FConfig.EntryFields = TCheckedPositions::Format(checked);
  FConfig.EntryOrder = OrderIndex;
}
