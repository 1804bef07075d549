#pragma once

#include "storage/backuprestore.h"

class TMainSession;

// The restore closes and opens tournaments through the main window's own commands.
class TSessionBackupServices final : public IBackupServices {
 public:
  explicit TSessionBackupServices(TMainSession& session) : FSession(session) {}
  void CloseTournament() override;
  bool OpenFile(const QString& fileName) override;

 private:
  TMainSession& FSession;
};
