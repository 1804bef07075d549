#pragma once

#include "foundation/datetime.h"
#include "foundation/wizardpage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class IUserInterface;
class TConfiguration;
class TDM;

// The backup wizard without its widgets: the chosen backup file, the page shown, and the backup
// itself. The open tournament stays open throughout; "LastBackup" is written only after a
// backup that succeeded.
class TBackupWizardForm {
 public:
  static constexpr int32_t HelpContext = 10200;
  static constexpr int32_t PageCount = 3;

  TBackupWizardForm(TDM& dm, TConfiguration& configuration, IUserInterface& ui, const IClock& clock,
                    const QString& tournamentName);

  // The page table.
  static const std::vector<TWizardPage>& Pages();
  // "<folder>/Backup of <name>-yyyymmdd-hhnn.JXBackup", the name without the characters a file
  // name cannot hold.
  static QString DefaultBackupName(const QString& backupFolder, const QString& tournamentName, TDateTime now);

  // Shows page 0 with the current tournament and the proposed backup name.
  void Load();
  void ShowPage(int32_t page);
  int32_t PageIndex() const { return FPage; }
  const TWizardPage& Page() const { return FShown; }
  // Told each time a page is shown, also in the middle of Next (the wait pages).
  std::function<void()> OnPageShown;

  // The save chooser in the backup folder; a chosen name goes into the box.
  void Browse();
  // Page 0: checks the name and makes the backup, ending on page 2. Page 2: true, the wizard
  // closes. A name that is not valid keeps page 0 and asks for the box's focus.
  bool Next();
  void Back();
  // The backup itself; false after the error was told.
  bool MakeBackup();

  QString CurrentTournamentName;
  QString CurrentTournamentFile;
  QString BackupFileBox;
  QString BackupFileName;
  QString ResultText;  // "Finished!", or "Error" in red after a failure
  bool ResultIsError = false;
  bool FocusBackupBox = false;

 private:
  TDM& FDM;
  TConfiguration& FConfiguration;
  IUserInterface& FUI;
  const IClock& FClock;
  QString FTournamentName;
  int32_t FPage = 0;
  TWizardPage FShown;
};

