#include "reports/engine/tournamentlogexport.h"

#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/workbookwriter.h"
#include "model/messages/tournamentlog.h"
#include "reports/engine/exportwriters.h"
#include "storage/usagelog.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {
class TLogSheet {
 public:
  explicit TLogSheet(TWorkbookSheet& sheet) : FSheet(sheet) {}

  void WriteHeader() {
    using namespace str::tournamentlogexport;
    WriteRow({LoadStr(DateTime), LoadStr(Category), LoadStr(Action), LoadStr(Details)},
             csBold | csBottomBorder);
  }

  void WriteRow(const std::array<QString, 4>& cells, uint32_t style = csPlain) {
    for (int32_t c = 0; c < int32_t(cells.size()); ++c) {
      try {
        FSheet.WriteText(FRow, c, cells[size_t(c)], style);
      } catch (const Exception& e) {
        throw Exception(LoadStr(str::tournamentlogexport::CellFailed).arg(FRow + 1).arg(e.Message()));
      }
    }
    ++FRow;
  }

 private:
  TWorkbookSheet& FSheet;
  int32_t FRow = 0;
};
}  // namespace

void ExportTournamentLogToExcel(const QString& fileName, TDM& dm) {
  TWorkbookWriter workbook(fileName);
  TWorkbookSheet& sheet = workbook.AddSheet(LoadStr(str::tournamentlogexport::SheetName));
  TLogSheet log(sheet);

  // What fails is raised only after the workbook holds the rows written so far.
  std::exception_ptr failure;
  try {
    log.WriteHeader();
    ReadTournamentLog(dm, [&](const TTournamentLogRecord& record) {
      log.WriteRow({FormatDateTimeDisplay(record.TimeStamp), LogCategoryToText(record.Category),
                    LogActionToText(record.Action), record.Description});
    });
  } catch (...) {
    failure = std::current_exception();
  }
  sheet.FitColumns(0, 3);
  try {
    workbook.Save();
  } catch (const Exception&) {
    if (!failure)
      throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  }
  if (failure)
    std::rethrow_exception(failure);
}
