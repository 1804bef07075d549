#pragma once

#include "federation/tournamentsetupimport.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

// The settings the federation imports write, kept in a map for the assertions.
class TMapFederationSettings final : public ISetupSettings {
 public:
  QHash<QString, QVariant> Values;
  void SetInteger(const QString& name, int32_t value) override { Values[name] = value; }
  void SetString(const QString& name, const QString& value) override { Values[name] = value; }
  void SetBool(const QString& name, bool value) override { Values[name] = value; }
  void SetDate(const QString& name, TDateTime value) override { Values[name] = value; }
  TDateTime GetDate(const QString& name) override { return Values.value(name).toDouble(); }
  QString GetString(const QString& name) override { return Values.value(name).toString(); }
  void SetMemo(const QString& name, const QStringList& lines) override { Values[name] = lines; }
};
