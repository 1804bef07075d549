#include "setup/pickeventform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/xlsworkbook.h"
#include "model/kernel/tournament.h"

std::unique_ptr<TXLSWorkbook> LoadEventsWorkbook() {
  const QString member = QStringLiteral("events\\jbn.xlsx");
  QByteArray bytes;
  if (!ReadSysArchiveMember(member, bytes))
    return nullptr;
  try {
    return std::make_unique<TXLSWorkbook>(TXLSWorkbook::FromBytes(bytes, member));
  } catch (const EWorkbookError&) {
    return nullptr;  // as if the archive had no workbook: its rows are absent
  }
}

TPickEventForm::TPickEventForm(const TTournament& tournament, const TXLSWorksheet* workbook) {
  Fee.Caption = QStringLiteral("Fee:");
  Fee.Text = FormatFixedAmount(Currency());
  if (Edition() == edRUREDI) {
    Fee.Visible = false;
    LevelColumn = false;
  }
  for (const TEventRowTraits& row : BuildEventRows(tournament, TEventPickerKind::List, workbook))
    Rows.push_back({EventRowCaption(row, tournament.Sport(), tournament.Organization()), EventRowSubItems(row),
                    false});
}

TApplyResult TPickEventForm::Check() const {
  Currency amount;
  if (!ParseUserAmount(Fee.Text, amount))
    return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), &Fee);
  return TApplyResult::Success();
}
