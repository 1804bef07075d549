#include "storage/restorewizardform.h"

#include "foundation/configuration.h"
#include "foundation/stringtable.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "storage/backuprestore.h"

#include <QDir>
#include <QFileInfo>

namespace str::restorewizard {
inline constexpr TStringEntry File{0, "File"};
inline constexpr TStringEntry SelectBackup{0, "Select the backup file of your tournament"};
inline constexpr TStringEntry Testing{0, "Testing"};
inline constexpr TStringEntry PleaseWait{0, "Please wait while your backup is tested"};
inline constexpr TStringEntry SelectTournament{0, "Select the filename for this tournament"};
inline constexpr TStringEntry NextCaption{0, "Next >"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry BackupFilter{0, "Tournament Backup (*.jxbackup)|*.jxbackup"};
inline constexpr TStringEntry TournamentFilter{0, "Tournaments (*.jx)|*.jx"};
inline constexpr TStringEntry RestoreTournament{0, "Restore Tournament"};
inline constexpr TStringEntry NotAValidFilename{0, "This is not a valid filename"};
inline constexpr TStringEntry AlreadyExists{0, "%1 already exists.\r\nDo you want to replace it?"};
inline constexpr TStringEntry NotAValidBackup{
    0, "This file cannot does not contain a valid backup. The tournament will not be restored."};
inline constexpr TStringEntry NotATournamentBackup{0, "This is not a valid tournament backup."};
}  // namespace str::restorewizard

TRestoreWizardForm::TRestoreWizardForm(TDM& dm, TConfiguration& configuration, IUserInterface& ui,
                                       IBackupServices& services)
    : FDM(dm), FConfiguration(configuration), FUI(ui), FServices(services) {}

const std::vector<TWizardPage>& TRestoreWizardForm::Pages() {
  using namespace str::restorewizard;
  static const std::vector<TWizardPage> pages = {
      {LoadStr(File), LoadStr(SelectBackup), false, true, true, true, LoadStr(NextCaption)},
      {LoadStr(Testing), LoadStr(PleaseWait), false, true, false, true, LoadStr(NextCaption)},
      {LoadStr(File), LoadStr(SelectTournament), true, true, true, true, LoadStr(Finish)},
      {LoadStr(File), LoadStr(SelectTournament), false, true, false, true, LoadStr(Close)},
  };
  return pages;
}

void TRestoreWizardForm::Load(const QString& droppedBackupFile) {
  BackupFileBox = droppedBackupFile;
  TournamentFileName = droppedBackupFile;
  TournamentFileBox.clear();
  ShowPage(0);
}

void TRestoreWizardForm::ShowPage(int32_t page) {
  FPage = page;
  FShown = Pages().at(size_t(page));
  if (page == 2)
    ProposeTournamentFileName();
  if (OnPageShown)
    OnPageShown();
}

void TRestoreWizardForm::BrowseBackup() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::restorewizard::BackupFilter);
  choice.Folder = FConfiguration.BackupFolder;
  choice.DefaultSuffix = QStringLiteral("JXBackup");
  const QString chosen = FUI.ChooseOpenFile(choice);
  if (!chosen.isEmpty())
    BackupFileBox = chosen;
}

void TRestoreWizardForm::BrowseTournament() {
  TFileChoice choice;
  choice.Title = LoadStr(str::restorewizard::RestoreTournament);
  choice.Filter = LoadStr(str::restorewizard::TournamentFilter);
  choice.Folder = FConfiguration.TournamentFolder;
  choice.FileName = QFileInfo(TournamentFileName).fileName();
  choice.DefaultSuffix = QStringLiteral("JX");
  // The wizard asks itself before it replaces a file.
  choice.ConfirmOverwrite = false;
  const QString chosen = FUI.ChooseSaveFile(choice);
  if (!chosen.isEmpty()) {
    TournamentFileBox = chosen;
    TournamentFileName = chosen;
  }
}

bool TRestoreWizardForm::Next() {
  using namespace str::restorewizard;
  FocusBackupBox = false;
  switch (FPage) {
    case 0:
      if (!TrimControl(BackupFileBox).isEmpty() && QFileInfo(BackupFileBox).isFile()) {
        ShowPage(1);
        FUI.ProcessEvents();
        TestBackup();
      } else {
        FUI.ShowMessage(TMessageKind::Error, LoadStr(NotAValidFilename));
        FocusBackupBox = true;
      }
      return false;
    case 1:
      ShowPage(2);
      return false;
    case 2:
      if (TrimControl(TournamentFileBox).isEmpty()) {
        FUI.ShowMessage(TMessageKind::Error, LoadStr(NotAValidFilename));
        return false;
      }
      if (QFileInfo::exists(TournamentFileBox) &&
          !FUI.AskYesNo(TMessageKind::Warning,
                        LoadStr(AlreadyExists).arg(QDir::toNativeSeparators(TournamentFileBox))))
        return false;
      TournamentFileName = TournamentFileBox;
      ShowPage(3);
      RestoreBackup();
      return true;
    default:
      return true;
  }
}

void TRestoreWizardForm::Back() {
  if (FPage == 1 || FPage == 2)
    ShowPage(0);
  else if (FPage == 3)
    ShowPage(1);
}

bool TRestoreWizardForm::TestBackup() {
  bool passed = false;
  {
    TBusyCursor busy(FUI);
    passed = TestBackupFile(BackupFileBox);
  }
  if (!passed) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::restorewizard::NotAValidBackup));
    ShowPage(0);
    return false;
  }
  ShowPage(2);
  return true;
}

void TRestoreWizardForm::ProposeTournamentFileName() {
  const QString member = BackupMemberName(BackupFileBox);
  if (member.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::restorewizard::NotATournamentBackup));
    return;
  }
  const QString folder = FConfiguration.TournamentFolder;
  if (folder.isEmpty()) {
    TournamentFileName.clear();
  } else {
    const bool separated = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    TournamentFileName = folder + (separated ? QString() : QStringLiteral("/")) + member;
  }
  TournamentFileBox = TournamentFileName;
}

bool TRestoreWizardForm::RestoreBackup() {
  try {
    TBusyCursor busy(FUI);
    RestoreBackupFile(FDM, FServices, BackupFileBox, TournamentFileName);
    return true;
  } catch (const ETargetInUse& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
  } catch (const Exception&) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::restorewizard::NotATournamentBackup));
  }
  return false;
}
