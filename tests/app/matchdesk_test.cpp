#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/drawspage/drawspage.h"
#include "app/icons/smallimages.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/matchlists/matchespage.h"
#include "app/matchlists/matchlistmodel.h"
#include "controls/drawviewset.h"
#include "controls/korveldraw.h"
#include "draws/gui/drawcleardialog.h"
#include "draws/gui/entryexcludedialog.h"
#include "draws/gui/linksdialog.h"
#include "foundation/utilities.h"
#include "model/formats/scoringformat.h"
#include "reports/frmprintdraws.h"
#include "results/frmmatchproperties.h"
#include "results/scoreeditbox.h"
#include "results/scoreeditmodel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class MatchDeskTest : public AppTest {
 protected:
  void Grab(QWidget& window, const char* name) {
    QApplication::processEvents();
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
  }
  // The program on its real dialogs, the window shown, the file opened.
  TMainProgram& StartWith(const QString& file) {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    Real.SetOwner(&Program->Window());
    Real.SetSession(&Program->Session());
    Real.SetDrawViews(&Program->DrawViews());
    Program->Window().resize(1200, 760);
    Program->Create(TStartupSwitches{});
    Program->Show({});
    Program->Session().OpenFile(file, false);
    return *Program;
  }
  // Closes the window with Yes to the close confirmation; nothing else was asked or told.
  void CloseWindow() {
    QStringList shown;
    Real.RunDialog = [&shown](QDialog& dialog) {
      shown << dialog.objectName();
      return int(QDialog::Accepted);
    };
    Program->Window().close();
    EXPECT_EQ(shown, QStringList{"frmConfirmClose"});
    EXPECT_TRUE(UI.AllUsed());
    EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
};

TEST_F(MatchDeskTest, TheWarningBarCountersAreWrittenAlsoWhileTheBarIsHidden) {
  struct TCase {
    int Edition;
    bool Hide;
    int32_t Urgent, Other;
    bool Visible;
    QColor Brush;
  };
  const TCase cases[] = {
      {edJX, false, 0, 3, true, QColor(252, 247, 182)},
      {edJX, false, 1, 3, true, QColor(248, 212, 212)},
      {edRERUD, true, 2, 5, false, QColor()},
  };
  const QString file = EmptyFile(QStringLiteral("counters.jx"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Urgent);
    FContext->Edition = c.Edition;
    Session->OpenFile(file, false);
    ASSERT_TRUE(Session->IsOpen());
    Session->HideQORWarning = c.Hide;
    Tournament.StatusUpdate1 = c.Urgent;
    Tournament.StatusUpdate2 = c.Other;
    Tournament.OnTournamentStatusChanged();
    EXPECT_EQ(View.Warning.isEmpty(), !c.Visible);
    Session->CloseTournament();
    int32_t urgent = -1, other = -1;
    StoreSettings(file, [&](TSettings& s) {
      urgent = s.GetSettingInteger(QStringLiteral("TournamentStatus1"), -1);
      other = s.GetSettingInteger(QStringLiteral("TournamentStatus2"), -1);
    });
    EXPECT_EQ(urgent, c.Urgent);
    EXPECT_EQ(other, c.Other);
  }
}

TEST_F(MatchDeskTest, AResultEnteredFromTheListReachesTheDrawAndStaysAfterReopening) {
  const QString file = SmallFile(QStringLiteral("desk.jx"));
  TMainProgram& program = StartWith(file);
  TfrmMain& window = program.Window();
  TProgramDialogs& dialogs = Real;
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TTournament& t = program.Tournament();

  // The draws page: a sheet per view of the event, "No draws" for the event without one.
  program.Session().ShowPage(pgDraws);
  auto* sheets = window.findChild<QTabWidget*>(QStringLiteral("pgDraw"));
  ASSERT_NE(sheets, nullptr);
  TEvent* ms = t.Events()[0];
  // An event without a draw, for this run only.
  TEvent* xd = t.Events().Add();
  xd->Name = QStringLiteral("XD");
  window.Refresh(TViewRefresh::ShowEvents);
  ASSERT_TRUE(window.DrawsPage());
  TDraw* msDraw = ms->Draws()[0];
  const auto& msViews = program.DrawViews().KorvelDraws(msDraw);
  ASSERT_FALSE(msViews.empty());
  window.DrawsPage()->ShowEventDraws(xd);
  ASSERT_EQ(sheets->count(), 1);
  EXPECT_EQ(sheets->widget(0)->findChild<QLabel*>()->text(), QStringLiteral("No draws"));
  window.DrawsPage()->ShowEventDraws(ms);
  EXPECT_EQ(sheets->count(), int(msViews.size()));
  EXPECT_EQ(window.DrawsPage()->ActiveView(), msViews[0]);
  Grab(window, "desk-01-draws");

  // The lists show the rows and their counts.
  program.Session().ShowPage(pgMatches);
  TMatchesPage* page = window.MatchesPage();
  ASSERT_NE(page, nullptr);
  int32_t rows = 0;
  for (int32_t kind = 0; kind < 3; ++kind)
    rows += page->Model(kind)->rowCount();
  EXPECT_GT(rows, 0);
  const int32_t unscheduled = page->Model(mlUnscheduled)->rowCount();
  EXPECT_EQ(unscheduled, t.FilteredUnscheduledMatches().Count());
  TMatch* match = msDraw->MatchByPlanning(3001);
  ASSERT_NE(match, nullptr);
  // Best of three sets, as the score box shows them.
  TScoringFormat* format = t.ScoringFormats().Add();
  format->Name = QStringLiteral("Best of three");
  format->NumSets = 3;
  match->SetScoringFormat(format);
  ASSERT_TRUE(page->ShowMatch(match));
  EXPECT_EQ(page->ActiveKind(), int32_t(mlUnscheduled));
  Grab(window, "desk-02-lists");

  // A double-click opens the real match dialog; the desk types 6-3 6-4 and presses Enter.
  int runs = 0;
  dialogs.RunDialog = [&runs](QDialog& dialog) {
    ++runs;
    auto& d = static_cast<TfrmMatchProperties&>(dialog);
    d.show();
    d.activateWindow();
    // The double-click that opened it is still being handled: the dialog takes the activation
    // itself.
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    TScoreEditBox& box = *d.ScoreEditBox1;
    const QRect cell = box.Model().EditorRect(box.width(), box.height());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 2 - 3 * 18 + 5, cell.center().y()));
    for (QChar c : QStringLiteral("6 3 6 4"))
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(box.Editor(), Qt::Key_Return);
    return d.result();
  };
  QTableView* view = page->View(mlUnscheduled);
  const int row = page->Model(mlUnscheduled)->RowOf(match);
  ASSERT_GE(row, 0);
  const QRect rect = view->visualRect(page->Model(mlUnscheduled)->index(row, 4));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  ASSERT_EQ(runs, 1);
  EXPECT_EQ(match->Winner(), 1);
  EXPECT_EQ(match->Score().trimmed(), QStringLiteral("6-3 6-4"));
  TMatch* next = msDraw->MatchByPlanning(2001);
  ASSERT_NE(next->Source1(), nullptr);
  EXPECT_EQ(next->Entry1(), match->Entry1());
  EXPECT_EQ(page->Model(mlFinished)->RowOf(match) >= 0, true);

  // The winner shows in the next round of the draw view.
  window.DrawsPage()->ShowMatchInDraw(next);
  EXPECT_EQ(program.Session().ActivePage(), pgDraws);
  EXPECT_TRUE(window.DrawsPage()->ActiveView()->IsMatchVisible(next));
  Grab(window, "desk-03-draw-after-result");

  // Reopened, the result is there.
  const int32_t matchId = match->ID();
  program.Session().CloseTournament();
  program.Session().OpenFile(file, false);
  ASSERT_TRUE(program.Session().IsOpen());
  TMatch* again = nullptr;
  for (TMatch* m : t.Matches())
    if (m->ID() == matchId)
      again = m;
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Winner(), 1);
  EXPECT_EQ(again->Score().trimmed(), QStringLiteral("6-3 6-4"));
  ASSERT_NE(again->WinnerTo(), nullptr);
  EXPECT_EQ(again->WinnerTo()->Entry1(), again->Entry1());

  CloseWindow();
}

// The draws page's tools open their real dialogs from the window; printing from the page
// ticks only the view on show; the event trees carry the status pictures and a status change
// leaves the event and its sheet on show.
TEST_F(MatchDeskTest, TheDrawToolsAndThePrintOfOneDrawOpenFromTheDrawsPage) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("tools.jx")));
  TfrmMain& window = program.Window();
  TProgramDialogs& dialogs = Real;
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TTournament& t = program.Tournament();
  TEvent* ms = t.Events()[0];
  program.Session().ShowPage(pgDraws);
  window.DrawsPage()->ShowEventDraws(ms);
  TKorvelDraw* shown = window.DrawsPage()->ActiveView();
  ASSERT_NE(shown, nullptr);

  for (const char* name : {"tvEvent", "tvRosterEvent"}) {
    auto* tree = window.findChild<QTreeWidget*>(QString::fromLatin1(name));
    ASSERT_NE(tree, nullptr) << name;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      EXPECT_FALSE(tree->topLevelItem(i)->icon(0).isNull()) << name << " row " << i;
  }
  auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("tvEvent"));
  // A status change repaints the event's picture only: the event and its sheet stay on show.
  tree->topLevelItem(0)->setIcon(0, QIcon());
  t.OnEventStatusChanged(ms);
  EXPECT_EQ(tree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage(),
            smallimages::Image(GetEventStatusImageIndex(ms->Status())));
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  EXPECT_EQ(window.DrawsPage()->ActiveView(), shown);
  // The warning bar with its picture, text and Submit button.
  t.StatusUpdate2 = 3;
  t.OnTournamentStatusChanged();
  auto* bar = window.findChild<QWidget*>(QStringLiteral("pnlWarning"));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblWarning"))->text(),
            QStringLiteral("PLEASE PUBLISH. 3 change(s) are done."));
  EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("imgWarning"))->pixmap().isNull());
  EXPECT_NE(window.findChild<QPushButton*>(QStringLiteral("btnWarningSubmit")), nullptr);
  Grab(window, "desk-04-draws-with-status-pictures");

  // The draw menu of a second-round cell: the fixed items, the players of both sources and
  // the highlight kinds; it closes again without a choice.
  auto* host = qobject_cast<QAbstractScrollArea*>(
      window.findChild<QTabWidget*>(QStringLiteral("pgDraw"))->currentWidget());
  ASSERT_NE(host, nullptr);
  QStringList menuItems;
  QTimer::singleShot(0, &window, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
          menuItems << action->text();
      Grab(*menu, "desk-09-draw-menu");
      menu->close();
    }
  });
  QTest::mouseClick(host->viewport(), Qt::RightButton, {}, QPoint(278, 68));
  // Last names in the program's format: capitals.
  EXPECT_TRUE(menuItems.contains(QStringLiteral("PLAYER 5"))) << menuItems.join(u',').toStdString();
  EXPECT_TRUE(menuItems.contains(QStringLiteral("PLAYER 6"))) << menuItems.join(u',').toStdString();
  EXPECT_TRUE(menuItems.contains(QStringLiteral("Highlight")));

  QStringList opened;
  dialogs.RunDialog = [&](QDialog& dialog) -> int {
    opened << dialog.windowTitle();
    dialog.show();
    if (auto* print = dynamic_cast<TfrmPrintDraws*>(&dialog)) {
      QStringList ticked;
      for (int i = 0; i < print->lvDraw()->topLevelItemCount(); ++i)
        if (print->lvDraw()->topLevelItem(i)->checkState(0) == Qt::Checked)
          ticked << print->lvDraw()->topLevelItem(i)->text(0);
      EXPECT_EQ(ticked, QStringList{shown->GetDrawName()});
      EXPECT_EQ(print->lvDraw()->currentItem()->text(0), shown->GetDrawName());
      Grab(dialog, "desk-05-print-this-draw");
    } else if (auto* links = dynamic_cast<TfrmLinks*>(&dialog)) {
      EXPECT_NE(links->DrawList()->currentItem(), nullptr);
      Grab(dialog, "desk-06-links-of-the-draw");
    } else {
      Grab(dialog, dynamic_cast<TfrmDrawClear*>(&dialog) ? "desk-07-clear-draws" : "desk-08-exclude-entries");
    }
    return int(QDialog::Rejected);
  };
  for (const char* command : {"DrawPrintThis", "DrawLinksThis", "DrawClear", "DrawExcludePlayers"})
    EXPECT_TRUE(program.Commands().Execute(QString::fromLatin1(command))) << command;
  EXPECT_EQ(opened.size(), 4) << opened.join(u',').toStdString();

  CloseWindow();
}

}  // namespace

namespace {

// Showing the draws page with no event chosen shows the tree's first event and its sheet; an
// event once chosen stays chosen when the page is shown again.
TEST_F(MatchDeskTest, ShowingTheDrawsPageChoosesTheFirstEventOnlyWhenNoneIsChosen) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("first.jx")));
  TfrmMain& window = program.Window();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  TTournament& t = program.Tournament();
  auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("tvEvent"));
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->currentItem(), nullptr);

  program.Session().ShowPage(pgDraws);
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  TEvent* first = t.Events()[0];
  TKorvelDraw* view = window.DrawsPage()->ActiveView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Draw(), first->Draws()[0]);

  TEvent* second = t.Events()[1];
  tree->setCurrentItem(tree->topLevelItem(1));
  program.Session().ShowPage(pgPlayers);
  program.Session().ShowPage(pgDraws);
  ASSERT_NE(window.DrawsPage()->ActiveView(), nullptr);
  EXPECT_EQ(window.DrawsPage()->ActiveView()->Draw(), second->Draws()[0]);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
  CloseWindow();
}

}  // namespace
