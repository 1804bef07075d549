#include "tests/app/realdesk.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"

#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/roster/rosterpage.h"
#include "app/session/pages.h"
#include "foundation/excelimport.h"
#include "foundation/xlsworksheet.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/messages/note.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
class MainListsDeskTest : public TRealDeskTest {
 protected:
  template <class T>
  T* Find(const char* name) {
    T* widget = Program->Window().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // The window's picture, kept for review under the build's artifacts.
  void Grab(const char* name) {
    QApplication::processEvents();
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    Program->Window().grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
  }
  int32_t NoteRows(const QString& fileName, const char* where) {
    TDM other(&Secrets);
    other.Open(fileName);
    const int32_t count =
        other.Connection().execAndGet(std::string("SELECT count(*) FROM notes WHERE ") + where).getInt();
    other.Close();
    return count;
  }
};

TEST_F(MainListsDeskTest, OverviewListsAndPrizeMoneyFillAsTheyAreShown) {
  const QString file = SmallFile(QStringLiteral("lists.jx"));
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  Program->Window().resize(1200, 760);
  auto* tabs = Find<QTabWidget>("PageControl3");
  program.Session().ShowPage(pgOverview);

  tabs->setCurrentIndex(2);
  auto* statistics = Find<QTreeWidget>("lvOverview");
  ASSERT_EQ(statistics->topLevelItemCount(), 3);  // MS, WS and the total
  EXPECT_EQ(statistics->topLevelItem(0)->text(0), QStringLiteral("MS"));
  EXPECT_EQ(statistics->topLevelItem(0)->text(1), QStringLiteral("8"));
  Grab("mainlists_statistics");
  // Coming back to the overview fills the statistics sub-page again.
  program.Session().ShowPage(pgPlayers);
  statistics->clear();
  program.Session().ShowPage(pgOverview);
  EXPECT_EQ(statistics->topLevelItemCount(), 3);

  tabs->setCurrentIndex(3);
  auto* schedule = Find<QTreeWidget>("lvSchedule");
  EXPECT_EQ(schedule->headerItem()->text(schedule->columnCount() - 1), QStringLiteral("Total"));
  EXPECT_EQ(schedule->topLevelItemCount(), 3);
  Grab("mainlists_schedule");

  tabs->setTabVisible(4, true);
  tabs->setCurrentIndex(4);
  auto* log = Find<QTreeWidget>("lvLog");
  ASSERT_GE(log->topLevelItemCount(), 1);
  EXPECT_EQ(log->topLevelItem(0)->text(2), QStringLiteral("Open File"));
  log->topLevelItem(0)->setSelected(true);
  Grab("mainlists_log");
  // The export proposes "Log " and the name; the workbook reads back.
  const QString workbook = Path(QStringLiteral("log.xlsx"));
  UI.ExpectSaveFile(workbook);
  Find<QPushButton>("btnLogExcel")->click();
  TExcelImport reader(UI, [](const TXLSWorkbook&) { return nullptr; });
  ASSERT_TRUE(reader.OpenFile(workbook));
  EXPECT_EQ(reader.CellAsString(reader.Sheet(), 2, 1), QStringLiteral("Open File"));
  Find<QLineEdit>("edtLogFilter")->setText(QStringLiteral("no such text'%"));
  EXPECT_EQ(log->topLevelItemCount(), 0);

  program.Session().ShowPage(pgPrizeMoney);
  auto* prizeMoney = Find<QTreeWidget>("lvPrizeMoney");
  ASSERT_GE(prizeMoney->topLevelItemCount(), 1);
  EXPECT_EQ(prizeMoney->topLevelItem(prizeMoney->topLevelItemCount() - 1)->text(0), QStringLiteral("Total"));
  Grab("mainlists_prizemoney");
  // "Prizemoney" opens the player of the list's selected row; the row stays selected.
  prizeMoney->topLevelItem(0)->setSelected(true);
  const QString name = prizeMoney->topLevelItem(0)->text(0);
  Opened.clear();
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("actPlayerPrizeMoney")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("Prize Money Properties")});
  ASSERT_EQ(prizeMoney->selectedItems().size(), 1);
  EXPECT_EQ(prizeMoney->selectedItems()[0]->text(0), name);
  CloseWindow();
}

TEST_F(MainListsDeskTest, PrintOnTheOverviewPrintsThePageAsItShows) {
  TPdfReportRunner runner(Path(QStringLiteral("pdf")));
  QDir().mkpath(Path(QStringLiteral("pdf")));
  Real.SetReportRunner(&runner);
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("overview.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  program.Session().ShowPage(pgOverview);
  auto* tabs = Find<QTabWidget>("PageControl3");
  // The tournament and court-usage sub-pages print the page; the log prints nothing.
  struct {
    int subPage;
    size_t runs;
  } cases[] = {{0, 1}, {1, 2}, {4, 2}};
  for (const auto& c : cases) {
    tabs->setTabVisible(c.subPage, true);
    tabs->setCurrentIndex(c.subPage);
    ASSERT_TRUE(program.Commands().Execute(QStringLiteral("TournamentPrint")));
    EXPECT_EQ(runner.Runs.size(), c.runs) << c.subPage;
  }
  runner.KeepForReview(QStringLiteral("overview"));
  const QString text = RunTool(QStringLiteral("pdftotext"), {runner.Runs.at(0).FileName, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(program.Session().TournamentName())) << qPrintable(text);
  CloseWindow();
}

TEST_F(MainListsDeskTest, NotesAreAddedTickedAndDeletedAndStayInTheFile) {
  const QString file = SmallFile(QStringLiteral("notes.jx"));
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  for (const char* name : {"NotesAdd", "NotesDelete", "NoteGotoSpeler"})
    EXPECT_FALSE(program.Commands().AbsentCommands().contains(QString::fromLatin1(name))) << name;
  program.Session().ShowPage(pgNotes);
  auto* notes = Find<QTreeWidget>("lvNotes");

  // Each new note opens its properties (cancelled here) and stays.
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("NotesAdd")));
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("NotesAdd")));
  EXPECT_EQ(Opened, (QStringList{QStringLiteral("Note Properties"), QStringLiteral("Note Properties")}));
  ASSERT_EQ(notes->topLevelItemCount(), 2);

  QTreeWidgetItem* row = notes->topLevelItem(0);
  auto* ticked = static_cast<TNote*>(row->data(0, Qt::UserRole).value<void*>());
  row->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(ticked->Checked);
  EXPECT_TRUE(row->font(0).strikeOut());
  EXPECT_EQ(notes->topLevelItem(1), row) << "a ticked note goes after the open ones";
  Grab("mainlists_notes");

  // The show-player button without a selected note asks for one.
  notes->clearSelection();
  Find<QPushButton>("SpeedButton10")->click();
  EXPECT_TRUE(UI.Messages.contains(QStringLiteral("Information: Please select a note")));

  // The open note goes; the ticked one stays.
  for (int i = 0; i < notes->topLevelItemCount(); ++i)
    notes->topLevelItem(i)->setSelected(notes->topLevelItem(i)->checkState(0) != Qt::Checked);
  UI.ExpectYesNo(QStringLiteral("Delete note?"), true);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("NotesDelete")));
  EXPECT_EQ(notes->topLevelItemCount(), 1);
  CloseWindow();
  Program.reset();
  EXPECT_EQ(NoteRows(file, "1"), 1);
  EXPECT_EQ(NoteRows(file, "checked <> 0"), 1);
}
TEST_F(MainListsDeskTest, RevisedTwiceLeavesTheDrawAsItWasSavedTwice) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("revised.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  for (const char* name :
       {"DrawRevisedDraw", "MatchShowInDraw", "HelpWebSite", "HelpWebsiteLogo", "PlayerExportPlayerDatabase"})
    EXPECT_FALSE(program.Commands().AbsentCommands().contains(QString::fromLatin1(name))) << name;
  program.Session().ShowPage(pgDraws);
  program.Window().RosterPage()->SelectEventInTrees(program.Tournament().Events()[0]);
  TDraw* draw = program.Tournament().Events()[0]->Draws()[0];
  int32_t saves = 0;
  const auto saved = program.Tournament().OnSaveDraw;
  program.Tournament().OnSaveDraw = [&saves, saved](TDraw* d) {
    ++saves;
    saved(d);
  };
  const bool before = draw->Revised;
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawRevisedDraw")));
  EXPECT_NE(draw->Revised, before);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawRevisedDraw")));
  EXPECT_EQ(draw->Revised, before);
  EXPECT_EQ(saves, 2);
  program.Tournament().OnSaveDraw = saved;

  // Letting go of the mouse on the sheets' tabs hands the keys to the draw shown.
  Program->Window().show();
  QApplication::setActiveWindow(&Program->Window());
  auto* search = Find<QLineEdit>("edtMatchSearch");
  auto* sheets = Find<QTabWidget>("pgDraw");
  ASSERT_TRUE(sheets->currentWidget());
  if (search)
    search->setFocus();
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(sheets->tabBar(), &release);
  QWidget* focus = Program->Window().focusWidget();
  EXPECT_TRUE(focus && (focus == sheets->currentWidget() || sheets->currentWidget()->isAncestorOf(focus)))
      << (focus ? qPrintable(focus->objectName()) : "none");
  CloseWindow();
}
}  // namespace
