#pragma once

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>

// The baseline reads of the storage benchmarks: every row of the query, every column fetched
// by its type; a sum of what was read so nothing is left out.
inline int64_t SumOfEveryColumn(SQLite::Statement& query) {
  int64_t sum = 0;
  const int columns = query.getColumnCount();
  while (query.executeStep())
    for (int i = 0; i < columns; ++i) {
      const SQLite::Column column = query.getColumn(i);
      if (column.isText())
        sum += int64_t(column.getString().size());
      else if (column.isFloat())
        sum += int64_t(column.getDouble());
      else
        sum += column.getInt64();
    }
  return sum;
}
