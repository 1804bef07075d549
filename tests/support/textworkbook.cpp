#include "tests/support/textworkbook.h"

#include "foundation/workbookwriter.h"

void WriteTextWorkbook(const QString& fileName, const std::vector<QStringList>& rows,
                       const QString& sheetName) {
  TWorkbookWriter writer(fileName);
  TWorkbookSheet& sheet = writer.AddSheet(sheetName);
  for (size_t r = 0; r < rows.size(); ++r)
    for (qsizetype c = 0; c < rows[r].size(); ++c)
      if (!rows[r][c].isEmpty())
        sheet.WriteText(int32_t(r), int32_t(c), rows[r][c]);
  writer.Save();
}
