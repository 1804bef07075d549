#include "reports/tournamentlogexport.h"

#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "model/messages/tournamentlog.h"
#include "reports/exportwriters.h"
#include "storage/usagelog.h"

#include <xlsxwriter.h>
#include <QFile>

#include <algorithm>
#include <array>
#include <exception>

namespace {
// The widest line of a text, in characters, as a column width (Excel's limit is 255).
double ColumnWidth(const QString& text) {
  qsizetype widest = 0;
  for (const QStringView line : QStringView(text).split(u'\n'))
    widest = std::max(widest, line.size());
  return std::min<double>(255, static_cast<double>(widest) + 1);
}

class TLogSheet {
 public:
  TLogSheet(lxw_workbook* workbook, lxw_worksheet* sheet) : FSheet(sheet) {
    FHeader = workbook_add_format(workbook);
    format_set_bold(FHeader);
    format_set_bottom(FHeader, LXW_BORDER_THIN);
  }

  void WriteHeader() {
    using namespace str::tournamentlogexport;
    WriteRow({LoadStr(DateTime), LoadStr(Category), LoadStr(Action), LoadStr(Details)}, FHeader);
  }

  void WriteRow(const std::array<QString, 4>& cells, lxw_format* format = nullptr) {
    for (lxw_col_t c = 0; c < cells.size(); ++c) {
      const lxw_error error = worksheet_write_string(FSheet, FRow, c, cells[c].toUtf8().constData(), format);
      if (error != LXW_NO_ERROR)
        throw Exception(LoadStr(str::tournamentlogexport::CellFailed)
                            .arg(FRow + 1)
                            .arg(QString::fromUtf8(lxw_strerror(error))));
      FWidths[c] = std::max(FWidths[c], ColumnWidth(cells[c]));
    }
    ++FRow;
  }

  void FitColumns() {
    for (lxw_col_t c = 0; c < FWidths.size(); ++c)
      worksheet_set_column(FSheet, c, c, FWidths[c], nullptr);
  }

 private:
  lxw_worksheet* FSheet;
  lxw_format* FHeader;
  lxw_row_t FRow = 0;
  std::array<double, 4> FWidths{};
};
}  // namespace

void ExportTournamentLogToExcel(const QString& fileName, TDM& dm) {
  const QByteArray path = QFile::encodeName(fileName);
  lxw_workbook* workbook = workbook_new(path.constData());
  if (!workbook)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  const QByteArray sheetName = LoadStr(str::tournamentlogexport::SheetName).toUtf8();
  TLogSheet sheet(workbook, workbook_add_worksheet(workbook, sheetName.constData()));

  // What fails is raised only after the workbook holds the rows written so far.
  std::exception_ptr failure;
  try {
    sheet.WriteHeader();
    ReadTournamentLog(dm, [&](const TTournamentLogRecord& record) {
      sheet.WriteRow({FormatDateTimeDisplay(record.TimeStamp), LogCategoryToText(record.Category),
                      LogActionToText(record.Action), record.Description});
    });
  } catch (...) {
    failure = std::current_exception();
  }
  sheet.FitColumns();
  if (workbook_close(workbook) != LXW_NO_ERROR && !failure)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  if (failure)
    std::rethrow_exception(failure);
}
