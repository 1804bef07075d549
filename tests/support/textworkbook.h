#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Writes a workbook of one sheet whose cells hold the texts of the rows (empty texts leave
// the cell empty), as a person's workbook for an import test.
void WriteTextWorkbook(const QString& fileName, const std::vector<QStringList>& rows,
                       const QString& sheetName = QStringLiteral("Sheet1"));
