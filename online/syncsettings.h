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

// The same settings as publishing also writes them.
class IPublishSettings : public ISyncSettings {
 public:
  virtual void SetSettingString(const QString& name, const QString& value) = 0;
  virtual void SetSettingInteger(const QString& name, int32_t value) = 0;
  virtual void SetSettingFloat(const QString& name, double value) = 0;
  virtual void SetSettingCurrency(const QString& name, Currency value) = 0;
  virtual void SetSettingMemo(const QString& name, const QStringList& lines) = 0;
  virtual void DeleteSetting(const QString& name) = 0;
};

class TFileSyncSettings final : public IPublishSettings {
 public:
  explicit TFileSyncSettings(TSettings& settings) : FSettings(settings) {}
  QString GetSettingString(const QString& name, const QString& defaultValue) override;
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override;
  bool GetSettingBool(const QString& name, bool defaultValue) override;
  double GetSettingFloat(const QString& name, double defaultValue) override;
  Currency GetSettingCurrency(const QString& name, Currency defaultValue) override;
  QStringList GetSettingMemo(const QString& name) override;
  void SetSettingBool(const QString& name, bool value) override;
  void SetSettingString(const QString& name, const QString& value) override;
  void SetSettingInteger(const QString& name, int32_t value) override;
  void SetSettingFloat(const QString& name, double value) override;
  void SetSettingCurrency(const QString& name, Currency value) override;
  void SetSettingMemo(const QString& name, const QStringList& lines) override;
  void DeleteSetting(const QString& name) override;

 private:
  TSettings& FSettings;
};
