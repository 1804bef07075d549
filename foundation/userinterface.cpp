#include "foundation/userinterface.h"

void IUserInterface::BeginBusy() {
  if (FBusyDepth++ == 0)
    SetBusyCursor(true);
}

void IUserInterface::EndBusy() {
  if (FBusyDepth == 0)
    return;
  if (--FBusyDepth == 0)
    SetBusyCursor(false);
}

void IUserInterface::ResetBusy() {
  FBusyDepth = 0;
  SetBusyCursor(false);
}

void IUserInterface::ShowProgressForm(const QString& caption) {
  if (FProgressFormShown)
    return;
  FProgressFormShown = true;
  OpenProgressForm(caption);
  BeginBusy();
}

void IUserInterface::SetProgressFormPosition(int32_t value) {
  if (FProgressFormShown)
    MoveProgressForm(value);
}

void IUserInterface::CloseProgressForm() {
  if (FProgressFormShown) {
    FProgressFormShown = false;
    FreeProgressForm();
  }
  // The normal cursor in every case, as the window's own close does.
  ResetBusy();
}
