#include "tests/app/realdesk.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/session/pages.h"
#include "foundation/excelimport.h"
#include "model/events/event.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "people/frmimport.h"
#include "people/frmimportclubs.h"
#include "storage/dm.h"
#include "storage/playerdatabase.h"
#include "tests/support/files/playerdatabaserows.h"
#include "tests/support/textworkbook.h"
#include "tests/app/overviewviewer.h"
#include "tests/support/localepin.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

namespace {

class ImportDeskTest : public TRealDeskTest {
 protected:
  QString Workbook(const QString& name, const std::vector<QStringList>& rows) {
    const QString file = Path(name);
    WriteTextWorkbook(file, rows);
    return file;
  }
  // Browses to the file and clicks Next until the wizard closes; Yes at the question.
  static int ClickThrough(QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnBrowse"))->click();
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
    for (int i = 0; i < 8 && dialog.result() != QDialog::Accepted && next->isEnabled(); ++i)
      next->click();
    return dialog.result();
  }
};

TEST_F(ImportDeskTest, TheWindowsImportAndClubCommands) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("imports.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  for (const char* name : {"PlayersImport", "PlayerImportClub", "PlayersClearDatabase", "PlayerExportClub",
                           "PlayersImportEntries", "PlayerDatabaseDownload"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;
  TPlayerDatabase& db = Real.PlayerDatabase();

  // Import To Player Database.
  UI.ExpectOpenFile(Workbook(QStringLiteral("players.xlsx"), {{"Member ID", "Name"}, {"IM-1", "Imported"}}));
  UI.ExpectYesNo(QStringLiteral("import the players"), true);
  Answer = ClickThrough;
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersImport")));
  EXPECT_EQ(Opened, QStringList{"Import To Player Database"});
  ASSERT_TRUE(db.FindMemberID(QStringLiteral("IM-1")).has_value());

  // Clear Player Database: No keeps the rows, Yes clears them.
  UI.ExpectYesNo(QStringLiteral("clear the player database"), false);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersClearDatabase")));
  EXPECT_EQ(db.Count(), 1);
  UI.ExpectYesNo(QStringLiteral("clear the player database"), true);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersClearDatabase")));
  EXPECT_EQ(db.Count(), 0);

  // Import Clubs, then Export Clubs reads the new club back.
  TTournament& t = program.Tournament();
  UI.ExpectOpenFile(Workbook(QStringLiteral("clubs.xlsx"), {{"Club ID", "Club"}, {"CL-9", "Imported Club"}}));
  UI.ExpectYesNo(QStringLiteral("import the clubs"), true);
  Opened.clear();
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayerImportClub")));
  EXPECT_EQ(Opened, QStringList{"Import"});
  ASSERT_NE(t.Clubs().FindClubID(QStringLiteral("CL-9")), nullptr);

  const QString exported = Path(QStringLiteral("clubs-out.xlsx"));
  UI.ExpectSaveFile(exported);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayerExportClub")));
  EXPECT_TRUE(UI.FileChoices.back().FileName.startsWith(QStringLiteral("Clubs ")));
  TExcelImport reader(UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
  ASSERT_TRUE(reader.OpenFile(exported));
  const int32_t last = reader.Sheet()->LastRow();
  EXPECT_EQ(last, t.Clubs().Count());
  EXPECT_EQ(reader.CellAsString(reader.Sheet(), 0, last), QStringLiteral("CL-9"));
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ImportDeskTest, ImportEntriesFromTheWindow) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("entries.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TTournament& t = program.Tournament();
  TEvent* event = t.Events()[0];
  UI.ExpectOpenFile(Workbook(QStringLiteral("entries.xlsx"), {{"Member ID", "Name", "Firstname", "Event"},
                                                              {"EN-1", "Entered", "Eve", event->Name}}));
  Answer = ClickThrough;
  program.Session().ShowPage(pgOverview);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersImportEntries")));
  EXPECT_EQ(Opened, QStringList{"Import Entries"});
  TOverviewBrowser* overview = OverviewViewer(program.Window());
  ASSERT_NE(overview, nullptr);
  // The overview on show counts the imported player at once.
  EXPECT_EQ(ShownPicture(*overview, QStringLiteral("stat:players")),
            OverviewTile(QStringLiteral("Players"), t.Players().Count()));
  TPlayer* eve = t.Players().ItemByMemberID(QStringLiteral("EN-1"));
  ASSERT_NE(eve, nullptr);
  ASSERT_EQ(eve->Entries().Count(), 1);
  EXPECT_EQ(eve->Entries()[0]->Event(), event);
  // Written: the file read again holds the player and the entry.
  const QString file = program.Session().DM().FileName();
  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TPlayer* reread = program.Tournament().Players().ItemByMemberID(QStringLiteral("EN-1"));
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->Entries().Count(), 1);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ImportDeskTest, TheDanishFileFromTheWindow) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("danish.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  const QString danish = Path(QStringLiteral("dk.xml"));
  {
    QFile out(danish);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(
        "<tournamentresults><tournament tournamentname=\"Aarhus Open\"><tournamentclasses>"
        "<class><event Gender=\"Women\" EventName=\"WS Danish\"><players>"
        "<p MemberID=\"DK-1\" Lastname=\"Dansk\" Gender=\"F\"/></players></event></class>"
        "</tournamentclasses></tournament></tournamentresults>");
  }
  UI.ExpectOpenFile(danish);
  UI.ExpectYesNo(QStringLiteral("will now be imported"), true);
  program.Session().ShowPage(pgOverview);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("ImportBadmintonDenmark")));
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Aarhus Open"));
  // The overview on show names the imported tournament and counts its player.
  TOverviewBrowser* overview = OverviewViewer(program.Window());
  EXPECT_TRUE(overview->toPlainText().startsWith(QStringLiteral("Aarhus Open\n"))) << Std(overview->toPlainText());
  EXPECT_EQ(ShownPicture(*overview, QStringLiteral("stat:players")),
            OverviewTile(QStringLiteral("Players"), program.Tournament().Players().Count()));
  const QString file = program.Session().DM().FileName();
  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TPlayer* dansk = program.Tournament().Players().ItemByMemberID(QStringLiteral("DK-1"));
  ASSERT_NE(dansk, nullptr);
  EXPECT_EQ(dansk->Entries().Count(), 1);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ImportDeskTest, TheFixturesWindow) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("fixtures.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  ASSERT_TRUE(program.Commands().Exists(QStringLiteral("DrawFixtures")));
  Answer = [](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    return dialog.result();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawFixtures")));
  EXPECT_EQ(Opened, QStringList{"Fixtures"});
}

TEST_F(ImportDeskTest, AFailedEntriesWriteLeavesTheFileAndReloadsIt) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("failing.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  const int32_t players = program.Tournament().Players().Count();
  program.Session().DM().Connection().exec(
      "CREATE TRIGGER refuse_import BEFORE INSERT ON player WHEN NEW.memberid = 'BAD' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // What the file holds of players; reopening writes its own log, so rows are compared.
  const auto stored = [&program] {
    SQLite::Statement count(program.Session().DM().Connection(), "SELECT count(*) FROM player");
    return count.executeStep() ? count.getColumn(0).getInt() : -1;
  };
  const int before = stored();
  UI.ExpectOpenFile(Workbook(QStringLiteral("failing.xlsx"),
                             {{"Member ID", "Name"}, {"GOOD", "Good"}, {"BAD", "Refused"}}));
  UI.ExpectYesNo(QStringLiteral("did not select any event"), true);
  UI.ExpectYesNo(QStringLiteral("import the players into your tournament"), true);
  Answer = ClickThrough;
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersImportEntries")));
  EXPECT_TRUE(UI.Messages.join(u'|').contains(QStringLiteral("nothing was imported")))
      << UI.Messages.join(u'|').toStdString();
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(program.Tournament().Players().Count(), players);
  EXPECT_EQ(program.Tournament().Players().ItemByMemberID(QStringLiteral("GOOD")), nullptr);
  EXPECT_EQ(stored(), before);
}

}  // namespace

TEST_F(TRealDeskTest, ResultsAndScheduleFromACopyOpenTheirWizards) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("copies.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"TournamentImportResults", "TournamentImportSchedule"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentImportResults")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("TournamentImportSchedule")));
  EXPECT_EQ(Opened, (QStringList{QStringLiteral("Import Results"), QStringLiteral("Import Schedule")}));
}
