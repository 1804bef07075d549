#pragma once

#include "online/syncsettings.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

// Publish settings in a map, with the order of the writes kept.
class TMapPublishSettings final : public IPublishSettings {
 public:
  QHash<QString, QVariant> Values;
  QHash<QString, QStringList> Memos;
  QStringList Written;  // every name written or deleted, in order

  QString GetSettingString(const QString& n, const QString& d) override {
    return Values.contains(n) ? Values[n].toString() : d;
  }
  int32_t GetSettingInteger(const QString& n, int32_t d) override {
    return Values.contains(n) ? Values[n].toInt() : d;
  }
  bool GetSettingBool(const QString& n, bool d) override { return Values.contains(n) ? Values[n].toBool() : d; }
  double GetSettingFloat(const QString& n, double d) override {
    return Values.contains(n) ? Values[n].toDouble() : d;
  }
  Currency GetSettingCurrency(const QString& n, Currency d) override {
    return Values.contains(n) ? Currency::FromRaw(Values[n].toLongLong()) : d;
  }
  QStringList GetSettingMemo(const QString& n) override { return Memos.value(n); }
  void SetSettingBool(const QString& n, bool v) override { Put(n, v); }
  void SetSettingString(const QString& n, const QString& v) override { Put(n, v); }
  void SetSettingInteger(const QString& n, int32_t v) override { Put(n, v); }
  void SetSettingFloat(const QString& n, double v) override { Put(n, v); }
  void SetSettingCurrency(const QString& n, Currency v) override { Put(n, QVariant::fromValue(v.Raw())); }
  void SetSettingMemo(const QString& n, const QStringList& v) override {
    Memos[n] = v;
    Written << n;
  }
  void DeleteSetting(const QString& n) override {
    Values.remove(n);
    Written << QStringLiteral("-") + n;
  }

 private:
  void Put(const QString& n, const QVariant& v) {
    Values[n] = v;
    Written << n;
  }
};
