#include "reports/exportwriters.h"

#include "foundation/exceptions.h"

#include <xlsxwriter.h>
#include <QFile>

void ExportToXlsx(const std::vector<TExportItem>& items, const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  lxw_workbook* workbook = workbook_new(path.constData());
  if (!workbook)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  lxw_row_t r = 0;
  for (const TExportRow& row : ExportRows(items)) {
    lxw_col_t c = 0;
    for (const TExportItem& cell : row) {
      const QString text = cell.Text.trimmed();
      lxw_format* format = cell.Font.Bold ? bold : nullptr;
      double value = 0;
      if (IsPlainNumber(text, &value))
        worksheet_write_number(sheet, r, c, value, format);
      else if (!text.isEmpty())
        worksheet_write_string(sheet, r, c, text.toUtf8().constData(), format);
      ++c;
    }
    ++r;
  }
  if (workbook_close(workbook) != LXW_NO_ERROR)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
}
