#include "tests/app/realprogram.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/programdialogs.h"
#include "app/links/livelinks.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/orderofplay/ooppage.h"
#include "controls/cellcontrolview.h"
#include "controls/korvelorderofplay.h"
#include "foundation/xlsworkbook.h"
#include "foundation/xlsworksheet.h"
#include "links/livetv.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "results/frmmatchproperties.h"
#include "scheduling/gui/convertoopform.h"
#include "scheduling/gui/drawlocationform.h"
#include "scheduling/orderofplaylayout.h"
#include "storage/settingnames.h"
#include "storage/tournamentdaytables.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/pdfreportrunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const TDateTime kOOPDay = EncodeDate(2026, 6, 1);

// The program on its real dialogs over a small file that works with orders of play, with a
// day of three slots and two courts of "Park", all stored; every dialog a command opens is
// recorded by its name and handed to OnDialog.
class OrderOfPlayPageTest : public RealProgramTest {
 protected:
  TMainProgram& Start() {
    FileName = SmallFile(QStringLiteral("oop.jx"));
    StoreSettings(FileName, [](TSettings& s) { s.SetSettingBool(setting::UseOOP.Text(), true); });
    StartProgram();
    Program->Window().resize(1400, 800);
    Program->Session().OpenFile(FileName, false);
    TTournament& t = Program->Tournament();
    AddDay(t, kOOPDay, {Hm(9, 0), Hm(10, 0), Hm(11, 0)})->Save();
    SaveTournamentTimes(Program->Session().DM(), t);
    TTournamentBuilder b(t);
    TLocation* park = b.Location();
    park->Name = QStringLiteral("Park");
    park->Save();
    for (const char* name : {"Centre", "Two"}) {
      TCourt* court = b.Court(park);
      court->Name = QString::fromLatin1(name);
      court->Save();
    }
    for (TMatch* match : t.Matches()) {
      match->RoundNr = match->Planning() / 1000;
      match->RoundName = QStringLiteral("R%1").arg(match->RoundNr);
    }
    Program->Window().Refresh(TViewRefresh::ShowOrdersOfPlay);
    Program->Session().ShowPage(pgOrderOfPlay);
    return *Program;
  }
  // Closes the program's file and reads it again into `reopened`; false when it fails.
  bool CloseAndReopen(TDM& other, TTournament& reopened) {
    Program->Session().CloseTournament();
    other.Open(FileName);
    other.ConnectDB(reopened);
    return other.LoadTournament(reopened) == 0;
  }
  // The page's match list shows the matches of the round named in the round filter.
  static void ListRound(TMainProgram& program, const char* round) {
    program.Window().Refresh(TViewRefresh::FillOOPDrawFilter);
    auto* rounds = program.Window().OrderOfPlayPage()->findChild<QComboBox*>(QStringLiteral("cbOOPRound"));
    rounds->setCurrentIndex(rounds->findText(QString::fromLatin1(round)));
    emit rounds->activated(rounds->currentIndex());
  }
  // Drops the match list's row onto the cell of the table's column and round.
  static void DropRow(TOrderOfPlayPage& page, TKorvelOrderOfPlay& view, int row, int32_t col, int32_t round) {
    auto* list = page.findChild<QTreeWidget*>(QStringLiteral("lvOOPMatch"));
    list->setCurrentItem(list->topLevelItem(row));
    const TRect cell = view.CellRect(col, 8 * (round - 1) + 3);
    view.DragDrop(list, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }

  QString FileName;
};

}  // namespace

TEST_F(OrderOfPlayPageTest, TheDayGetsItsSheetAndTheCommandsWorkFromTheWindow) {
  TMainProgram& program = Start();
  TTournament& t = program.Tournament();
  TOrderOfPlayPage* page = program.Window().OrderOfPlayPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Sheets()->count(), 1);
  ASSERT_EQ(t.OrderOfPlays().Count(), 1);
  TOrderOfPlay* oop = t.OrderOfPlays()[0];
  EXPECT_GT(oop->ID(), 0) << "a missing order of play is made and saved";
  EXPECT_EQ(oop->Courts().Count(), 2) << "with every court";
  TKorvelOrderOfPlay* view = page->GetActiveOrderOfPlayView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Rows(), 8 * oop->NumRounds + 1);

  program.Window().Refresh(TViewRefresh::FillOOPDrawFilter);
  auto* rounds = page->findChild<QComboBox*>(QStringLiteral("cbOOPRound"));
  rounds->setCurrentIndex(rounds->findText(QStringLiteral("R3")));
  emit rounds->activated(rounds->currentIndex());
  ASSERT_EQ(page->ListedMatches().size(), 4u) << "the first round of the first draw";
  DropRow(*page, *view, 0, 1, 1);
  DropRow(*page, *view, 1, 2, 1);
  DropRow(*page, *view, 2, 1, 2);
  EXPECT_EQ(page->ListedMatches()[0]->OrderOfPlayItems().Count(), 1);
  EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lblInfo"))->text(),
            QStringLiteral("Total matches: 4, Not scheduled: 1"));

  // Auto Fill gets only the list's unscheduled match.
  OnDialog = [](QDialog& dialog) {
    if (dialog.objectName() == QLatin1String("frmFillOOP"))
      dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  };
  Opened.clear();
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("btnFillOOP")));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("frmFillOOP")});
  EXPECT_EQ(page->ListedMatches()[3]->OrderOfPlayItems().Count(), 1);
  OnDialog = nullptr;

  // The properties dialog on its first page; its OK keeps four rounds.
  OnDialog = [](QDialog& dialog) {
    dialog.findChild<QSpinBox*>(QStringLiteral("seRounds"))->setValue(4);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPProperties")));
  OnDialog = nullptr;
  EXPECT_EQ(oop->NumRounds, 4);
  EXPECT_EQ(view->Rows(), 33) << "the table is rebuilt";

  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPLock")));
  EXPECT_TRUE(oop->Locked);
  UI.Messages.clear();
  DropRow(*page, *view, 3, 2, 3);
  EXPECT_EQ(UI.Messages.size(), 1) << "a locked order of play refuses the drop";
  view->Repaint();
  Grab(program.Window(), "orderofplay-page");
  {
    TCellControlView table;
    table.SetControl(view);
    table.resize(760, 560);
    table.show();
    view->SelectOOPItem(view->OrderOfPlay()->OrderOfPlayItems()[0]);
    Grab(table, "orderofplay-table");
    table.SetControl(nullptr);
  }
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPLock")));
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPLock")));

  for (const char* name : {"oopClearRow", "oopFillRow", "OOPClearMatch", "OOPClear", "OOPDoCellProperties",
                           "OOPFindPlayer", "OOPMatchList", "DrawLocation", "DrawUrgentMatches"})
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(name))) << name;

  // Reopened: the cells, the rounds and the lock are in the file.
  const int32_t id = oop->ID();
  TTournament reopened;
  TDM other(&Secrets);
  ASSERT_TRUE(CloseAndReopen(other, reopened));
  const TOrderOfPlay* stored = reopened.OrderOfPlays().ItemByID(id);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->NumRounds, 4);
  EXPECT_TRUE(stored->Locked);
  int32_t withMatch = 0;
  for (const TOrderOfPlayItem* cell : stored->OrderOfPlayItems())
    withMatch += cell->Match() ? 1 : 0;
  EXPECT_EQ(withMatch, 4);
}

TEST_F(OrderOfPlayPageTest, DrawLocationsAndAConversionAreStored) {
  TMainProgram& program = Start();
  TTournament& t = program.Tournament();
  TDrawLocationForm form(t, UI);
  ASSERT_GT(form.Rows.size(), 0u);
  form.Rows[0].Selected = true;
  ASSERT_TRUE(form.Assign());
  EXPECT_EQ(form.Ok(), 1);
  const int32_t drawId = form.Rows[0].Draw->ID();

  // A match at 10:00 on Centre becomes the second round's cell on Centre.
  TMatch* match = nullptr;
  for (TMatch* m : t.Matches())
    if (!match && m->IsMatch() && m->Entry1() && m->Entry2())
      match = m;
  ASSERT_NE(match, nullptr);
  TCourt* centre = nullptr;
  for (TCourt* court : t.Courts())
    if (court->Name == QLatin1String("Centre"))
      centre = court;
  match->SetPlayTime(kOOPDay + Hm(10, 0));
  match->SetCourt(centre);
  match->Save();
  const int32_t matchId = match->ID();
  TConvertOOPForm convert(t, program.Session().DM().Settings(), UI);
  convert.Load();
  ASSERT_TRUE(convert.DoIt());
  EXPECT_EQ(convert.Converted, 1);

  TTournament reopened;
  TDM other(&Secrets);
  ASSERT_TRUE(CloseAndReopen(other, reopened));
  const TDraw* draw = reopened.Draws().ItemByID(drawId);
  ASSERT_NE(draw, nullptr);
  ASSERT_NE(draw->Location(), nullptr);
  EXPECT_EQ(draw->Location()->Name, QStringLiteral("Park"));
  EXPECT_EQ(draw->Court(), nullptr);
  const TMatch* stored = reopened.Matches().ItemByID(matchId);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->PlayTime(), kOOPDay) << "the clock time is gone";
  ASSERT_EQ(stored->OrderOfPlayItems().Count(), 1);
  EXPECT_EQ(stored->OrderOfPlayItems()[0]->Name(), QStringLiteral("2nd match on Centre"));
  EXPECT_EQ(reopened.OrderOfPlays()[0]->NumRounds, 3) << "a round per slot";
}

TEST_F(OrderOfPlayPageTest, TheMenuCommandsActOnTheSelectedCell) {
  TMainProgram& program = Start();
  TOrderOfPlayPage* page = program.Window().OrderOfPlayPage();
  TKorvelOrderOfPlay* view = page->GetActiveOrderOfPlayView();
  ASSERT_NE(view, nullptr);
  ListRound(program, "R3");
  DropRow(*page, *view, 0, 1, 1);
  DropRow(*page, *view, 1, 2, 1);
  DropRow(*page, *view, 2, 1, 2);
  TMatch* first = page->ListedMatches()[0];
  TMatch* third = page->ListedMatches()[2];
  ASSERT_TRUE(view->SelectOOPItem(first->OrderOfPlayItems()[0]));
  const auto run = [&program](const char* name) {
    return program.Commands().Execute(QString::fromLatin1(name));
  };

  Opened.clear();
  ASSERT_TRUE(run("OOPDoCellProperties"));
  EXPECT_EQ(Opened, QStringList{QStringLiteral("frmOOPItemProperties")});
  ASSERT_TRUE(run("OOPMatchLivescore"));
  EXPECT_EQ(first->Livescore(), 1);
  UI.ExpectYesNo(QStringLiteral("set the entire row to ["), true);
  ASSERT_TRUE(run("oopFillRow"));
  UI.ExpectYesNo(QStringLiteral("remove this match from the order of play"), true);
  ASSERT_TRUE(run("OOPClearMatch"));
  EXPECT_EQ(first->OrderOfPlayItems().Count(), 0);
  UI.ExpectYesNo(QStringLiteral("clear the entire row"), true);
  ASSERT_TRUE(run("oopClearRow"));
  EXPECT_EQ(page->ListedMatches()[1]->OrderOfPlayItems().Count(), 0) << "the whole first round";
  EXPECT_EQ(third->OrderOfPlayItems().Count(), 1);
  auto* panel = page->findChild<QWidget*>(QStringLiteral("pnlOOPMatchList"));
  ASSERT_TRUE(run("OOPMatchList"));
  EXPECT_FALSE(panel->isVisible());
  ASSERT_TRUE(run("OOPMatchList"));
  EXPECT_TRUE(panel->isVisible());
  UI.ExpectYesNo(QStringLiteral("clear the order of play"), true);
  ASSERT_TRUE(run("OOPClear"));
  EXPECT_EQ(third->OrderOfPlayItems().Count(), 0);
  Opened.clear();
  ASSERT_TRUE(run("DrawLocation"));
  ASSERT_TRUE(run("OOPFindPlayer"));
  EXPECT_EQ(Opened.value(0), QStringLiteral("frmDrawLocation"));
  EXPECT_EQ(Opened.size(), 2) << "the player picker opens; Cancel ends the search";
  EXPECT_TRUE(program.Commands().Exists(QStringLiteral("OOPPrint")));
  EXPECT_TRUE(UI.AllUsed());
}

// A result changes who may play in the winner's next cell: the conflict marks of that order
// of play are worked out again and the table shows them.
TEST_F(OrderOfPlayPageTest, AResultMarksTheConflictsOfTheWinnersNextCell) {
  TMainProgram& program = Start();
  TOrderOfPlayPage* page = program.Window().OrderOfPlayPage();
  TKorvelOrderOfPlay* view = page->GetActiveOrderOfPlayView();
  ASSERT_NE(view, nullptr);
  ListRound(program, "R3");
  TMatch* first = page->ListedMatches()[0];
  ASSERT_TRUE(first->Entry1() && first->Entry2());
  DropRow(*page, *view, 0, 1, 1);
  TMatch* next = first->WinnerTo();
  ASSERT_NE(next, nullptr);
  ListRound(program, "R2");
  const std::vector<TMatch*> second = page->ListedMatches();
  const auto row = std::find(second.begin(), second.end(), next);
  ASSERT_NE(row, second.end());
  DropRow(*page, *view, int(row - second.begin()), 1, 2);
  ASSERT_EQ(next->OrderOfPlayItems().Count(), 1);
  TOrderOfPlayItem* nextCell = next->OrderOfPlayItems()[0];
  // Marks gone stale: only working them out again shows the clash of the two rows.
  for (TOrderOfPlayItem* cell : nextCell->OrderOfPlay()->OrderOfPlayItems())
    cell->Highlight = 0;
  OnDialog = [](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmMatchProperties&>(dialog);
    TScore& score = d.Form().ScoreBox.Score;
    score.Set(1, 1, 6), score.Set(1, 2, 3), score.Set(2, 1, 6), score.Set(2, 2, 4);
    d.Form().WinnerClicked(1);
    d.RefreshControls();
    d.Button3->click();
  };
  first->Properties();
  ASSERT_EQ(first->Winner(), 1);
  EXPECT_EQ(nextCell->Highlight, TOrderOfPlayLayout::ConflictLevel(1));
  EXPECT_EQ(first->OrderOfPlayItems()[0]->Highlight, TOrderOfPlayLayout::ConflictLevel(1));
}

// "Cell Properties" tells the venue's TV of the cell's match, whether or not the dialog
// changed anything.
TEST_F(OrderOfPlayPageTest, CellPropertiesTellTheTVOfTheCellsMatch) {
  TLinkPeerProcess tv(QStringLiteral("tv"));
  ASSERT_TRUE(tv.Started()) << tv.Error().toStdString();
  TMainProgram& program = Start();
  TSettings& settings = program.Session().DM().Settings();
  settings.SetSettingBool(QStringLiteral("LiveTVEnabled"), true);
  settings.SetSettingString(QStringLiteral("LiveTVIP"), QStringLiteral("127.0.0.1"));
  settings.SetSettingInteger(QStringLiteral("WebID"), 8);
  program.Links().LiveTV().LiveTVClient().SetServerPort(tv.Port());
  TOrderOfPlayPage* page = program.Window().OrderOfPlayPage();
  TKorvelOrderOfPlay* view = page->GetActiveOrderOfPlayView();
  ASSERT_NE(view, nullptr);
  ListRound(program, "R3");
  ASSERT_FALSE(page->ListedMatches().empty());
  TMatch* match = page->ListedMatches()[0];
  DropRow(*page, *view, 0, 1, 1);
  ASSERT_EQ(match->OrderOfPlayItems().Count(), 1);
  ASSERT_TRUE(view->SelectOOPItem(match->OrderOfPlayItems()[0]));
  // What the drop itself sent is read first.
  while (tv.Next(QStringLiteral("GOT"), 1000)) {
  }
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPDoCellProperties")));
  const auto got = tv.Next(QStringLiteral("GOT"));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->join(u'\t').contains(QStringLiteral("Matches=%1").arg(match->ID())))
      << got->join(u'\t').toStdString();
}

// With a tournament open the print opens on the active table (its layout first) and the
// workbook export writes a sheet per order of play.
TEST_F(OrderOfPlayPageTest, PrintAndWorkbookCommandsWork) {
  TMainProgram& program = Start();
  TPdfReportRunner runner(FDir.path());
  Real.SetReportRunner(&runner);
  OnDialog = [](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("frmPrintOOP"))
      dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  };
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPPrint")));
  EXPECT_EQ(Opened.value(0), QStringLiteral("frmPrintOOP"));
  EXPECT_EQ(Opened.value(1), QStringLiteral("frmOOPProperties")) << "the layout before the print";
  EXPECT_EQ(runner.Runs.size(), 1u);
  const QString file = FDir.filePath(QStringLiteral("oop.xlsx"));
  UI.ExpectSaveFile(file);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPExportExcel")));
  EXPECT_TRUE(QFile::exists(file));
  UI.ExpectSaveFile(QString());
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("OOPExportExcel"))) << "Cancel writes nothing";
  // The file's draws hang under no stage: give the men's draw one named with characters a
  // sheet name cannot hold.
  TTournamentBuilder b(program.Tournament());
  TDraw* ms = program.Tournament().Draws()[0];
  TStage* stage = b.Stage(ms->Event());
  stage->Name = QStringLiteral("Main/Draw: a very long stage name indeed");
  ms->SetStage(stage);
  const QString draws = FDir.filePath(QStringLiteral("draws.xlsx"));
  UI.ExpectSaveFile(draws);
  UI.ExpectYesNo(QStringLiteral("scheduled matches"), true);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawExportExcel")));
  const TXLSWorkbook book = TXLSWorkbook::FromFile(draws);
  ASSERT_GE(book.Count(), 1);
  EXPECT_EQ(book.Sheet(0)->Name(), QStringLiteral("MS-MainDraw a very long stage"));
  EXPECT_TRUE(book.Sheet(0)->CellAsString(0, 1).startsWith(QStringLiteral("MS-Main/Draw:")));
  EXPECT_GT(book.Sheet(0)->LastRow(), 3) << "the view's rows under the heading";
  EXPECT_TRUE(UI.AllUsed());
}
