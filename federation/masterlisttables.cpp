#include "federation/masterlisttables.h"

#include "storage/databaseerror.h"
#include "storage/playerdatabase.h"
#include "storage/querybuilder.h"
#include "storage/schema.h"

namespace {
TKorvelQueryBuilder MasterListBuilder(const char* table, const char* const* columns, size_t count) {
  TKorvelQueryBuilder builder;
  builder.SetTable(&MasterListTable(table));
  for (size_t i = 0; i < count; ++i)
    builder.AddParam(QLatin1String(columns[i]));
  return builder;
}
}  // namespace

const TTableDef& MasterListTable(const char* name) {
  for (const TTableDef& table : PlayerDatabaseSchema())
    if (qstrcmp(table.Name, name) == 0)
      return table;
  throw EDatabaseError(QStringLiteral("The player database has no table %1").arg(QLatin1String(name)));
}

QString MasterListInsert(const char* table, const char* const* columns, size_t count) {
  return MasterListBuilder(table, columns, count).InsertCommand();
}

QString MasterListUpdate(const char* table, const char* const* columns, size_t count) {
  TKorvelQueryBuilder builder = MasterListBuilder(table, columns, count);
  builder.AddWhere(QStringLiteral("id"));
  return builder.UpdateCommand();
}
