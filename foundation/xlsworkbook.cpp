#include "foundation/xlsworkbook.h"

#include "foundation/exceptions.h"

#include <QFile>
#include <QTemporaryFile>

namespace {
bool IsZip(const QByteArray& bytes) {
  return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}
// The compound-file signature of .xls workbooks.
bool IsCompoundFile(const QByteArray& bytes) {
  return bytes.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
}
}  // namespace

TXLSWorksheet& TXLSWorkbook::AddSheet(const QString& name) {
  FSheets.push_back(std::make_unique<TXLSWorksheet>(name));
  return *FSheets.back();
}

TXLSWorkbook TXLSWorkbook::FromFile(const QString& fileName, const TWorkbookLimits& limits) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw Exception(LoadStr(str::workbook::CannotOpen).arg(file.errorString()));
  const QByteArray head = file.peek(8);
  TXLSWorkbook workbook;
  if (IsCompoundFile(head)) {
    file.close();
    ReadXlsWorkbook(fileName, workbook, limits);
  } else if (IsZip(head)) {
    ReadXlsxWorkbook(file.readAll(), workbook, limits);
  } else {
    throw Exception(LoadStr(str::workbook::NoWorkbook));
  }
  return workbook;
}

TXLSWorkbook TXLSWorkbook::FromBytes(const QByteArray& bytes, const TWorkbookLimits& limits) {
  TXLSWorkbook workbook;
  if (IsCompoundFile(bytes)) {
    // FreeXL reads files only.
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
      throw Exception(LoadStr(str::workbook::CannotOpen).arg(file.errorString()));
    ReadXlsWorkbook(file.fileName(), workbook, limits);
  } else if (IsZip(bytes)) {
    ReadXlsxWorkbook(bytes, workbook, limits);
  } else {
    throw Exception(LoadStr(str::workbook::NoWorkbook));
  }
  return workbook;
}
