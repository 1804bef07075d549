#pragma once

#include "foundation/currency.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TSettings;

// The open tournament's own settings as the platform's writers read them. The file-backed
// one reads the tournament file; tests give a plain map.
class ISyncSettings {
 public:
  virtual ~ISyncSettings() = default;
  virtual QString GetSettingString(const QString& name, const QString& defaultValue) = 0;
  virtual int32_t GetSettingInteger(const QString& name, int32_t defaultValue) = 0;
  virtual bool GetSettingBool(const QString& name, bool defaultValue) = 0;
  virtual double GetSettingFloat(const QString& name, double defaultValue) = 0;
  virtual Currency GetSettingCurrency(const QString& name, Currency defaultValue) = 0;
  // Empty when absent.
  virtual QStringList GetSettingMemo(const QString& name) = 0;
  virtual void SetSettingBool(const QString& name, bool value) = 0;
};

class TFileSyncSettings final : public ISyncSettings {
 public:
  explicit TFileSyncSettings(TSettings& settings) : FSettings(settings) {}
  QString GetSettingString(const QString& name, const QString& defaultValue) override;
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override;
  bool GetSettingBool(const QString& name, bool defaultValue) override;
  double GetSettingFloat(const QString& name, double defaultValue) override;
  Currency GetSettingCurrency(const QString& name, Currency defaultValue) override;
  QStringList GetSettingMemo(const QString& name) override;
  void SetSettingBool(const QString& name, bool value) override;

 private:
  TSettings& FSettings;
};
