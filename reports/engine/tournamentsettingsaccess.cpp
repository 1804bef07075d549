#include "reports/engine/tournamentsettingsaccess.h"

#include "storage/settings.h"

TTournamentSettingsAccess TTournamentSettingsAccess::Of(TSettings& settings) {
  TTournamentSettingsAccess access;
  access.GetBool = [&settings](const QString& name, bool value) { return settings.GetSettingBool(name, value); };
  access.SetBool = [&settings](const QString& name, bool value) { settings.SetSettingBool(name, value); };
  access.GetInteger = [&settings](const QString& name, int32_t value) {
    return settings.GetSettingInteger(name, value);
  };
  access.SetInteger = [&settings](const QString& name, int32_t value) { settings.SetSettingInteger(name, value); };
  return access;
}
