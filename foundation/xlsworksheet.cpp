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
  const TStoredCell* cell = Find(column, row);
  return cell ? Load(*cell) : TCellValue{};
}

QString TXLSWorksheet::CellAsString(int32_t column, int32_t row) const {
  return CellValueText(Cell(column, row));
}

const TXLSWorksheet::TStoredCell* TXLSWorksheet::Find(int32_t column, int32_t row) const {
  if (row < 0 || column < 0 || column >= MaxSheetColumns)
    return nullptr;
  if (!FOrdered) {
    // Only before Seal: the latest cell at the place wins.
    for (auto cell = FCells.rbegin(); cell != FCells.rend(); ++cell)
      if (cell->Row == row && cell->Column == column)
        return &*cell;
    return nullptr;
  }
  // Most sheets have every row from the first on and every column from A on: then the
  // place is found at its own index, else by halving.
  size_t rowIndex = size_t(row);
  if (rowIndex >= FRows.size() || FRows[rowIndex].Row != row) {
    const auto found = std::lower_bound(FRows.begin(), FRows.end(), row,
                                        [](const TRowStart& start, int32_t r) { return start.Row < r; });
    if (found == FRows.end() || found->Row != row)
      return nullptr;
    rowIndex = size_t(found - FRows.begin());
  }
  const size_t first = FRows[rowIndex].First;
  const size_t end = rowIndex + 1 < FRows.size() ? FRows[rowIndex + 1].First : FCells.size();
  if (first + size_t(column) < end && FCells[first + size_t(column)].Column == column)
    return &FCells[first + size_t(column)];
  const auto begin = FCells.begin() + std::ptrdiff_t(first);
  const auto last = FCells.begin() + std::ptrdiff_t(end);
  const auto found = std::lower_bound(begin, last, column,
                                      [](const TStoredCell& cell, int32_t c) { return cell.Column < c; });
  return found != last && found->Column == column ? &*found : nullptr;
}

bool TXLSWorksheet::KeepsText(TCellKind kind) {
  return kind == TCellKind::Text || kind == TCellKind::TextFormula || kind == TCellKind::Error ||
         kind == TCellKind::ErrorFormula;
}

TXLSWorksheet::TStoredCell TXLSWorksheet::Store(int32_t column, int32_t row, TCellValue&& value) {
  TStoredCell cell;
  cell.Row = row;
  cell.Column = uint16_t(column);
  cell.Kind = uint8_t(value.Kind);
  cell.Flags = uint8_t((value.Boolean ? FlagBoolean : 0) | (value.Date ? FlagDate : 0));
  if (KeepsText(value.Kind)) {
    cell.Text = FTexts.size();
    FTexts.push_back(std::move(value.Text));
  } else {
    cell.Number = value.Number;
  }
  return cell;
}

TCellValue TXLSWorksheet::Load(const TStoredCell& cell) const {
  TCellValue value;
  value.Kind = TCellKind(cell.Kind);
  value.Boolean = (cell.Flags & FlagBoolean) != 0;
  value.Date = (cell.Flags & FlagDate) != 0;
  if (KeepsText(value.Kind))
    value.Text = FTexts[size_t(cell.Text)];
  else
    value.Number = cell.Number;
  return value;
}

void TXLSWorksheet::SetCell(int32_t column, int32_t row, TCellValue value) {
  if (row < 0 || row >= MaxSheetRows || column < 0 || column >= MaxSheetColumns ||
      value.Kind == TCellKind::None)
    return;
  if (HoldsValue(value)) {
    FLastRow = std::max(FLastRow, row);
    FLastCol = std::max(FLastCol, column);
  }
  TStoredCell cell = Store(column, row, std::move(value));
  if (FOrdered && !FCells.empty() && !Before(FCells.back(), cell)) {
    if (FCells.back().Row == row && FCells.back().Column == column) {
      FCells.back() = cell;
      return;
    }
    FOrdered = false;
  }
  if (FOrdered && (FRows.empty() || FRows.back().Row != row))
    FRows.push_back({row, uint32_t(FCells.size())});
  FCells.push_back(cell);
}

void TXLSWorksheet::Seal() {
  if (FOrdered)
    return;
  // Stable, so that of two cells at one place the later stays last and wins.
  std::stable_sort(FCells.begin(), FCells.end(), Before);
  size_t kept = 0;
  for (size_t i = 0; i < FCells.size(); ++i) {
    if (kept > 0 && !Before(FCells[kept - 1], FCells[i]))
      FCells[kept - 1] = FCells[i];
    else
      FCells[kept++] = FCells[i];
  }
  FCells.resize(kept);
  IndexRows();
  FOrdered = true;
}

void TXLSWorksheet::IndexRows() {
  FRows.clear();
  for (size_t i = 0; i < FCells.size(); ++i)
    if (FRows.empty() || FRows.back().Row != FCells[i].Row)
      FRows.push_back({FCells[i].Row, uint32_t(i)});
}
