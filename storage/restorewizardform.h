#pragma once

#include "storage/backupwizardform.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IBackupServices;
class IUserInterface;
class TConfiguration;
class TDM;

// The restore wizard without its widgets: the backup to restore, its test, the proposed
// tournament file and the restore itself, which changes nothing in place until the restored
// file has proved to be a tournament file.
class TRestoreWizardForm {
 public:
  static constexpr int32_t HelpContext = 10300;
  static constexpr int32_t PageCount = 4;

  TRestoreWizardForm(TDM& dm, TConfiguration& configuration, IUserInterface& ui, IBackupServices& services);

  static const std::vector<TWizardPage>& Pages();

  // Page 0 with empty boxes, or with a dropped backup file already entered.
  void Load(const QString& droppedBackupFile = QString());
  // Showing page 2 also proposes the tournament file's name.
  void ShowPage(int32_t page);
  int32_t PageIndex() const { return FPage; }
  const TWizardPage& Page() const { return FShown; }
  // Told each time a page is shown, also in the middle of Next (the wait pages).
  std::function<void()> OnPageShown;

  void BrowseBackup();
  void BrowseTournament();
  // True when the wizard closes.
  bool Next();
  void Back();

  // Shows page 2 when the backup passes, else tells why and shows page 0.
  bool TestBackup();
  void ProposeTournamentFileName();
  // Tells a failure; the wizard closes either way.
  bool RestoreBackup();

  QString BackupFileBox;
  QString TournamentFileBox;
  QString TournamentFileName;
  bool FocusBackupBox = false;

 private:
  TDM& FDM;
  TConfiguration& FConfiguration;
  IUserInterface& FUI;
  IBackupServices& FServices;
  int32_t FPage = 0;
  TWizardPage FShown;
};
