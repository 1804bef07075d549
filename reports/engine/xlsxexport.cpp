#include "reports/engine/exportwriters.h"

#include "foundation/exceptions.h"
#include "foundation/textutils.h"
#include "foundation/workbookwriter.h"
#include "foundation/xmlescape.h"

namespace {
QString CellName(int32_t row, int32_t column) {
  QString letters;
  for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
    letters.prepend(QChar(u'A' + (c - 1) % 26));
  return letters + QString::number(row + 1);
}
}  // namespace

QStringList ExportToXlsx(const std::vector<TExportItem>& items, const QString& fileName) {
  QStringList cut;
  bool written = true;
  {
    TWorkbookWriter workbook(fileName);
    TWorkbookSheet& sheet = workbook.AddSheet(QStringLiteral("Sheet1"));
    int32_t r = 0;
    for (const TExportRow& row : ExportRows(items)) {
      int32_t c = 0;
      for (const TExportItem& cell : row) {
        const QString text = cell.Text.trimmed();
        const uint32_t style = cell.Font.Bold ? csBold : csPlain;
        double value = 0;
        try {
          switch (ClassifyExportCell(text, &value)) {
            case TExportCellKind::Empty:
              break;
            case TExportCellKind::Number:
              sheet.WriteNumber(r, c, value, style);
              break;
            case TExportCellKind::Text:
            case TExportCellKind::FormulaLike: {
              // A NUL would end the text early; the other characters XML cannot hold would
              // make the sheet unreadable.
              QString stored = XmlReplaceIllegalChars(text);
              if (stored.size() > MaxWorkbookCellText) {
                stored = LeftWholeCharacters(stored, MaxWorkbookCellText);
                cut << CellName(r, c);
              }
              sheet.WriteText(r, c, stored, style);
              break;
            }
          }
        } catch (const Exception&) {
          written = false;
        }
        ++c;
      }
      ++r;
    }
    try {
      workbook.Save();
    } catch (const Exception&) {
      written = false;
    }
  }
  if (!written)
    throw Exception(LoadStr(str::reportexport::WorkbookFailed).arg(fileName));
  return cut;
}
