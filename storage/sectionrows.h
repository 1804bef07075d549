#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "storage/databaseerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class TDM;
namespace SQLite {
class Statement;
}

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

// The values of a section's rows, row after row, kept in blocks of a fixed size: growing
// never moves what was read, and the blocks come from the heap rather than fresh pages.
class TValueBlocks {
 public:
  void Append(QVariant value) {
    if (FBlocks.empty() || FBlocks.back().size() == kBlock) {
      FBlocks.emplace_back();
      FBlocks.back().reserve(kBlock);
    }
    FBlocks.back().push_back(std::move(value));
  }
  const QVariant& operator[](size_t i) const { return FBlocks[i / kBlock][i % kBlock]; }

 private:
  static constexpr size_t kBlock = 2048;
  std::vector<std::vector<QVariant>> FBlocks;
};

// Where each column name a loader asks for was found, so a section looks a name up once
// rather than on every row. The callers name columns by literals, so the pointer is the
// key; the name is compared again, so a buffer reused for another name is looked up anew.
class TColumnCache {
 public:
  // The index the finder gives for the name (-1 for none), asked once per name.
  template <class Find>
  int Index(const char* column, const Find& find) const {
    auto it = FFound.find(column);
    if (it != FFound.end() && qstricmp(it->second.first.constData(), column) == 0)
      return it->second.second;
    const int index = find(column);
    FFound[column] = {QByteArray(column), index};
    return index;
  }

 private:
  mutable std::unordered_map<const char*, std::pair<QByteArray, int>> FFound;
};

// The rows of one section of the opening, read in full before the loader acts on them: a
// section may delete rows or write defaults while it goes through them, which must not
// disturb the rows still to come. Columns are found by name, without regard to case.
class TSectionRows {
 public:
  // Runs the query; `progress` reports i × 100 / n for every row that Next reaches.
  TSectionRows(TDM& dm, const QString& sql, bool progress = true);
  // The same over a statement prepared and bound by the caller.
  TSectionRows(TDM& dm, SQLite::Statement& query, bool progress = true);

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
  const QVariant& Value(const char* column) const;

 private:
  void Read(SQLite::Statement& query);

  TSectionProgress FProgress;
  QStringList FNames;             // lower case
  TColumnCache FFound;
  TValueBlocks FValues;
  int32_t FCount = 0;
  int32_t FRow = -1;
};

// The position of row i (from 1) of n on the progress bar, halves to the even neighbour.
int32_t SectionProgress(int32_t i, int32_t n);

// The number of rows the query gives, for a section that reads its rows as they come.
int32_t SectionRowCount(TDM& dm, const char* sql);
