#pragma once

#include "reports/engine/printsettings.h"

#include <QHash>
#include <QVariant>

// The match-sheet prints' settings in a map, written down as they are stored.
class TMemoryPrintSettings final : public IPrintSettings {
 public:
  QHash<QString, QVariant> Values;

  bool GetBool(const QString& name, bool defaultValue) override {
    return Values.value(name, defaultValue).toBool();
  }
  void SetBool(const QString& name, bool value) override { Values[name] = value; }
  int32_t GetInteger(const QString& name, int32_t defaultValue) override {
    return Values.value(name, defaultValue).toInt();
  }
  void SetInteger(const QString& name, int32_t value) override { Values[name] = value; }
  double GetFloat(const QString& name, double defaultValue) override {
    return Values.value(name, defaultValue).toDouble();
  }
  void SetFloat(const QString& name, double value) override { Values[name] = value; }
  QString GetString(const QString& name, const QString& defaultValue) override {
    return Values.value(name, defaultValue).toString();
  }
  void SetString(const QString& name, const QString& value) override { Values[name] = value; }
};
