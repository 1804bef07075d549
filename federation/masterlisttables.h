#pragma once

#include <QString>
#include <cstddef>
#include <initializer_list>

struct TTableDef;

// The master-list database's tables as the player database declares them; EDatabaseError for
// a name it lacks.
const TTableDef& MasterListTable(const char* name);

// Parameterised statements on a master-list table, one "@column" parameter per column, texts
// cut to their column's size; the update's row is "@id".
QString MasterListInsert(const char* table, const char* const* columns, size_t count);
QString MasterListUpdate(const char* table, const char* const* columns, size_t count);
inline QString MasterListInsert(const char* table, std::initializer_list<const char*> columns) {
  return MasterListInsert(table, columns.begin(), columns.size());
}
template <size_t N>
QString MasterListInsert(const char* table, const char* const (&columns)[N]) {
  return MasterListInsert(table, columns, N);
}
template <size_t N>
QString MasterListUpdate(const char* table, const char* const (&columns)[N]) {
  return MasterListUpdate(table, columns, N);
}
