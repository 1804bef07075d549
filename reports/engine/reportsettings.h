#pragma once

#include <QString>
#include <cstdint>
#include <map>

// The open tournament's own settings as the print dialogs keep their choices there: the
// program binds the tournament file's settings, tests a map.
class IReportSettings {
 public:
  virtual ~IReportSettings() = default;
  virtual int32_t GetSettingInteger(const QString& name, int32_t defaultValue) = 0;
  virtual void SetSettingInteger(const QString& name, int32_t value) = 0;
  virtual QString GetSettingString(const QString& name, const QString& defaultValue) = 0;
  virtual void SetSettingString(const QString& name, const QString& value) = 0;
};

// Settings held in memory for one session (and for tests).
class TMemoryReportSettings final : public IReportSettings {
 public:
  std::map<QString, QString> Values;

  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override {
    const auto it = Values.find(name.toLower());
    bool ok = false;
    const int32_t value = it == Values.end() ? 0 : it->second.toInt(&ok);
    return ok ? value : defaultValue;
  }
  void SetSettingInteger(const QString& name, int32_t value) override {
    Values[name.toLower()] = QString::number(value);
  }
  QString GetSettingString(const QString& name, const QString& defaultValue) override {
    const auto it = Values.find(name.toLower());
    return it == Values.end() ? defaultValue : it->second;
  }
  void SetSettingString(const QString& name, const QString& value) override {
    Values[name.toLower()] = value;
  }
};
