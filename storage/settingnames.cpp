#include "storage/settingnames.h"

const std::vector<TSettingName>& SettingNames() {
#define JX_SETTING_ENTRY(Id, Name, Table, Kind) setting::Id,
  static const std::vector<TSettingName> names = {JX_SETTING_NAMES(JX_SETTING_ENTRY)};
#undef JX_SETTING_ENTRY
  return names;
}

const TSettingName* FindSettingName(const QString& name, TSettingKind kind) {
  for (const TSettingName& entry : SettingNames())
    if (entry.Kind == kind && name == QLatin1String(entry.Name))
      return &entry;
  return nullptr;
}
