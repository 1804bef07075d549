#include "reports/engine/printsettings.h"

#include "storage/settings.h"

bool TFilePrintSettings::GetBool(const QString& name, bool defaultValue) {
  return FSettings.GetSettingBool(name, defaultValue);
}

void TFilePrintSettings::SetBool(const QString& name, bool value) {
  FSettings.SetSettingBool(name, value);
}

int32_t TFilePrintSettings::GetInteger(const QString& name, int32_t defaultValue) {
  return FSettings.GetSettingInteger(name, defaultValue);
}

void TFilePrintSettings::SetInteger(const QString& name, int32_t value) {
  FSettings.SetSettingInteger(name, value);
}

double TFilePrintSettings::GetFloat(const QString& name, double defaultValue) {
  return FSettings.GetSettingFloat(name, defaultValue);
}

void TFilePrintSettings::SetFloat(const QString& name, double value) {
  FSettings.SetSettingFloat(name, value);
}

QString TFilePrintSettings::GetString(const QString& name, const QString& defaultValue) {
  return FSettings.GetSettingString(name, defaultValue);
}

void TFilePrintSettings::SetString(const QString& name, const QString& value) {
  FSettings.SetSettingString(name, value);
}
