#include "tests/app/appfixture.h"

#include "app/commands/resultfilecommands.h"
#include "app/dialogs/programdialogs.h"
#include "exchange/frmpressresults.h"
#include "foundation/datetime.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace {
class ResultFileCommandsTest : public AppTest {
 protected:
  void OpenClubOpen() {
    Session->OpenFile(SmallFile(QStringLiteral("club.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    ASSERT_NE(Tournament.TournamentInformation, nullptr);
    Tournament.TournamentInformation->TournamentName = QStringLiteral("Club: Open");
  }
};
}  // namespace

// Every result command asks for its file with the layout's filter and proposed name, and its
// writer fills the chosen file.
TEST_F(ResultFileCommandsTest, EachCommandWritesTheChosenFile) {
  OpenClubOpen();
  struct TCase {
    const char* Action;
    const char* ProposedName;
    const char* Suffix;
  } cases[] = {
      {"TournamentResultXLS", "Club Open", "XLSX"},
      {"TournamentBWFResults", "BWF Results Club Open", "XLSX"},
      {"TournamentFFBADResults", "FFBAD Resultats Club Open", "XML"},
      {"TournamentBadmintonFinlandResults", "Club Open", "XLSX"},
      {"TournamentBadmintonUSAResults", "Badminton USA Results Club Open", "XLSX"},
      {"TournamentSquashNLResults", "Club Open", "XLSX"},
      {"TournamentTAResults", "Club Open", "XLSX"},
      {"TournamentTennisFinlandResults", "Club Open", "XLSX"},
      {"TournamentUSTAResults", "Club Open", "XLSX"},
      {"TournamentLFSResults", "Club Open", "XLSX"},
      {"TournamentITTFResults", "ITTF Results Club Open", "XLSX"},
      {"TournamentDTBResult", "Club Open", "CSV"},
  };
  ASSERT_EQ(ResultFileCommands().size(), std::size(cases));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Action);
    const QString action = QString::fromLatin1(c.Action);
    const QString file = Path(action + u'.' + QString::fromLatin1(c.Suffix).toLower());
    UI.FileChoices.clear();
    UI.ExpectSaveFile(file);
    EXPECT_TRUE(Commands->Exists(action));
    EXPECT_TRUE(Commands->Execute(action)) << UI.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(UI.AllUsed());
    ASSERT_EQ(UI.FileChoices.size(), 1u);
    EXPECT_EQ(UI.FileChoices[0].FileName, QString::fromLatin1(c.ProposedName));
    EXPECT_EQ(UI.FileChoices[0].DefaultSuffix, QString::fromLatin1(c.Suffix));
    EXPECT_TRUE(UI.FileChoices[0].ConfirmOverwrite);
    EXPECT_GT(QFileInfo(file).size(), 0);
  }
}

TEST_F(ResultFileCommandsTest, CancellingTheChooserWritesNothing) {
  OpenClubOpen();
  UI.ExpectSaveFile(QString());
  EXPECT_TRUE(Commands->Execute(QStringLiteral("TournamentBWFResults")));
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(ResultFileCommandsTest, TheCommandsNeedAnOpenTournament) {
  Session->InitMenus();
  EXPECT_FALSE(Commands->Execute(QStringLiteral("TournamentResultXLS")));
  EXPECT_TRUE(UI.FileChoices.empty());
}

// The press results open through the dialog factory; without the dialog the command is absent.
TEST_F(ResultFileCommandsTest, PressResultsOpenTheirDialog) {
  OpenClubOpen();
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportExportPressResults")));
  Dialogs.Present.insert(TDialog::PressResults);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportExportPressResults")));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("PressResults")});
}

// The program's dialog writes the chosen day's file and keeps the choices in the file.
TEST_F(ResultFileCommandsTest, ThePressResultsDialogWritesTheDaysFile) {
  OpenClubOpen();
  TTournamentDay* day = Tournament.TournamentDays().Add();
  day->Date = EncodeDate(2099, 6, 1);
  TProgramDialogs dialogs;
  dialogs.SetUserInterface(&UI);
  dialogs.SetSession(Session.get());
  ASSERT_TRUE(dialogs.Has(TDialog::PressResults));
  const QString file = Path(QStringLiteral("press.txt"));
  UI.ExpectSaveFile(file);
  dialogs.RunDialog = [](QDialog& dialog) {
    auto& press = static_cast<TfrmPressResults&>(dialog);
    EXPECT_EQ(press.lvDay->count(), 1);
    EXPECT_EQ(press.lvDay->currentRow(), 0);
    press.cbName->setCurrentIndex(2);
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
    press.grab().save(QStringLiteral(JX_ARTIFACTS_DIR) + QStringLiteral("/press-results.png"));
    press.Button1->click();
    return press.result();
  };
  dialogs.ShowPressResults();
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_EQ(UI.FileChoices.at(0).FileName, QStringLiteral("Matches Club Open"));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().startsWith("Club: Open\r\n"));
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("PressResultsName"), 0), 2);
}
