#include "tests/app/appfixture.h"

#include "app/commands/compact.h"
#include "foundation/exceptions.h"
#include "storage/databaseerror.h"

namespace {
class FileCommandsTest : public AppTest {
 protected:
  // Every command the print dispatch runs, by action name.
  QStringList Printed;
  void RecordPrints() {
    for (const char* name :
         {"ReportTournamentOverview", "ReportPlayers", "ReportDrawList", "ReportQORList", "ReportEntries",
          "ReportDraws", "ReportMatches", "ReportNotes", "OOPPrint", "ReportPrizeMoney"})
      Commands->Register(QString::fromLatin1(name), [this, name] { Printed << QString::fromLatin1(name); });
  }
};
}  // namespace

TEST_F(FileCommandsTest, OpenAndTheRecentFiles) {
  const QString first = SmallFile(QStringLiteral("first.jx"));
  const QString second = SmallFile(QStringLiteral("second.jx"));
  Config.TournamentFolder = FDir.path();
  UI.ExpectOpenFile(first);
  Commands->Execute(QStringLiteral("TournamentOpen"));
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(UI.FileChoices.back().Folder, FDir.path());
  EXPECT_EQ(UI.FileChoices.back().Filter, QStringLiteral("Tournaments (*.jx)|*.jx"));
  UI.ExpectOpenFile(QString());  // Cancel: nothing happens
  Commands->Execute(QStringLiteral("TournamentOpen"));
  EXPECT_TRUE(Session->IsOpen());
  Session->OpenFile(second, false);
  EXPECT_EQ(Config.TournamentFileName1, QFileInfo(second).absoluteFilePath());
  EXPECT_EQ(Config.TournamentFileName2, QFileInfo(first).absoluteFilePath());
  Commands->Execute(QStringLiteral("TournamentClose"));
  EXPECT_FALSE(Session->IsOpen());
  // Recent file 2 deleted on disk: nothing happens; recent file 1 still opens.
  QFile::remove(first);
  Commands->Execute(QStringLiteral("TournamentOpenLast2"));
  EXPECT_FALSE(Session->IsOpen());
  EXPECT_TRUE(UI.Messages.isEmpty());
  Commands->Execute(QStringLiteral("TournamentOpenLast1"));
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(DM.FileName(), QFileInfo(second).absoluteFilePath());
}

TEST_F(FileCommandsTest, ThePrintCommandFollowsThePage) {
  struct TCase {
    const char* Name;
    int Edition;
    int Page;
    int OverviewSub, RosterSub;
    QStringList Printed;
  };
  const TCase cases[] = {
      {"overview statistics", edJX, 1, 2, 0, {"ReportTournamentOverview"}},
      {"overview schedule", edJX, 1, 3, 0, {}},
      {"overview log", edJX, 1, 4, 0, {}},
      {"players", edJX, 2, 0, 0, {"ReportPlayers"}},
      {"roster entries", edJX, 3, 0, 0, {"ReportEntries"}},
      {"roster entries, federation", edRERUD, 3, 0, 0, {"ReportQORList"}},
      {"roster draws", edJX, 3, 0, 1, {"ReportDrawList"}},
      {"draws", edJX, 4, 0, 0, {"ReportDraws"}},
      {"matches", edJX, 5, 0, 0, {"ReportMatches"}},
      {"notes", edJX, 6, 0, 0, {"ReportNotes"}},
      {"messages", edJX, 7, 0, 0, {}},
      {"order of play", edJX, 8, 0, 0, {"OOPPrint"}},
      {"prize money", edJX, 9, 0, 0, {"ReportPrizeMoney"}},
  };
  RecordPrints();
  Session->OpenFile(SmallFile(QStringLiteral("print.jx")), false);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FContext->Edition = c.Edition;
    Session->ShowPage(c.Page);
    View.OverviewSub = c.OverviewSub;
    View.RosterSub = c.RosterSub;
    Printed.clear();
    Commands->Files().TournamentPrint();
    EXPECT_EQ(Printed, c.Printed);
  }
}

TEST_F(FileCommandsTest, SaveAsRefusesDownloadedTournaments) {
  struct TCase {
    const char* Name;
    int Organization;
    std::function<void(TSettings&)> Store;
    QString Message;
  };
  const TCase cases[] = {
      {"made through the web service", 17,
       [](TSettings& s) { s.SetSettingString(QStringLiteral("LTASiebelID"), QStringLiteral("S-1")); },
       QStringLiteral(
           "Information: This tournament has been created using the webservice. You cannot save this as "
           "a new tournament.")},
      {"downloaded from the federation", 104,
       [](TSettings& s) { s.SetSettingBool(QStringLiteral("KNLTBDownload"), true); },
       QStringLiteral(
           "Information: Dit toernooi is gedownload van de KNLTB. U kunt dit toernooi niet opslaan als "
           "nieuw toernooi.")},
  };
  Dialogs.Present.insert(TDialog::SaveAsNewTournament);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString file = EmptyFile(QStringLiteral("saveas%1.jx").arg(c.Organization));
    StoreSettings(file, c.Store);
    Tournament.SetOrganization(c.Organization);
    Session->OpenFile(file, false);
    UI.Messages.clear();
    Commands->Execute(QStringLiteral("TournamentSaveAs"));
    EXPECT_EQ(UI.Messages, QStringList{c.Message});
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
  }
  // Another organization is asked, and Cancel stops.
  Tournament.SetOrganization(5);
  UI.ExpectOkCancel(QStringLiteral("You will now save this tournament into a new file"), false);
  Commands->Execute(QStringLiteral("TournamentSaveAs"));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Dialogs.Present.insert(TDialog::TournamentProperties);
  UI.ExpectOkCancel(QStringLiteral("You will now save this tournament into a new file"), true);
  Commands->Execute(QStringLiteral("TournamentSaveAs"));
  EXPECT_EQ(Dialogs.Shown, (QStringList{"SaveAs", "TournamentProperties 0"}));
}

TEST_F(FileCommandsTest, TheRefreshAfterPropertiesAndOptionsFollowsThePage) {
  struct TCase {
    const char* Name;
    int Edition;
    int Page;
    QStringList AfterProperties;
    QStringList AfterOptions;
  };
  const TCase cases[] = {
      {"overview",
       edJX,
       1,
       {"Refresh BuildOverviewPage", "Refresh OverviewSubPage"},
       {"Refresh BuildOverviewPage"}},
      {"overview, federation", edRUREDI, 1, {"Refresh BuildOverviewPage"}, {"Refresh BuildOverviewPage"}},
      {"roster", edJX, 3, {"Refresh ShowRoster", "Refresh ShowEntries"}, {}},
      {"draws", edJX, 4, {"Refresh RepaintDraws"}, {"Refresh RepaintDraws"}},
      {"draws, federation", edRUREDI, 4, {"Refresh ShowDraws"}, {"Refresh RepaintDraws"}},
      {"matches", edJX, 5, {"Refresh RepaintFirstMatchList"}, {"Refresh RepaintMatchLists"}},
      {"order of play, federation", edRUREDI, 8, {"Refresh FillOOPDrawFilter"}, {}},
      {"order of play", edJX, 8, {}, {}},
  };
  Dialogs.Present = {TDialog::TournamentProperties, TDialog::Options};
  const QString file = SmallFile(QStringLiteral("refresh.jx"));
  StoreSettings(file, [](TSettings& s) { s.SetSettingBool(QStringLiteral("UseOOP"), true); });
  Session->OpenFile(file, false);
  // The configuration's name formats are the model's from here on: no player is formed again.
  Commands->Files().ApplyConfiguration();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FContext->Edition = c.Edition;
    Session->ShowPage(c.Page);
    View.Calls.clear();
    Commands->Files().ShowTournamentProperties(TPropertiesPage::Info);
    QStringList calls = View.Calls;
    // What follows the courts is the page's own refresh.
    calls = calls.mid(calls.lastIndexOf(QStringLiteral("Refresh ShowCourts")) + 1);
    EXPECT_EQ(calls, c.AfterProperties);
    View.Calls.clear();
    Commands->Files().ShowOptions(0);
    EXPECT_EQ(View.CallsStartingWith(QStringLiteral("Refresh")), c.AfterOptions);
  }
}

TEST_F(FileCommandsTest, ApplyConfigurationFoldersAndNameFormats) {
  Config.TournamentFolder = Path(QStringLiteral("deleted"));
  Config.BackupFolder = QString();
  Commands->Files().ApplyConfiguration();
  EXPECT_TRUE(Config.TournamentFolder.endsWith(QStringLiteral("Tournaments")));
  EXPECT_TRUE(QFileInfo(Config.TournamentFolder).isDir());
  EXPECT_EQ(Config.BackupFolder, Config.TournamentFolder);
  EXPECT_EQ(Tournament.PictureDir, Program().ProgramFolder + QStringLiteral("pictures") + QDir::separator());

  Session->OpenFile(SmallFile(QStringLiteral("names.jx")), false);
  // Only the display order changed: no player is formed again.
  UI.ProgressCaptions.clear();
  Config.NaamDisplay = 3;
  Commands->Files().ApplyConfiguration();
  EXPECT_EQ(Tournament.PlayerNameFormat, 3);
  EXPECT_TRUE(UI.ProgressCaptions.isEmpty());
  // A new last-name format forms and saves every player, with the busy window.
  Config.LastNameFormat = Tournament.LastNameFormat + 1;
  View.Calls.clear();
  Commands->Files().ApplyConfiguration();
  EXPECT_EQ(Tournament.LastNameFormat, Config.LastNameFormat);
  EXPECT_EQ(UI.ProgressCaptions.size(), 1);
  EXPECT_FALSE(UI.ProgressFormShown());
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("Refresh LoadPlayers")));
}

TEST_F(FileCommandsTest, CommandsWhoseDialogIsAbsentDoNotExist) {
  EXPECT_FALSE(Commands->Exists(QStringLiteral("TournamentBackup")));
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportPlayers")));
  EXPECT_TRUE(Commands->Exists(QStringLiteral("TournamentNew")));
  Dialogs.Present.insert(TDialog::BackupWizard);
  EXPECT_TRUE(Commands->Exists(QStringLiteral("TournamentBackup")));
  EXPECT_FALSE(Commands->Execute(QStringLiteral("ReportPlayers")));
  const QStringList absent = Commands->AbsentCommands();
  EXPECT_TRUE(absent.contains(QStringLiteral("ReportPlayers")));
  EXPECT_FALSE(absent.contains(QStringLiteral("TournamentOpen")));
  // The window shows them disabled whatever the rules say.
  Session->InitMenus();
  EXPECT_FALSE(View.Menus.Enabled(QStringLiteral("TournamentRestore")));
  EXPECT_TRUE(View.Menus.Enabled(QStringLiteral("TournamentNew")));
  EXPECT_TRUE(Session->Menus().Enabled(QStringLiteral("TournamentRestore")));
}

// A handler that throws shows its message; the program goes on and the next command runs.
TEST_F(FileCommandsTest, AThrowingHandlerShowsItsMessageAndTheProgramGoesOn) {
  Commands->Register(QStringLiteral("ReportPlayers"), [this] {
    UI.BeginBusy();
    throw Exception(QStringLiteral("The printer is out of paper."));
  });
  Session->OpenFile(SmallFile(QStringLiteral("throws.jx")), false);
  EXPECT_FALSE(Commands->Execute(QStringLiteral("ReportPlayers")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: The printer is out of paper.")});
  EXPECT_FALSE(UI.BusyCursorShown);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("TournamentClose")));
  EXPECT_FALSE(Session->IsOpen());
}

TEST_F(FileCommandsTest, KeysRunTheirCommands) {
  Session->OpenFile(SmallFile(QStringLiteral("keys.jx")), false);
  const auto all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_M, all));
  EXPECT_TRUE(View.Menus.Visible(QStringLiteral("PlayersEmailDB")));
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_L, all));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("ShowLogSheet")));
  EXPECT_TRUE(View.Menus.Visible(QStringLiteral("TabLog")));
  Session->ShowPage(pgDraws);
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_PageDown, Qt::ControlModifier));
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("StepSheet 4 1")));
  EXPECT_FALSE(Commands->HandleKey(Qt::Key_P, all));  // court planning is off
  // Clearing all courts asks first; No changes nothing.
  UI.ExpectYesNo(QStringLiteral("clear all courts"), false);
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_X, all));
  EXPECT_TRUE(UI.AllUsed());
  // The forced open asks for a file; Cancel does nothing.
  UI.ExpectOpenFile(QString());
  EXPECT_TRUE(Commands->HandleKey(Qt::Key_O, all));
  EXPECT_TRUE(Session->IsOpen());
}

TEST_F(FileCommandsTest, TheEventTreeWidthIsClampedAndStored) {
  Session->OpenFile(SmallFile(QStringLiteral("width.jx")), false);
  const std::pair<int, int> rows[] = {{50, 100}, {400, 300}, {180, 180}};
  for (const auto& [width, stored] : rows) {
    Session->SetEventTreeWidth(width);
    EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("EventWidth"), 0), stored);
    EXPECT_EQ(View.Calls.last(), QStringLiteral("EventWidth %1").arg(stored));
  }
}

// Turning the order of play off by opening a file without it, while page 8 is shown, falls
// back to page 1.
TEST_F(FileCommandsTest, ThePageOfTheOrderOfPlayFallsBackToTheOverview) {
  const QString withOOP = SmallFile(QStringLiteral("oop.jx"));
  StoreSettings(withOOP, [](TSettings& s) { s.SetSettingBool(QStringLiteral("UseOOP"), true); });
  Session->OpenFile(withOOP, false);
  Session->ShowPage(pgOrderOfPlay);
  EXPECT_EQ(Session->ActivePage(), pgOrderOfPlay);
  Session->CloseTournament();
  Session->ShowPage(pgOrderOfPlay);
  Session->OpenFile(SmallFile(QStringLiteral("nooop.jx")), false);
  EXPECT_EQ(Session->ActivePage(), pgOverview);
}

TEST_F(FileCommandsTest, CompactingReplacesTheFileOnlyWhenTheCopyIsComplete) {
  const QString file = SmallFile(QStringLiteral("compact.jx"));
  CompactTournamentFile(file);
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
  Session->OpenFile(file, false);
  EXPECT_EQ(Tournament.Events().Count(), 2);
  Session->CloseTournament();
  // A failed rename leaves the original readable and takes the copy away.
  EXPECT_THROW(CompactTournamentFile(file, [](const QString&, const QString&) { return false; }),
               EDatabaseError);
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
  Session->OpenFile(file, false);
  EXPECT_EQ(Tournament.Events().Count(), 2);
  Session->CloseTournament();
  // A file that is no database is not compacted and stays as it was.
  const QString text = Path(QStringLiteral("text.jx"));
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a database");
  f.close();
  EXPECT_THROW(CompactTournamentFile(text), EDatabaseError);
  QFile again(text);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), QByteArray("not a database"));
}
