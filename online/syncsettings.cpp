#include "online/syncsettings.h"

#include "storage/settings.h"

QString TFileSyncSettings::GetSettingString(const QString& name, const QString& defaultValue) {
  return FSettings.GetSettingString(name, defaultValue);
}

int32_t TFileSyncSettings::GetSettingInteger(const QString& name, int32_t defaultValue) {
  return FSettings.GetSettingInteger(name, defaultValue);
}

bool TFileSyncSettings::GetSettingBool(const QString& name, bool defaultValue) {
  return FSettings.GetSettingBool(name, defaultValue);
}

double TFileSyncSettings::GetSettingFloat(const QString& name, double defaultValue) {
  return FSettings.GetSettingFloat(name, defaultValue);
}

Currency TFileSyncSettings::GetSettingCurrency(const QString& name, Currency defaultValue) {
  return FSettings.GetSettingCurrency(name, defaultValue);
}

QStringList TFileSyncSettings::GetSettingMemo(const QString& name) {
  return FSettings.GetSettingMemo(name);
}

void TFileSyncSettings::SetSettingBool(const QString& name, bool value) {
  FSettings.SetSettingBool(name, value);
}

void TFileSyncSettings::SetSettingString(const QString& name, const QString& value) {
  FSettings.SetSettingString(name, value);
}

void TFileSyncSettings::SetSettingInteger(const QString& name, int32_t value) {
  FSettings.SetSettingInteger(name, value);
}

void TFileSyncSettings::SetSettingFloat(const QString& name, double value) {
  FSettings.SetSettingFloat(name, value);
}

void TFileSyncSettings::SetSettingCurrency(const QString& name, Currency value) {
  FSettings.SetSettingCurrency(name, value);
}

void TFileSyncSettings::SetSettingMemo(const QString& name, const QStringList& lines) {
  FSettings.SetSettingMemo(name, lines);
}

void TFileSyncSettings::DeleteSetting(const QString& name) {
  FSettings.DeleteSetting(name);
}
