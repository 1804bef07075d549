#pragma once

#include "reports/engine/reportsettings.h"
#include "storage/settings.h"

// The print dialogs' settings in the open tournament file.
class TFileReportSettings final : public IReportSettings {
 public:
  explicit TFileReportSettings(TSettings& settings) : FSettings(settings) {}
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override {
    return FSettings.GetSettingInteger(name, defaultValue);
  }
  void SetSettingInteger(const QString& name, int32_t value) override {
    FSettings.SetSettingInteger(name, value);
  }
  QString GetSettingString(const QString& name, const QString& defaultValue) override {
    return FSettings.GetSettingString(name, defaultValue);
  }
  void SetSettingString(const QString& name, const QString& value) override {
    FSettings.SetSettingString(name, value);
  }

 private:
  TSettings& FSettings;
};
