#include "reports/lists/printfinalpositionsform.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "foundation/workbookwriter.h"
#include "model/events/event.h"
#include "model/information/reportcolumn.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/workbookfile.h"
#include "reports/lists/qrfinalpositions.h"

namespace {
constexpr int32_t kFinalPositionsLTA = 17;
const QString kFinalPositionsMemberID = QStringLiteral("FinalPositionsMemberID");
const QString kFinalPositionsShow = QStringLiteral("ScoreSheetShow");
}  // namespace

TPrintFinalPositionsForm::TPrintFinalPositionsForm(TTournament& tournament, TTournamentSettingsAccess settings,
                                                   IReportRunner& runner, IUserInterface& ui)
    : FTournament(tournament), FSettings(std::move(settings)), FRunner(runner), FUI(ui) {}

void TPrintFinalPositionsForm::Create() {
  namespace t = str::printfinalpositions;
  EventRows.clear();
  for (TEvent* event : FTournament.Events())
    EventRows.push_back({event, event->FullName(), GetEventStatusImageIndex(event->Status()), true});
  MemberID = FSettings.GetBool(kFinalPositionsMemberID, false);
  ShowChoices = {{LoadStr(t::ShowNone), 0}, {LoadStr(t::ShowCountry), 1}};
  if (FTournament.Organization() == kFinalPositionsLTA)
    ShowChoices.push_back({LoadStr(t::ShowCounty), 2});
  else
    ShowChoices.push_back({LoadStr(t::ShowState), 3});
  ShowChoices.push_back({LoadStr(t::ShowClub), 4});
  ShowIndex = -1;
  const int32_t stored = FSettings.GetInteger(kFinalPositionsShow, 0);
  for (size_t i = 0; i < ShowChoices.size(); ++i)
    if (ShowChoices[i].Number == stored)
      ShowIndex = int(i);
  ShowVisible = !IsFederationEdition();
  if (!ShowVisible)
    ShowIndex = 0;
}

void TPrintFinalPositionsForm::CheckAll(bool checked) {
  for (TEventRow& row : EventRows)
    row.Checked = checked;
}

std::vector<TEvent*> TPrintFinalPositionsForm::CheckedEvents() const {
  std::vector<TEvent*> events;
  for (const TEventRow& row : EventRows)
    if (row.Checked)
      events.push_back(row.Event);
  return events;
}

int32_t TPrintFinalPositionsForm::ShowNumber() const {
  return ShowIndex >= 0 && ShowIndex < int(ShowChoices.size()) ? ShowChoices[size_t(ShowIndex)].Number : 0;
}

std::vector<const TReportColumn*> TPrintFinalPositionsForm::Columns() const {
  std::vector<int32_t> ids{199, 211, 4};
  if (MemberID)
    ids.push_back(7);
  switch (ShowNumber()) {
    case 1:
      ids.push_back(19);
      break;
    case 2:
      ids.push_back(18);
      break;
    case 3:
      ids.push_back(17);
      break;
    case 4:
      ids.push_back(15);
      break;
    default:
      break;
  }
  for (const TEvent* event : CheckedEvents())
    if (event->ParaClass) {
      ids.push_back(50);
      ids.push_back(51);
      break;
    }
  std::vector<const TReportColumn*> columns;
  for (const int32_t id : ids)
    if (const TReportColumn* column = FTournament.EntryColumns().ItemByID(id))
      columns.push_back(column);
  return columns;
}

void TPrintFinalPositionsForm::SaveSettings() {
  FSettings.SetBool(kFinalPositionsMemberID, MemberID);
  // The federation editions' forced "<None>" is no choice of the user's: the setting, which
  // the match sheets share, keeps what was stored.
  if (ShowVisible && ShowIndex >= 0) {
    FSettings.SetInteger(kFinalPositionsShow, ShowNumber());
    FTournament.ScoreSheetInfo = FSettings.GetInteger(kFinalPositionsShow, 0);
  }
}

bool TPrintFinalPositionsForm::RunReport(bool preview) {
  SaveSettings();
  TqrFinalPositions report;
  // The columns wrap at the width of the paper the report runs on.
  ApplyCurrentPrinterToReport(report);
  report.BuildColumns(Columns());
  report.Init(CheckedEvents());
  return FRunner.Run(report, preview ? TReportRun::Preview : TReportRun::Print);
}

void TPrintFinalPositionsForm::ExportToExcel() {
  const QString fileName =
      ChooseWorkbookFile(FUI, LoadStr(str::qrfinalpositions::FinalPositionsOf), FTournament);
  if (fileName.isEmpty())
    return;
  TBusyCursor busy(FUI);
  TWorkbookWriter workbook(fileName);
  for (TEvent* event : CheckedEvents()) {
    TEntryList entries;
    event->CalculateFinalPositions(entries);
    entries.SortFinalPosition();
    WriteEventSheet(workbook, *event, entries);
  }
  workbook.Save();
}

void TPrintFinalPositionsForm::WriteEventSheet(TWorkbookWriter& workbook, const TEvent& event,
                                               const TEntryList& entries) {
  namespace t = str::printfinalpositions;
  // The writer makes the name one a workbook takes: cleaned, cut to 31 and unique.
  TWorkbookSheet& sheet = workbook.AddSheet(event.FullName() + QStringLiteral(" - ") + event.Name);
  const QString headings[] = {LoadStr(t::MemberID1), LoadStr(t::MemberID2), LoadStr(t::Player) + u'1',
                              LoadStr(t::Player) + u'2', LoadStr(t::Position),  LoadStr(t::Position2)};
  for (int c = 0; c < 6; ++c)
    sheet.WriteText(0, c, headings[c], csBold | csBottomBorder);
  int32_t row = 1;
  for (const TEntry* entry : entries) {
    if (const TPlayer* first = entry->Player1()) {
      sheet.WriteText(row, 0, first->MemberID);
      sheet.WriteText(row, 2, first->FormatName());
    }
    if (const TPlayer* second = entry->Player2()) {
      sheet.WriteText(row, 1, second->MemberID);
      sheet.WriteText(row, 3, second->FormatName());
    }
    sheet.WriteInteger(row, 4, entry->Position1);
    sheet.WriteInteger(row, 5, entry->Position2);
    ++row;
  }
  sheet.FitColumns(1, 5);
}
