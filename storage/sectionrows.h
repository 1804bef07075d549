#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "storage/databaseerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <vector>

class TDM;

namespace str::storage {
inline constexpr TStringEntry UnknownField{0, "Field '%1' not found"};
inline constexpr TStringEntry NoCurrentRow{0, "No current record"};
inline constexpr TStringEntry DrawTypeOutOfRange{0, "Draw type %1 is out of range"};
}  // namespace str::storage

// A column that a section reads is missing from its query: the data-set class of failure,
// which the opening treats like a failure of the database itself.
class EDataSetError : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

// The progress of one section on the bar: row i (from 1) of n stands at SectionProgress(i, n).
// Only a change of position is reported, so a section of any size moves the bar at most 101
// times.
class TSectionProgress {
 public:
  TSectionProgress(TDM& dm, int32_t count, bool report = true) : FDM(dm), FCount(count), FReport(report) {}
  // The rows are counted once they are read.
  void SetCount(int32_t count) { FCount = count; }
  // Row `row` (from 1) is being read.
  void Reached(int32_t row);

 private:
  TDM& FDM;
  int32_t FCount;
  bool FReport;
  int32_t FPosition = -1;
};

// The rows of one section of the opening, read in full before the loader acts on them: a
// section may delete rows or write defaults while it goes through them, which must not
// disturb the rows still to come. Columns are found by name, without regard to case.
class TSectionRows {
 public:
  // Runs the query; `progress` reports i × 100 / n for every row that Next reaches.
  TSectionRows(TDM& dm, const QString& sql, bool progress = true);

  int32_t Count() const { return FCount; }
  // Moves to the next row; false past the last.
  bool Next();

  bool IsNull(const char* column) const { return Value(column).isNull(); }
  // NULL reads as 0, '' or false.
  int32_t Integer(const char* column) const;
  double Float(const char* column) const;
  bool Boolean(const char* column) const { return Integer(column) != 0; }
  QString Text(const char* column) const { return Value(column).toString(); }
  TDateTime Date(const char* column) const { return Float(column); }
  Currency Money(const char* column) const;
  QByteArray Bytes(const char* column) const { return Value(column).toByteArray(); }
  QVariant Value(const char* column) const;

 private:
  TSectionProgress FProgress;
  QStringList FNames;             // lower case
  std::vector<QVariant> FValues;  // row after row
  int32_t FCount = 0;
  int32_t FRow = -1;
};

// The position of row i (from 1) of n on the progress bar, halves to the even neighbour.
int32_t SectionProgress(int32_t i, int32_t n);

// The number of rows the query gives, for a section that reads its rows as they come.
int32_t SectionRowCount(TDM& dm, const char* sql);
