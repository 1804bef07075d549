#pragma once

#include "foundation/currency.h"
#include "model/kernel/modelcontext.h"
#include "online/syncsettings.h"
#include "online/synctransport.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <mutex>
#include <vector>

// A transport that answers each request through the test's script and records what was sent.
class TScriptedTransport final : public ISyncTransport {
 public:
  using TScript = std::function<TSyncReply(const QString& request)>;
  explicit TScriptedTransport(TScript script = {}) : FScript(std::move(script)) {}

  TSyncReply Send(const QString& server, const QString& path, const QString& proxy, int32_t proxyPort,
                  int32_t timeoutMs, const QString& request) override {
    TScript script;
    {
      std::lock_guard lock(FLock);
      FRequests.push_back(request);
      FTimeouts.push_back(timeoutMs);
      script = FScript;
    }
    return script ? script(request) : TSyncReply{0, Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))};
  }
  void SetScript(TScript script) {
    std::lock_guard lock(FLock);
    FScript = std::move(script);
  }
  std::vector<QString> Requests() const {
    std::lock_guard lock(FLock);
    return FRequests;
  }
  std::vector<int32_t> Timeouts() const {
    std::lock_guard lock(FLock);
    return FTimeouts;
  }

  // A reply document around the given groups.
  static QString Reply(const QString& groups) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\">") +
           groups + QStringLiteral("</KORVELXML>");
  }
  static QString ErrorGroup(int32_t id, const QString& message) {
    return QStringLiteral(
               "<GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">%1</ITEM><ITEM ID=\"Message\" "
               "TYPE=\"String\">%2</ITEM></GROUP>")
        .arg(id)
        .arg(message);
  }

 private:
  mutable std::mutex FLock;
  TScript FScript;
  std::vector<QString> FRequests;
  std::vector<int32_t> FTimeouts;
};

// Settings of a tournament in a map; absent names give the default.
class TMapSyncSettings final : public ISyncSettings {
 public:
  QHash<QString, QVariant> Values;
  QHash<QString, QStringList> Memos;

  QString GetSettingString(const QString& name, const QString& def) override {
    return Values.contains(name) ? Values[name].toString() : def;
  }
  int32_t GetSettingInteger(const QString& name, int32_t def) override {
    return Values.contains(name) ? Values[name].toInt() : def;
  }
  bool GetSettingBool(const QString& name, bool def) override {
    return Values.contains(name) ? Values[name].toBool() : def;
  }
  double GetSettingFloat(const QString& name, double def) override {
    return Values.contains(name) ? Values[name].toDouble() : def;
  }
  Currency GetSettingCurrency(const QString& name, Currency def) override {
    return Values.contains(name) ? Currency::FromRaw(Values[name].toLongLong()) : def;
  }
  QStringList GetSettingMemo(const QString& name) override { return Memos.value(name); }
  void SetSettingBool(const QString& name, bool value) override { Values[name] = value; }
};

// What the model would show in message boxes, marked message or error.
class TSyncNotifier final : public IModelNotifier {
 public:
  void ShowMessage(const QString& text) override { Messages << QStringLiteral("message: ") + text; }
  void ShowError(const QString& text) override { Messages << QStringLiteral("error: ") + text; }
  QStringList Messages;
};
