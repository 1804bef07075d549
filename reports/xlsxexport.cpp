#include "reports/exportwriters.h"

#include "foundation/exceptions.h"
#include "foundation/textutils.h"
#include "foundation/xmlescape.h"

#include <xlsxwriter.h>
#include <QFile>

namespace {
QString CellName(lxw_row_t row, lxw_col_t col) {
  char name[LXW_MAX_CELL_NAME_LENGTH];
  lxw_rowcol_to_cell(name, row, col);
  return QString::fromLatin1(name);
}
}  // namespace

QStringList ExportToXlsx(const std::vector<TExportItem>& items, const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  lxw_workbook* workbook = workbook_new(path.constData());
  if (!workbook)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  QStringList cut;
  bool written = true;
  lxw_row_t r = 0;
  for (const TExportRow& row : ExportRows(items)) {
    lxw_col_t c = 0;
    for (const TExportItem& cell : row) {
      const QString text = cell.Text.trimmed();
      lxw_format* format = cell.Font.Bold ? bold : nullptr;
      double value = 0;
      switch (ClassifyExportCell(text, &value)) {
        case TExportCellKind::Empty:
          break;
        case TExportCellKind::Number:
          written = worksheet_write_number(sheet, r, c, value, format) == LXW_NO_ERROR && written;
          break;
        case TExportCellKind::Text:
        case TExportCellKind::FormulaLike: {
          // A NUL would end the text early; the other characters XML cannot hold would make
          // the sheet unreadable.
          QString stored = XmlReplaceIllegalChars(text);
          if (stored.size() > MaxWorkbookCellText) {
            stored = LeftWholeCharacters(stored, MaxWorkbookCellText);
            cut << CellName(r, c);
          }
          written =
              worksheet_write_string(sheet, r, c, stored.toUtf8().constData(), format) == LXW_NO_ERROR &&
              written;
          break;
        }
      }
      ++c;
    }
    ++r;
  }
  if (workbook_close(workbook) != LXW_NO_ERROR || !written)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  return cut;
}
