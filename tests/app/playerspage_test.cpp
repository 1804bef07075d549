#include "tests/app/realdesk.h"

#include "app/players/playerspage.h"
#include "controls/korvellistview.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/frmplayerproperties.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

class PlayersPageTest : public TRealDeskTest {
 protected:
  // A file of 200 players named in reverse order, every tenth with an accent and a note.
  QString PlayersFile() {
    const QString fileName = EmptyFile(QStringLiteral("players200.jx"));
    TTournament t;
    for (int32_t i = 0; i < 200; ++i) {
      TPlayer* player = t.Players().Add();
      player->SetID(i + 1);
      player->LastName = QStringLiteral("%1ller %2")
                             .arg(i % 10 == 0 ? QStringLiteral("Mü") : QStringLiteral("Ma"))
                             .arg(199 - i, 3, 10, QChar(u'0'));
      player->FirstName = QStringLiteral("Kim");
      player->Gender = 1 + i % 2;
      if (i % 10 == 0)
        player->Memo = QStringLiteral("call back");
    }
    WriteTournamentRows(fileName, t);
    return fileName;
  }
  static int32_t ColumnOf(const TKorvelListview& list, const QString& caption) {
    const auto& columns = const_cast<TKorvelListview&>(list).Columns();
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i].Caption == caption)
        return int32_t(i);
    return -1;
  }
};

TEST_F(PlayersPageTest, TwoHundredPlayersCountSortSearchOpenAndDelete) {
  const QString file = PlayersFile();
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TTournament& t = program.Tournament();
  program.Session().ShowPage(pgPlayers);
  TPlayersPage& page = *window.PlayersPage();
  TKorvelListview& list = *page.List();
  EXPECT_EQ(list.ItemCount(), 200);
  const int32_t name = ColumnOf(list, QStringLiteral("Name"));
  ASSERT_GE(name, 0);
  // Opened sorted by name, each last name in the program's format (capitals).
  EXPECT_EQ(t.PlayersList()[0]->LastName, QStringLiteral("MALLER 000")) << "opened sorted by name";
  Grab(window, "players-01-list");

  // A click on the name header reverses the order.
  list.ColumnClick(name);
  EXPECT_FALSE(list.SortAscending);
  EXPECT_EQ(t.PlayersList()[0]->LastName, QStringLiteral("MÜLLER 199"));

  // Typing finds the first name in the current order, accents or not.
  list.ColumnClick(name);
  QTest::keyClicks(page.Search(), QStringLiteral("mull"));
  ASSERT_NE(window.SelectedPlayer(), nullptr);
  EXPECT_EQ(window.SelectedPlayer()->LastName, QStringLiteral("MÜLLER 009"));
  TPlayer* found = window.SelectedPlayer();

  // A click on a row sets the popup's messages by the player's addresses.
  found->Email = QStringLiteral("kim@example.org");
  const QRect row = list.visualRect(list.model()->index(list.Selected(), name));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(window.Action(QStringLiteral("PlayerSendEmail"))->isEnabled());
  EXPECT_FALSE(window.Action(QStringLiteral("PlayerSendSMS"))->isEnabled()) << "no mobile number";
  ASSERT_EQ(window.SelectedPlayer(), found);

  // A double click on the name opens the player's dialog.
  page.DoubleClick(list.Selected(), name);
  EXPECT_EQ(Opened, QStringList{found->FormatName() + QStringLiteral(" Properties")});

  // Deleted through the menu, the player is gone after reopening.
  const QString gone = found->LastName;
  UI.ExpectYesNo(QStringLiteral("Delete player "), true);
  ASSERT_NE(window.Action(QStringLiteral("PlayerDelete")), nullptr);
  window.Action(QStringLiteral("PlayerDelete"))->trigger();
  EXPECT_EQ(list.ItemCount(), 199);
  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  EXPECT_EQ(t.Players().Count(), 199);
  for (const TPlayer* player : t.Players())
    EXPECT_NE(player->LastName, gone);
  EXPECT_EQ(list.ItemCount(), 199);
  CloseWindow();
}

TEST_F(PlayersPageTest, TheWindowOffersThePlayerAndListCommandsWhoseDialogsExist) {
  TMainProgram& program = StartWith(PlayersFile());
  ASSERT_TRUE(program.Session().IsOpen());
  for (const char* name : {"PlayerDelete", "PlayerSearch", "PlayerShowInEntryList", "PlayerFind",
                           "PlayerFindInDraw", "PlayerFindInEntryList", "PlayerMatches", "PlayerMerge",
                           "PlayerResetCheckin", "EntrySplitEvent", "DrawRatingSections", "EntrySwitch12",
                           "entryRenumber", "EntryChipNumbers", "DrawSelectEntry", "DrawChangePartner",
                           "EntryMakeDraw", "EntryReValidate"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;
  EXPECT_TRUE(program.Commands().RegisteredTwice().isEmpty());
  CloseWindow();
}

}  // namespace
