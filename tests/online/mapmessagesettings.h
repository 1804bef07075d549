#pragma once

#include "online/messagingservices.h"

#include <QHash>
#include <QVariant>

// Settings of a tournament in a map; absent names give the default.
class TMapMessageSettings final : public IMessageSettings {
 public:
  QHash<QString, QVariant> Values;
  QHash<QString, QStringList> Memos;
  QString GetString(const QString& n, const QString& d) override { return Values.value(n, d).toString(); }
  void SetString(const QString& n, const QString& v) override { Values[n] = v; }
  int32_t GetInteger(const QString& n, int32_t d) override { return Values.value(n, d).toInt(); }
  void SetInteger(const QString& n, int32_t v) override { Values[n] = v; }
  bool GetBool(const QString& n, bool d) override { return Values.value(n, d).toBool(); }
  void SetBool(const QString& n, bool v) override { Values[n] = v; }
  QStringList GetMemo(const QString& n) override { return Memos.value(n); }
  void SetMemo(const QString& n, const QStringList& v) override { Memos[n] = v; }
};
