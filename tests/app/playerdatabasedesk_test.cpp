#include "tests/app/realdesk.h"

#include "app/dialogs/programdialogs.h"
#include "app/drawspage/drawspage.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "controls/korveldraw.h"
#include "people/frmemailplayerdatabase.h"
#include "people/frmentryproperties.h"
#include "people/frminsertplayer.h"
#include "people/frmplayerdatabase.h"
#include "people/playerdatabaseview.h"
#include "storage/playerdatabase.h"
#include "tests/support/files/playerdatabaserows.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class PlayerDatabaseDeskTest : public TRealDeskTest {};

TEST_F(PlayerDatabaseDeskTest, ADamagedDatabaseIsReplacedAtTheStart) {
  QDir().mkpath(Path(QStringLiteral("data")));
  {
    QFile garbage(DatabaseFile());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(2048, 'x'));
  }
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("start.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: Your player database file has been corrupted.\r\nA new empty player "
                        "database will be automatically created."});
  EXPECT_TRUE(Real.PlayerDatabase().IsOpen());
  EXPECT_EQ(QDir(Path(QStringLiteral("data"))).entryList({QStringLiteral("jx.pd.damaged-*")}).size(), 1);
  for (const char* name : {"PlayersGetFromDatabase", "PlayersCopyToDatabase", "PlayersEmailDB"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;
  EXPECT_TRUE(Real.Has(TDialog::InsertPlayer));
  EXPECT_TRUE(Real.Has(TDialog::EntryProperties));
}

TEST_F(PlayerDatabaseDeskTest, TheWindowsCommandsOpenTheDatabaseDialogs) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("desk.jx")));
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TTournament& t = program.Tournament();
  TPlayerDatabase& db = Real.PlayerDatabase();
  AddPlayerDBRow(db, {{"memberid", "DB-1"},
                      {"name", "Zander"},
                      {"firstname", "Zoe"},
                      {"gender", 2},
                      {"email", "zoe@example.com"}});

  // Pickup: the row is added, the event page finished; the new player is selected in the list.
  Answer = [](QDialog& dialog) {
    auto& browser = dynamic_cast<TfrmPlayerDatabase&>(dialog);
    browser.lvMember->ShowSelection({0}, 0);
    browser.Form().Select(0);
    browser.btnAdd->click();
    browser.btnNext->click();
    browser.btnNext->click();
    return browser.result();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersGetFromDatabase")));
  EXPECT_EQ(Opened, QStringList{"Select Players"});
  TPlayer* zander = t.Players().ItemByMemberID(QStringLiteral("DB-1"));
  ASSERT_NE(zander, nullptr);
  EXPECT_EQ(program.Window().SelectedPlayer(), zander);

  // Copy To Player Database: every player of the tournament; only Zander has a member ID.
  UI.ExpectYesNo(QStringLiteral("copy all players of the current tournament"), true);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersCopyToDatabase")));
  EXPECT_EQ(UI.Messages.last(),
            QStringLiteral(
                "Information: 0 players added\r\n1 players changed\r\n%1 players not added (No Member ID)")
                .arg(t.Players().Count() - 1));

  // Email Player Database: the notice, then a message to Zander.
  Opened.clear();
  Answer = [](QDialog& dialog) {
    auto& mail = dynamic_cast<TfrmEmailPlayerDatabase&>(dialog);
    mail.btnNext->click();
    mail.edtSubject->setText(QStringLiteral("News"));
    emit mail.edtSubject->textEdited(QStringLiteral("News"));
    mail.MemoBody->setPlainText(QStringLiteral("Hello"));
    mail.btnNext->click();
    return mail.result();
  };
  const int32_t messages = t.TournamentMessages().Count();
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("PlayersEmailDB")));
  EXPECT_EQ(Opened, QStringList{"Email Player Database"});
  ASSERT_EQ(t.TournamentMessages().Count(), messages + 1);
  EXPECT_EQ(t.TournamentMessages()[messages]->Email, QStringLiteral("zoe@example.com"));
  const QString html = t.TournamentMessages()[messages]->HTML;
  EXPECT_TRUE(html.contains(QStringLiteral("Hello<BR>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<html"), Qt::CaseInsensitive)) << "the program's mail page";

  // Entry Properties from a draw: the general dialog, and the entry lists after OK.
  program.Session().ShowPage(pgDraws);
  TEvent* ms = t.Events()[0];
  program.Window().DrawsPage()->ShowEventDraws(ms);
  TKorvelDraw* view = program.Window().DrawsPage()->GetActiveKorvelDraw();
  ASSERT_NE(view, nullptr);
  TMatch* position = nullptr;
  for (TMatch* match : ms->Draws()[0]->Matches())
    if (match->Entry() && !position)
      position = match;
  ASSERT_NE(position, nullptr);
  ASSERT_TRUE(view->SelectMatch(position));
  Opened.clear();
  Answer = [](QDialog& dialog) {
    auto& entry = dynamic_cast<TfrmEntryProperties&>(dialog);
    entry.spnPosition->setValue(9);
    entry.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return entry.result();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawEntryProperties")));
  EXPECT_EQ(Opened, QStringList{"Entry Properties"});
  EXPECT_EQ(position->Entry()->AcceptPosition, 9);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PlayerDatabaseDeskTest, AnInsertedEntryAndPlayerStayAfterReopening) {
  const QString file = SmallFile(QStringLiteral("insert.jx"));
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  AddPlayerDBRow(Real.PlayerDatabase(), {{"memberid", "NEW-7"}, {"name", "Newman"}, {"gender", 1}});
  TEvent* ms = t.Events()[0];
  TStage* main = ms->Stages().IsEmpty() ? nullptr : ms->Stages()[0];
  if (!main) {
    main = ms->AddStageType(1);
    main->Save();
  }
  Answer = [](QDialog& dialog) {
    auto& insert = dynamic_cast<TfrmInsertPlayer&>(dialog);
    insert.edtSearch->setText(QStringLiteral("new"));
    emit insert.edtSearch->textEdited(QStringLiteral("new"));
    insert.btnNext->click();
    return insert.result();
  };
  TEntry* entry = Real.ShowInsertPlayer(ms, 0, main);
  EXPECT_EQ(Opened, QStringList{"Insert Player"});
  ASSERT_NE(entry, nullptr);
  const int32_t entryId = entry->ID();
  EXPECT_GT(entryId, 0);

  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TPlayer* newman = program.Tournament().Players().ItemByMemberID(QStringLiteral("NEW-7"));
  ASSERT_NE(newman, nullptr);
  EXPECT_EQ(newman->LastName.compare(QStringLiteral("Newman"), Qt::CaseInsensitive), 0);
  ASSERT_EQ(newman->Entries().Count(), 1);
  EXPECT_EQ(newman->Entries()[0]->ID(), entryId);
  EXPECT_EQ(newman->Entries()[0]->Event()->Name, QStringLiteral("MS"));
  ASSERT_EQ(newman->Entries()[0]->StageEntries().Count(), 1);
  EXPECT_EQ(newman->Entries()[0]->StageEntries()[0]->Stage()->StageType, 1);
}

}  // namespace
