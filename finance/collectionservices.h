#pragma once

#include <QString>
#include <cstdint>

class TSettings;

// What the collection dialogs ask of the person at the desk. The dialogs install one that
// shows boxes; tests install a scripted one.
class ICollectionPrompts {
 public:
  virtual ~ICollectionPrompts() = default;
  virtual void ShowError(const QString& text) = 0;
  virtual void ShowInformation(const QString& text) = 0;
  // True for Yes.
  virtual bool AskYesNo(const QString& text) = 0;
  // The name of a file to write, confirmed when it exists already; empty when cancelled.
  // The filter reads "Description|pattern"; the default extension has no dot and is added
  // to a name typed without one; the proposed name may be empty.
  virtual QString ChooseSaveFile(const QString& filter, const QString& defaultExtension,
                                 const QString& proposedName) = 0;
};

// The tournament's own settings that the collection dialogs keep between runs.
class ICollectionSettings {
 public:
  virtual ~ICollectionSettings() = default;
  virtual QString GetSettingString(const QString& name, const QString& defaultValue) = 0;
  virtual int32_t GetSettingInteger(const QString& name, int32_t defaultValue) = 0;
  virtual void SetSettingString(const QString& name, const QString& value) = 0;
  virtual void SetSettingInteger(const QString& name, int32_t value) = 0;
};

// The settings of the open tournament file.
class TFileCollectionSettings final : public ICollectionSettings {
 public:
  explicit TFileCollectionSettings(TSettings& settings) : FSettings(settings) {}
  QString GetSettingString(const QString& name, const QString& defaultValue) override;
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override;
  void SetSettingString(const QString& name, const QString& value) override;
  void SetSettingInteger(const QString& name, int32_t value) override;

 private:
  TSettings& FSettings;
};
