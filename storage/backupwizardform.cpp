#include "storage/backupwizardform.h"

#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/stringtable.h"
#include "foundation/textcompare.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "storage/backuprestore.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QDir>

namespace str::backupwizard {
inline constexpr TStringEntry File{0, "File"};
inline constexpr TStringEntry SelectBackupName{0, "Select the filename for the backup"};
inline constexpr TStringEntry Wait{0, "Wait"};
inline constexpr TStringEntry PleaseHoldOn{0, "Please hold on while your backup is created"};
inline constexpr TStringEntry NextCaption{0, "Next >"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry Finished{0, "Finished!"};
inline constexpr TStringEntry Error{0, "Error"};
inline constexpr TStringEntry BackupOf{0, "Backup of %1"};
inline constexpr TStringEntry Filter{0, "Tournament Backup (*.jxbackup)|*.jxbackup"};
inline constexpr TStringEntry NotAValidFilename{0, "This is not a valid filename"};
inline constexpr TStringEntry BackupFailed{
    0, "An error occurred during the backup.\r\nThe disk might be full or corrupt."};
}  // namespace str::backupwizard

TBackupWizardForm::TBackupWizardForm(TDM& dm, TConfiguration& configuration, IUserInterface& ui,
                                     const IClock& clock, const QString& tournamentName)
    : FDM(dm), FConfiguration(configuration), FUI(ui), FClock(clock), FTournamentName(tournamentName) {}

const std::vector<TWizardPage>& TBackupWizardForm::Pages() {
  using namespace str::backupwizard;
  static const std::vector<TWizardPage> pages = {
      {LoadStr(File), LoadStr(SelectBackupName), false, true, true, true, LoadStr(Finish)},
      {LoadStr(Wait), LoadStr(PleaseHoldOn), false, true, false, true, LoadStr(NextCaption)},
      {QString(), QString(), true, false, true, false, LoadStr(Close)},
  };
  return pages;
}

QString TBackupWizardForm::DefaultBackupName(const QString& backupFolder, const QString& tournamentName,
                                             TDateTime now) {
  QString folder = backupFolder;
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
    folder += QLatin1Char('/');
  return folder + LoadStr(str::backupwizard::BackupOf).arg(RemoveInvalidFileNameChars(tournamentName)) +
         QLatin1Char('-') + FormatDateTime(QStringLiteral("yyyymmdd-hhnn"), now) +
         QStringLiteral(".JXBackup");
}

void TBackupWizardForm::Load() {
  ShowPage(0);
  CurrentTournamentName = FConfiguration.Tournament1;
  CurrentTournamentFile = FConfiguration.TournamentFileName1;
  BackupFileBox = DefaultBackupName(FConfiguration.BackupFolder, FTournamentName, FClock.Now());
}

void TBackupWizardForm::ShowPage(int32_t page) {
  FPage = page;
  FShown = Pages().at(size_t(page));
  if (OnPageShown)
    OnPageShown();
}

void TBackupWizardForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::backupwizard::Filter);
  choice.Folder = FConfiguration.BackupFolder;
  choice.FileName = BackupFileBox;
  choice.DefaultSuffix = QStringLiteral("JXBackup");
  choice.ConfirmOverwrite = true;
  const QString chosen = FUI.ChooseSaveFile(choice);
  if (!chosen.isEmpty())
    BackupFileBox = chosen;
}

bool TBackupWizardForm::Next() {
  FocusBackupBox = false;
  if (FPage == 2)
    return true;
  if (FPage != 0)
    return false;
  BackupFileName = BackupFileBox;
  if (TrimControl(BackupFileName).isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::backupwizard::NotAValidFilename));
    FocusBackupBox = true;
    return false;
  }
  ShowPage(1);
  MakeBackup();
  ShowPage(2);
  return false;
}

void TBackupWizardForm::Back() {
  if (FPage == 1)
    ShowPage(0);
}

bool TBackupWizardForm::MakeBackup() {
  bool failed = false;
  {
    TBusyCursor busy(FUI);
    FUI.ProcessEvents();
    try {
      WriteBackup(FDM, BackupFileName);
    } catch (const Exception&) {
      // The wizard's own message says what matters; the cause is not shown.
      failed = true;
    }
  }
  ResultIsError = failed;
  ResultText = LoadStr(failed ? str::backupwizard::Error : str::backupwizard::Finished);
  if (failed) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::backupwizard::BackupFailed));
    return false;
  }
  FDM.Settings().SetSettingFloat(QStringLiteral("LastBackup"), FClock.Now());
  return true;
}
