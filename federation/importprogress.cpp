#include "federation/importprogress.h"

#include "foundation/formprogress.h"
#include "foundation/userinterface.h"

bool TImportProgress::Step(int32_t index, int32_t maximum, bool show) {
  if (!FProgress)
    return false;
  if (show) {
    FProgress->UpdateProgress(index, maximum);
    FUI.ProcessEvents();
  }
  return FProgress->Cancelled();
}

bool TImportProgress::Cancelled() const {
  return FProgress && FProgress->Cancelled();
}

void TImportProgress::CompleteTask(int32_t status) {
  if (FProgress && !FProgress->Cancelled())
    FProgress->CompleteTask(status);
}

void TImportProgress::Fail(const QString& message) {
  if (FProgress) {
    FProgress->AddError(message);
    CompleteTask(tsTaskFailed);
  }
  FUI.ShowMessage(TMessageKind::Error, message);
}
