#include "app/session/uinotifier.h"

#include "foundation/userinterface.h"

void TUserInterfaceNotifier::ShowMessage(const QString& text) {
  FUI.ShowMessage(TMessageKind::Information, text);
}

void TUserInterfaceNotifier::ShowWarning(const QString& text) {
  FUI.ShowMessage(TMessageKind::Warning, text);
}

void TUserInterfaceNotifier::ShowError(const QString& text) {
  FUI.ShowMessage(TMessageKind::Error, text);
}
