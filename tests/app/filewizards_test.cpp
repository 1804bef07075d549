#include "app/dialogs/frmbackupwizard.h"
#include "app/dialogs/frmrestorewizard.h"
#include "app/dialogs/programdialogs.h"
#include "app/dialogs/sessionbackupservices.h"
#include "controls/helpwindow.h"
#include "controls/htmlhelp.h"
#include "storage/backupwizardform.h"
#include "storage/restorewizardform.h"
#include "tests/app/appfixture.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using FileWizardsTest = AppTest;

QString Text(QWidget& dialog, const char* name) {
  if (auto* label = dialog.findChild<QLabel*>(QLatin1String(name)))
    return label->text();
  if (auto* box = dialog.findChild<QLineEdit*>(QLatin1String(name)))
    return box->text();
  if (auto* button = dialog.findChild<QPushButton*>(QLatin1String(name)))
    return button->text();
  return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

void Click(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isEnabled()) << name;
  button->click();
}

void KeepScreen(QWidget& dialog, const QString& name) {
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR) + u'/' + name + QStringLiteral(".png"));
}

TEST_F(FileWizardsTest, BothWizardsWalkTheirPagesOffscreen) {
  const QString file = SmallFile(QStringLiteral("club.jx"));
  Session->OpenFile(file, false);
  ASSERT_TRUE(DM.Connected());
  QDir(FDir.path()).mkpath(QStringLiteral("backups"));
  QDir(FDir.path()).mkpath(QStringLiteral("restored"));
  Config.BackupFolder = Path(QStringLiteral("backups"));
  Config.TournamentFolder = Path(QStringLiteral("restored"));
  TFakeClock clock(46000.5);

  TBackupWizardForm backupForm(DM, Config, UI, clock, QStringLiteral("Club Open"));
  backupForm.Load();
  {
    TfrmBackupWizard wizard(backupForm, nullptr);
    wizard.show();
    EXPECT_EQ(Text(wizard, "lblPageTitle"), QStringLiteral("File"));
    EXPECT_EQ(Text(wizard, "lblPageSubtitle"), QStringLiteral("Select the filename for the backup"));
    EXPECT_EQ(Text(wizard, "btnNext"), QStringLiteral("Finish"));
    EXPECT_TRUE(Text(wizard, "edtBackupFile")
                    .endsWith(QStringLiteral("/Backup of Club Open-20251209-1200.JXBackup")));
    EXPECT_FALSE(wizard.findChild<QPushButton*>(QStringLiteral("btnBack"))->isEnabled());
    KeepScreen(wizard, QStringLiteral("backupwizard-file"));
    Click(wizard, "btnNext");
    EXPECT_EQ(Text(wizard, "lblResult"), QStringLiteral("Finished!"));
    EXPECT_EQ(Text(wizard, "btnNext"), QStringLiteral("Close"));
    EXPECT_FALSE(wizard.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible());
    KeepScreen(wizard, QStringLiteral("backupwizard-done"));
    Click(wizard, "btnNext");
    EXPECT_EQ(wizard.result(), int(QDialog::Accepted));
  }
  const QString backup = backupForm.BackupFileName;
  ASSERT_TRUE(QFileInfo::exists(backup));

  TSessionBackupServices services(*Session);
  TRestoreWizardForm restoreForm(DM, Config, UI, services);
  restoreForm.Load(backup);  // as a dropped file
  {
    TfrmRestoreWizard wizard(restoreForm, nullptr);
    wizard.show();
    EXPECT_EQ(Text(wizard, "edtBackupFile"), backup);
    EXPECT_EQ(Text(wizard, "lblPageSubtitle"), QStringLiteral("Select the backup file of your tournament"));
    Click(wizard, "btnNext");
    EXPECT_EQ(Text(wizard, "lblPageSubtitle"), QStringLiteral("Select the filename for this tournament"));
    EXPECT_EQ(Text(wizard, "edtTournamentFile"), Path(QStringLiteral("restored/club.jx")));
    EXPECT_EQ(Text(wizard, "btnNext"), QStringLiteral("Finish"));
    KeepScreen(wizard, QStringLiteral("restorewizard-file"));
    Click(wizard, "btnBack");
    EXPECT_EQ(Text(wizard, "lblPageTitle"), QStringLiteral("File"));
    EXPECT_EQ(Text(wizard, "btnNext"), QStringLiteral("Next >"));
    Click(wizard, "btnNext");
    Click(wizard, "btnNext");
    EXPECT_EQ(wizard.result(), int(QDialog::Accepted));
  }
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(DM.FileName(), QFileInfo(Path(QStringLiteral("restored/club.jx"))).absoluteFilePath());
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

// The Help button of each wizard the menu opens shows the wizard's own page of the help.
TEST_F(FileWizardsTest, TheHelpButtonShowsTheWizardsTopic) {
  Session->OpenFile(SmallFile(QStringLiteral("club.jx")), false);
  ASSERT_TRUE(DM.Connected());
  Config.BackupFolder = FDir.path();
  TProgramDialogs dialogs;
  dialogs.SetUserInterface(&UI);
  dialogs.SetSession(Session.get());
  QStringList pages;
  dialogs.RunDialog = [&pages](QDialog& wizard) {
    Click(wizard, "btnHelp");
    THelpWindow* help = HTMLHelp().Window();
    pages << (help ? help->CurrentPage() : QStringLiteral("<no help window>"));
    if (help)
      KeepScreen(*help, QStringLiteral("help-") + wizard.objectName());
    return int(QDialog::Rejected);
  };
  dialogs.ShowBackupWizard();
  dialogs.ShowRestoreWizard(QString());
  EXPECT_EQ(pages, (QStringList{QStringLiteral("backup.html"), QStringLiteral("restore.html")}));
  if (THelpWindow* help = HTMLHelp().Window())
    help->close();
}
}  // namespace
