#include "foundation/xlsworkbook.h"

#include "foundation/exceptions.h"

#include <QFile>
#include <QFileInfo>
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

EWorkbookError::EWorkbookError(QString workbook, QString reason)
    : Exception(workbook.isEmpty() ? reason : LoadStr(str::workbook::Refused).arg(workbook, reason)),
      FWorkbook(std::move(workbook)),
      FReason(std::move(reason)) {}

TXLSWorksheet& TXLSWorkbook::AddSheet(const QString& name) {
  FSheets.push_back(std::make_unique<TXLSWorksheet>(name));
  return *FSheets.back();
}

namespace {
// Runs one reader and names the workbook in what it raises; sheets are sealed once full.
template <typename TRead>
TXLSWorkbook ReadNamed(const QString& name, TRead read) {
  TXLSWorkbook workbook;
  try {
    read(workbook);
  } catch (const EWorkbookError&) {
    throw;
  } catch (const Exception& e) {
    throw EWorkbookError(name, e.Message());
  }
  for (int32_t i = 0; i < workbook.Count(); ++i)
    workbook.Sheet(i)->Seal();
  return workbook;
}
}  // namespace

TXLSWorkbook TXLSWorkbook::FromFile(const QString& fileName, const TWorkbookLimits& limits) {
  return ReadNamed(QFileInfo(fileName).fileName(), [&](TXLSWorkbook& workbook) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
      throw Exception(LoadStr(str::workbook::CannotOpen).arg(file.errorString()));
    const QByteArray head = file.peek(8);
    if (IsCompoundFile(head)) {
      file.close();
      ReadXlsWorkbook(fileName, workbook, limits);
    } else if (IsZip(head)) {
      ReadXlsxWorkbook(file.readAll(), workbook, limits);
    } else {
      throw Exception(LoadStr(str::workbook::NoWorkbook));
    }
  });
}

TXLSWorkbook TXLSWorkbook::FromBytes(const QByteArray& bytes, const QString& name,
                                     const TWorkbookLimits& limits) {
  return ReadNamed(name, [&](TXLSWorkbook& workbook) {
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
  });
}
