#include "links/mcinterfaceform.h"

#include "foundation/textcompare.h"
#include "links/jxmcbase.h"
#include "storage/settings.h"

TMCInterfaceForm::TMCInterfaceForm(TSettings& settings, TJXMCBase& link) : FSettings(settings), FLink(link) {}

void TMCInterfaceForm::Load() {
  Page = 0;
  Enabled = FSettings.GetSettingBool(QStringLiteral("MCEnabled"), false);
  Password = FSettings.GetSettingString(QStringLiteral("MCPassword"), QString());
}

QStringList TMCInterfaceForm::Log() const {
  return FSettings.GetSettingMemo(QStringLiteral("LiveTVLog"));
}

void TMCInterfaceForm::Close() {
  const QString password = TrimControl(Password);
  FSettings.SetSettingBool(QStringLiteral("MCEnabled"), Enabled);
  FSettings.SetSettingString(QStringLiteral("MCPassword"), password);
  FLink.SetPassword(password);
  FLink.SetEnabled(Enabled);
}
