#include "finance/collectionservices.h"

#include "storage/settings.h"

QString TFileCollectionSettings::GetSettingString(const QString& name, const QString& defaultValue) {
  return FSettings.GetSettingString(name, defaultValue);
}

int32_t TFileCollectionSettings::GetSettingInteger(const QString& name, int32_t defaultValue) {
  return FSettings.GetSettingInteger(name, defaultValue);
}

void TFileCollectionSettings::SetSettingString(const QString& name, const QString& value) {
  FSettings.SetSettingString(name, value);
}

void TFileCollectionSettings::SetSettingInteger(const QString& name, int32_t value) {
  FSettings.SetSettingInteger(name, value);
}
