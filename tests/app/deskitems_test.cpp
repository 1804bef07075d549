// Items of the main window that a person at the desk reaches by a click: the player items of
// the draw and match menus, and Print in the code violation dialog.
#include "tests/app/realdesk.h"

#include "app/drawspage/drawspage.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/matchlists/matchespage.h"
#include "app/matchlists/matchlistmodel.h"
#include "controls/cellcontrolview.h"
#include "controls/korveldraw.h"
#include "controls/korveltablecell.h"
#include "model/money/codeviolation.h"
#include "people/frmplayerproperties.h"
#include "model/messages/tournamentmessage.h"
#include "results/frmcodeviolationproperties.h"
#include "results/frmmessageproperties.h"
#include "tests/support/pdfreportrunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Men's singles of 8 and women's singles of 4; the first entrant of each is one player, who
// is entered in both events, men's singles first.
class DeskItemsTest : public TRealDeskTest {
 protected:
  TMainProgram& Start() {
    const QString file = BuiltFile(QStringLiteral("items.jx"), [](TTournamentBuilder& b) {
      b.KnockOut(b.Event("MS"), 8);
      b.KnockOut(b.Event("WS"), 4);
    });
    StartWith(file);
    Program->Window().resize(1200, 760);
    TTournament& t = Program->Tournament();
    TEvent* ms = t.Events()[0];
    TEvent* ws = t.Events()[1];
    Both = ms->Entries()[0]->Player1();
    TEntry* wsFirst = ws->Entries()[0];
    wsFirst->SetPlayer1(Both);
    wsFirst->Save();
    return *Program;
  }
  // The first-round place of the event's draw that holds the player.
  static TMatch* PlaceOf(TEvent* event, const TPlayer* player) {
    for (TMatch* match : event->Draws()[0]->Matches())
      if (!match->Source1() && match->Entry() && match->Entry()->Player1() == player)
        return match;
    return nullptr;
  }
  // The player item of the open menu is chosen with the keys, as a person would.
  static void ChooseFromMenu(const QString& caption) {
    QTimer::singleShot(0, [caption] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions())
        if (action->text() == caption) {
          menu->setActiveAction(action);
          QTest::keyClick(menu, Qt::Key_Return);
          return;
        }
      menu->close();
      ADD_FAILURE() << "no item " << caption.toStdString();
    });
  }
  // The player dialog's player and its selected event.
  void RecordPlayerDialog() {
    Answer = [this](QDialog& dialog) {
      auto& d = dynamic_cast<TfrmPlayerProperties&>(dialog);
      ShownPlayer = d.Form().Player();
      const int32_t row = d.Form().SelectedEvent;
      ShownEvent = row >= 0 ? d.Form().Events[size_t(row)].Event : nullptr;
      return int(QDialog::Rejected);
    };
  }

  TPlayer* Both = nullptr;
  TPlayer* ShownPlayer = nullptr;
  TEvent* ShownEvent = nullptr;
};

// The player items of the draw view's menu open the player with the event of the view: the
// women's draw, though the player's first entry is in the men's singles.
TEST_F(DeskItemsTest, TheDrawMenusPlayerOpensThePlayerWithTheViewsEvent) {
  TMainProgram& program = Start();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TEvent* ws = program.Tournament().Events()[1];
  program.Session().ShowPage(pgDraws);
  ASSERT_TRUE(window.DrawsPage()->SelectEvent(ws));
  TKorvelDraw* view = window.DrawsPage()->GetActiveKorvelDraw();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Draw()->Event(), ws);
  TMatch* place = PlaceOf(ws, Both);
  ASSERT_NE(place, nullptr);
  auto* host = qobject_cast<TCellControlView*>(window.findChild<QTabWidget*>(QStringLiteral("pgDraw"))->currentWidget());
  ASSERT_NE(host, nullptr);
  QApplication::processEvents();
  // The point of the viewport where the place is drawn.
  QPoint at(-1, -1);
  for (int y = 2; y < host->viewport()->height() && at.x() < 0; y += 3)
    for (int x = 2; x < host->viewport()->width(); x += 6)
      if (const TKorvelTableCell* cell = view->ItemAt(x, y); cell && cell->Data == place) {
        at = QPoint(x + 2, y + 2);
        break;
      }
  ASSERT_GE(at.x(), 0) << "the place is on show";

  RecordPlayerDialog();
  ChooseFromMenu(Both->FormatName());
  QTest::mouseClick(host->viewport(), Qt::RightButton, {}, at);
  EXPECT_EQ(Opened.size(), 1) << Opened.join(u',').toStdString();
  EXPECT_EQ(ShownPlayer, Both);
  EXPECT_EQ(ShownEvent, ws);
  CloseWindow();
}

// The match menu's player item opens the player with the event of the active draw view, not
// with the match's own event.
TEST_F(DeskItemsTest, TheMatchMenusPlayerOpensThePlayerWithTheActiveDrawViewsEvent) {
  TMainProgram& program = Start();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TEvent* ms = program.Tournament().Events()[0];
  TEvent* ws = program.Tournament().Events()[1];
  program.Session().ShowPage(pgDraws);
  ASSERT_TRUE(window.DrawsPage()->SelectEvent(ws));
  ASSERT_NE(window.DrawsPage()->GetActiveKorvelDraw(), nullptr);

  program.Session().ShowPage(pgMatches);
  window.findChild<QTabBar*>(QStringLiteral("TabSetMatches"))->setCurrentIndex(mlUnscheduled);
  QTableView* list = window.MatchesPage()->View(mlUnscheduled);
  ASSERT_TRUE(list->isVisible());
  int row = -1;
  for (int r = 0; r < list->model()->rowCount() && row < 0; ++r) {
    const TMatch* match = window.MatchesPage()->Model(mlUnscheduled)->MatchAt(r);
    if (match->Draw()->Event() == ms && (match->Player1() == Both || match->Player3() == Both))
      row = r;
  }
  ASSERT_GE(row, 0) << "the men's match of the player is not scheduled";
  list->selectRow(row);
  QApplication::processEvents();

  RecordPlayerDialog();
  ChooseFromMenu(Both->FormatName());
  // The right button's press, as the window system reports it to the list.
  const QPoint at = list->visualRect(list->model()->index(row, 5)).center();
  QContextMenuEvent press(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &press);
  EXPECT_EQ(Opened.size(), 1) << Opened.join(u',').toStdString();
  EXPECT_EQ(ShownPlayer, Both);
  EXPECT_EQ(ShownEvent, ws);
  CloseWindow();
}

// Print after a refused check says why first, then previews the record as it was last stored.
TEST_F(DeskItemsTest, PrintAfterARefusedCheckTellsWhyThenPreviewsTheStoredRecord) {
  FContext->Edition = edDEZURA;
  TMainProgram& program = Start();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  TPdfReportRunner records{Path(QString())};
  Real.SetReportRunner(&records);
  TCodeViolation* shown = nullptr;
  QStringList toldBeforePreview;
  int32_t codeAtPreview = -1;
  records.OnRun = [&](TReport&) {
    toldBeforePreview = UI.Messages;
    codeAtPreview = shown ? shown->Code : -1;
  };
  Answer = [&](QDialog& dialog) -> int {
    if (auto* player = dynamic_cast<TfrmPlayerProperties*>(&dialog)) {
      player->Pages->setCurrentIndex(plpCodeViolations);
      player->findChild<QPushButton*>(QStringLiteral("btnAddViolation"))->click();
      return int(QDialog::Rejected);
    }
    auto& violation = dynamic_cast<TfrmCodeViolationProperties&>(dialog);
    shown = violation.Form().CodeViolation();
    violation.cbCode->setCurrentIndex(violation.cbCode->findText(QStringLiteral("Verbal abuse")));
    violation.cbStep->setCurrentIndex(violation.cbStep->findText(QStringLiteral("WARNING")));
    violation.findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
    EXPECT_EQ(shown->Code, 6);
    violation.cbCode->setCurrentIndex(-1);
    EXPECT_TRUE(violation.btnPrint->isVisible());
    violation.btnPrint->click();
    return int(QDialog::Accepted);
  };
  program.Session().ShowPage(pgPlayers);
  ASSERT_TRUE(window.SelectPlayerRow(Both));
  QAction* properties = window.Action(QStringLiteral("PlayerProperties"));
  ASSERT_TRUE(properties && properties->isEnabled());
  properties->trigger();
  EXPECT_EQ(Opened.size(), 2) << Opened.join(u',').toStdString();
  ASSERT_EQ(records.Runs.size(), 1u);
  EXPECT_EQ(toldBeforePreview.size(), 1);
  EXPECT_TRUE(toldBeforePreview.value(0).endsWith(QStringLiteral("Please select a code.")))
      << toldBeforePreview.join(u'\n').toStdString();
  EXPECT_EQ(codeAtPreview, 6) << "the record as it was stored";
  UI.Messages.clear();
  CloseWindow();
}

// The player dialog's Messages page: the message dialog's Next moves that list's selection,
// which stays on the row shown last when the message dialog closes.
TEST_F(DeskItemsTest, TheMessageDialogStepsThroughThePlayerDialogsList) {
  TMainProgram& program = Start();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TfrmMain& window = program.Window();
  for (auto [subject, created] : {std::pair{"old", 45000.0}, {"new", 45100.0}, {"middle", 45050.0}}) {
    TTournamentMessage* message = program.Tournament().TournamentMessages().Add();
    message->SetPlayer(Both);
    message->Subject = QString::fromLatin1(subject);
    message->Created = created;
    message->Save();
  }
  QStringList seen;
  int selectedAfter = -1;
  Answer = [&](QDialog& dialog) -> int {
    if (auto* player = dynamic_cast<TfrmPlayerProperties*>(&dialog)) {
      player->Pages->setCurrentIndex(plpMessages);
      auto* list = player->findChild<QTreeWidget*>(QStringLiteral("lvMessage"));
      QApplication::processEvents();
      const QRect first = list->visualItemRect(list->topLevelItem(0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
      selectedAfter = list->currentItem() && list->currentItem()->isSelected()
                          ? list->indexOfTopLevelItem(list->currentItem())
                          : -1;
      return int(QDialog::Rejected);
    }
    auto& message = dynamic_cast<TfrmMessageProperties&>(dialog);
    seen << message.lblSubject->text();
    message.btnNext->click();
    seen << message.lblSubject->text();
    return int(QDialog::Accepted);
  };
  program.Session().ShowPage(pgPlayers);
  ASSERT_TRUE(window.SelectPlayerRow(Both));
  window.Action(QStringLiteral("PlayerProperties"))->trigger();
  EXPECT_EQ(seen, (QStringList{"new", "middle"}));
  EXPECT_EQ(selectedAfter, 1);
  CloseWindow();
}

}  // namespace
