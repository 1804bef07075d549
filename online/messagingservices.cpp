#include "online/messagingservices.h"

#include "foundation/userinterface.h"
#include "storage/settings.h"

QString TFileMessageSettings::GetString(const QString& name, const QString& defaultValue) {
  return FSettings.GetSettingString(name, defaultValue);
}
void TFileMessageSettings::SetString(const QString& name, const QString& value) {
  FSettings.SetSettingString(name, value);
}
int32_t TFileMessageSettings::GetInteger(const QString& name, int32_t defaultValue) {
  return FSettings.GetSettingInteger(name, defaultValue);
}
void TFileMessageSettings::SetInteger(const QString& name, int32_t value) {
  FSettings.SetSettingInteger(name, value);
}
bool TFileMessageSettings::GetBool(const QString& name, bool defaultValue) {
  return FSettings.GetSettingBool(name, defaultValue);
}
void TFileMessageSettings::SetBool(const QString& name, bool value) {
  FSettings.SetSettingBool(name, value);
}
QStringList TFileMessageSettings::GetMemo(const QString& name) {
  return FSettings.GetSettingMemo(name);
}
void TFileMessageSettings::SetMemo(const QString& name, const QStringList& lines) {
  FSettings.SetSettingMemo(name, lines);
}

void TMessagingNotifier::ShowMessage(const QString& text) {
  FUI.ShowMessage(TMessageKind::Information, text);
}
void TMessagingNotifier::ShowWarning(const QString& text) {
  FUI.ShowMessage(TMessageKind::Warning, text);
}
void TMessagingNotifier::ShowError(const QString& text) {
  FUI.ShowMessage(TMessageKind::Error, text);
}
