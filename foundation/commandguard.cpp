#include "foundation/commandguard.h"

#include "foundation/exceptions.h"
#include "foundation/userinterface.h"

#include <exception>

bool RunGuarded(IUserInterface& ui, const std::function<void()>& command) {
  QString message;
  try {
    command();
    return true;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = LoadStr(str::guard::UnknownError);
  }
  // Restored before the message, so the box is not shown under an hourglass or behind the
  // busy window of the failed command.
  ui.CloseProgressForm();
  ui.ResetBusy();
  if (message.isEmpty())
    message = LoadStr(str::guard::UnknownError);
  // The message itself must not throw out of a slot either.
  try {
    ui.ShowMessage(TMessageKind::Error, message);
  } catch (...) {
  }
  return false;
}
