#include "foundation/xlsworksheet.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {
bool HoldsValue(const TCellValue& value) {
  return value.Kind != TCellKind::None && value.Kind != TCellKind::Blank;
}

QString NumberText(double value) {
  // Whole numbers as integers, so a member ID typed as a number reads "12345", not "12345.0"
  // or "1.2345e+04"; others with the fifteen digits a spreadsheet shows.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return QString::number(static_cast<qint64>(value));
  return QString::number(value, 'g', 15);
}

QString DateText(double serial) {
  const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
  const qint64 ms = std::llround(serial * 86400000.0);
  const QDateTime moment = epoch.addMSecs(ms);
  if (serial >= 0 && serial < 1)
    return moment.time().toString(QStringLiteral("HH:mm:ss"));
  if (moment.time() == QTime(0, 0))
    return moment.date().toString(QStringLiteral("yyyy-MM-dd"));
  return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
}  // namespace

QString CellValueText(const TCellValue& value) {
  switch (value.Kind) {
    case TCellKind::Number:
    case TCellKind::NumericFormula:
      return value.Date && std::isfinite(value.Number) ? DateText(value.Number) : NumberText(value.Number);
    case TCellKind::Text:
    case TCellKind::TextFormula:
    case TCellKind::Error:
    case TCellKind::ErrorFormula:
      return value.Text;
    case TCellKind::Boolean:
    case TCellKind::BooleanFormula:
      return value.Boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TCellKind::None:
    case TCellKind::Blank:
      break;
  }
  return QString();
}

TCellValue TXLSWorksheet::Cell(int32_t column, int32_t row) const {
  if (row < 0 || row >= int32_t(FRows.size()) || column < 0)
    return {};
  const TRow& cells = FRows[size_t(row)];
  const auto found = std::lower_bound(cells.begin(), cells.end(), column,
                                      [](const auto& cell, int32_t c) { return cell.first < c; });
  return found != cells.end() && found->first == column ? found->second : TCellValue{};
}

QString TXLSWorksheet::CellAsString(int32_t column, int32_t row) const {
  return CellValueText(Cell(column, row));
}

void TXLSWorksheet::SetCell(int32_t column, int32_t row, TCellValue value) {
  if (row < 0 || column < 0 || value.Kind == TCellKind::None)
    return;
  if (int32_t(FRows.size()) <= row)
    FRows.resize(size_t(row) + 1);
  TRow& cells = FRows[size_t(row)];
  if (HoldsValue(value)) {
    FLastRow = std::max(FLastRow, row);
    FLastCol = std::max(FLastCol, column);
  }
  // Cells nearly always come in column order: appending is the common case.
  if (cells.empty() || cells.back().first < column) {
    cells.emplace_back(column, std::move(value));
    ++FCellCount;
    return;
  }
  const auto found = std::lower_bound(cells.begin(), cells.end(), column,
                                      [](const auto& cell, int32_t c) { return cell.first < c; });
  if (found != cells.end() && found->first == column) {
    found->second = std::move(value);
    return;
  }
  cells.emplace(found, column, std::move(value));
  ++FCellCount;
}
