#include "app/dialogs/sessionbackupservices.h"

#include "app/session/mainsession.h"
#include "storage/dm.h"

void TSessionBackupServices::CloseTournament() {
  FSession.CloseTournament();
}

bool TSessionBackupServices::OpenFile(const QString& fileName) {
  try {
    FSession.OpenFile(fileName, false);
  } catch (const Exception&) {
    // The opening closed the window's file again; the restore puts the previous one back.
    return false;
  }
  return FSession.DM().Connected();
}
