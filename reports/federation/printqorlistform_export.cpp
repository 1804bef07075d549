// The federation list as a workbook: the same entries and columns as on paper, one sheet.
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "reports/federation/printqorlistform.h"

namespace {
// The cells of one player's row: the entry's text of each column that has one.
void WriteQORListRow(TWorkbookSheet& sheet, int32_t row, const TReportColumnList& columns,
                     const TEntry& entry, const TPlayer* player, const TStage* stage) {
  for (int32_t c = 0; c < columns.Count(); ++c) {
    const int32_t code = columns.Items(c)->ColumnID;
    // The row number, the signature and the free columns have no entry text.
    if (code <= 1)
      continue;
    const QString text = entry.GetStringValue(code, player, stage);
    if (!text.isEmpty())
      sheet.WriteText(row, c, text);
  }
}

QString QORTournamentName(const TTournament& tournament) {
  return tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
}
}  // namespace

void TPrintQORListForm::ExportToExcel() {
  const int32_t report = SelectedReport();
  TEvent* event = SelectedEvent();
  if (report == 0 && Refused(str::printqorlist::SelectReport))
    return;
  if (!event && Refused(str::printqorlist::SelectEvent))
    return;
  BuildList(event, report);
  if (EntryList.IsEmpty() && Refused(str::printqorlist::NoEntries))
    return;

  TFileChoice choice;
  choice.Filter = LoadStr(str::printqorlist::WorkbookFilter);
  choice.DefaultSuffix = QStringLiteral("xlsx");
  choice.FileName = RemoveInvalidFileNameChars(ReportCaption(report) + u' ' + event->Name);
  const QString fileName = FServices.UI.ChooseSaveFile(choice);
  if (fileName.isEmpty())
    return;

  TWorkbookWriter workbook(fileName);
  const TEntry* first = EntryList.Items(0);
  const TEvent* sheetEvent = first && first->Event() ? first->Event() : event;
  TWorkbookSheet& sheet = workbook.AddSheet(sheetEvent->Name);
  sheet.WriteText(0, 0, QORTournamentName(FServices.Tournament), csBold | CellFontSize(12));
  sheet.WriteText(1, 0, event->Name, csBold | CellFontSize(16));
  const TReportColumnList& columns = ReportColumnList;
  for (int32_t c = 0; c < columns.Count(); ++c)
    sheet.WriteText(2, c, columns.Items(c)->PrintCaption().replace(u'\r', u'\n'),
                    csBold | csWrap | csBottomBorder);
  int32_t row = 3;
  for (const TEntry* entry : EntryList) {
    if (!entry)
      continue;
    WriteQORListRow(sheet, row++, columns, *entry, entry->Player1(), EntryList.Stage);
    if (event->IsDoubles())
      WriteQORListRow(sheet, row++, columns, *entry, entry->Player2(), nullptr);
  }
  if (columns.Count() > 0)
    sheet.FitColumns(0, columns.Count() - 1);
  workbook.Save();
}
