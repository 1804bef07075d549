#include "storage/playercolumns.h"
#include "storage/schema.h"

namespace {
TTableDef SettingsTableDef(const char* name, TColumnType valueType, const char* indexName) {
  return {name,
          TKeyKind::Auto,
          {{"name", TColumnType::Text, 100}, {"Value", valueType}},
          {{indexName, {"name"}, true}},
          true};
}

TTableDef PlayerTable() {
  TTableDef table{"player", TKeyKind::Auto, {}, {{"player_memberid", {"memberid"}}}};
  for (const TPlayerTableColumn& column : PlayerColumns())
    table.Columns.push_back({column.Name, column.Type});
  return table;
}
}  // namespace

// The three settings tables and the player table.
std::vector<TTableDef> SettingsAndPlayerTables() {
  return {SettingsTableDef("Settings", TColumnType::Text, "settings_name"),
          SettingsTableDef("SettingsMemo", TColumnType::Memo, "settingsmemo_name"),
          SettingsTableDef("SettingsFloat", TColumnType::Float, "settingsfloat_name"), PlayerTable()};
}
