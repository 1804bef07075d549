#include "foundation/exceptions.h"
#include "foundation/xlsworkbook.h"

#include <QDateTime>
#include <QFile>

#include <cmath>

#include <freexl.h>

// .xls workbooks through FreeXL. FreeXL hands date and time cells over as texts; they are
// turned back into day serials so that they read as the numeric cells they are.
namespace {
class THandle {
 public:
  explicit THandle(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    const int result = freexl_open(path.constData(), &FHandle);
    // FreeXL opens an encrypted (FILEPASS) workbook without error but hands back no handle.
    if (result == FREEXL_OK && !FHandle)
      throw Exception(LoadStr(str::workbook::Protected));
    if (result != FREEXL_OK) {
      FHandle = nullptr;
      if (result == FREEXL_FILE_NOT_FOUND)
        throw Exception(LoadStr(str::workbook::CannotOpen).arg(fileName));
      throw Exception(LoadStr(str::workbook::Damaged).arg(QStringLiteral("FreeXL %1").arg(result)));
    }
  }
  ~THandle() {
    if (FHandle)
      freexl_close(FHandle);
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  const void* Get() const { return FHandle; }

  unsigned Info(unsigned short what) const {
    unsigned info = 0;
    if (freexl_get_info(FHandle, what, &info) != FREEXL_OK)
      throw Exception(LoadStr(str::workbook::Damaged).arg(QStringLiteral("info %1").arg(what)));
    return info;
  }

 private:
  const void* FHandle = nullptr;
};

double Serial(const QDateTime& moment) {
  const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  return double(epoch.msecsTo(moment)) / 86400000.0;
}

TCellValue DateCell(const FreeXL_CellValue& value) {
  const QString text = QString::fromUtf8(value.value.text_value);
  QDateTime moment;
  double serial = 0;
  bool valid = false;
  if (value.type == FREEXL_CELL_TIME) {
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    valid = time.isValid();
    serial = double(QTime(0, 0).msecsTo(time)) / 86400000.0;
  } else {
    moment = value.type == FREEXL_CELL_DATE
                 ? QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0), Qt::UTC)
                 : QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    moment.setTimeSpec(Qt::UTC);
    valid = moment.isValid();
    serial = Serial(moment);
  }
  // A text no date reads back from stays the text it is.
  if (!valid)
    return TCellValue::OfText(text);
  TCellValue cell = TCellValue::OfNumber(serial);
  cell.Date = true;
  return cell;
}

TCellValue CellOf(const FreeXL_CellValue& value) {
  switch (value.type) {
    case FREEXL_CELL_INT:
      return TCellValue::OfNumber(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
      return TCellValue::OfNumber(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return TCellValue::OfText(QString::fromUtf8(value.value.text_value));
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return DateCell(value);
    default:
      return {};
  }
}
}  // namespace

void ReadXlsWorkbook(const QString& fileName, TXLSWorkbook& workbook, const TWorkbookLimits& limits) {
  THandle handle(fileName);
  if (handle.Info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
    throw Exception(LoadStr(str::workbook::Protected));
  workbook.SetDate1904(handle.Info(FREEXL_BIFF_DATEMODE) == FREEXL_BIFF_DATEMODE_1904);
  const unsigned count = handle.Info(FREEXL_BIFF_SHEET_COUNT);
  qint64 cells = 0;
  for (unsigned index = 0; index < count; ++index) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle.Get(), (unsigned short)index, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle.Get(), (unsigned short)index) != FREEXL_OK)
      throw Exception(LoadStr(str::workbook::Damaged).arg(QStringLiteral("sheet %1").arg(index + 1)));
    TXLSWorksheet& sheet = workbook.AddSheet(QString::fromUtf8(name));
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle.Get(), &rows, &columns) != FREEXL_OK)
      throw Exception(LoadStr(str::workbook::Damaged).arg(sheet.Name()));
    // The stated dimensions only bound the walk; what is used is what holds a value.
    if (qint64(rows) * columns > limits.MaxCells - cells)
      throw Exception(LoadStr(str::workbook::TooManyCells));
    cells += qint64(rows) * columns;
    for (unsigned row = 0; row < rows; ++row)
      for (unsigned short column = 0; column < columns; ++column) {
        FreeXL_CellValue value{};
        if (freexl_get_cell_value(handle.Get(), row, column, &value) != FREEXL_OK)
          throw Exception(LoadStr(str::workbook::Damaged).arg(sheet.Name()));
        if (value.type != FREEXL_CELL_NULL)
          sheet.SetCell(column, int32_t(row), CellOf(value));
      }
  }
}
