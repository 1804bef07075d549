#pragma once

#include "model/kernel/modelcontext.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class IUserInterface;
class TSettings;

// The open tournament's own settings that the messaging dialogs read and store. The
// file-backed one reads the tournament file; tests give a plain map.
class IMessageSettings {
 public:
  virtual ~IMessageSettings() = default;
  virtual QString GetString(const QString& name, const QString& defaultValue) = 0;
  virtual void SetString(const QString& name, const QString& value) = 0;
  virtual int32_t GetInteger(const QString& name, int32_t defaultValue) = 0;
  virtual void SetInteger(const QString& name, int32_t value) = 0;
  virtual bool GetBool(const QString& name, bool defaultValue) = 0;
  virtual void SetBool(const QString& name, bool value) = 0;
  virtual QStringList GetMemo(const QString& name) = 0;
  virtual void SetMemo(const QString& name, const QStringList& lines) = 0;
};

class TFileMessageSettings final : public IMessageSettings {
 public:
  explicit TFileMessageSettings(TSettings& settings) : FSettings(settings) {}
  QString GetString(const QString& name, const QString& defaultValue) override;
  void SetString(const QString& name, const QString& value) override;
  int32_t GetInteger(const QString& name, int32_t defaultValue) override;
  void SetInteger(const QString& name, int32_t value) override;
  bool GetBool(const QString& name, bool defaultValue) override;
  void SetBool(const QString& name, bool value) override;
  QStringList GetMemo(const QString& name) override;
  void SetMemo(const QString& name, const QStringList& lines) override;

 private:
  TSettings& FSettings;
};

// The synchronisation requests' error boxes shown at the desk.
class TMessagingNotifier final : public IModelNotifier {
 public:
  explicit TMessagingNotifier(IUserInterface& ui) : FUI(ui) {}
  void ShowMessage(const QString& text) override;
  void ShowWarning(const QString& text) override;
  void ShowError(const QString& text) override;

 private:
  IUserInterface& FUI;
};
