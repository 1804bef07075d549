// The order-of-play prints from the desk: the print dialog on a tournament file, its grid and
// list through the report runner, and the start and finishing times.
#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "foundation/gui/displaylist.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/reportpdf.h"
#include "reports/gui/frmprintoop.h"
#include "tests/support/pdfreportrunner.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
class OOPPrints : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(SmallFile(QStringLiteral("oop.jx")), false);
    ASSERT_TRUE(Session->IsOpen());
    Program.SetUserInterface(&UI);
    Program.SetSession(Session.get());
    Program.SetReportRunner(&Runner);
    TTournamentDay* day = Tournament.TournamentDays().Add();
    day->Date = EncodeDate(2026, 7, 4);
    Day = day;
    OOP = Tournament.OrderOfPlays().Add();
    OOP->TournamentDay = day;
    OOP->NumRounds = 10;
    OOP->MaxCourtsPerPage = 4;
    OOP->MaxRoundsPerPage = 6;
    for (int i = 0; i < 6; ++i) {
      TCourt* court = Tournament.Courts().Add();
      court->Name = QStringLiteral("Court %1").arg(i + 1);
      court->SetID(900 + i);
      OOP->Courts().Add(court);
    }
    int placed = 0;
    for (TMatch* match : Tournament.Matches())
      if (match->IsMatch() && match->Entry1() && match->Entry2() && placed < 8) {
        TOrderOfPlayItem* cell = Tournament.OrderOfPlayItems().Add();
        cell->SetOrderOfPlay(OOP);
        cell->SetCourtRound(OOP->Courts()[placed % 6], placed / 6 + 1);
        cell->SetMatch(match);
        ++placed;
      }
  }

  TProgramDialogs Program;
  TPdfReportRunner Runner{FDir.path()};
  TTournamentDay* Day = nullptr;
  TOrderOfPlay* OOP = nullptr;
};
}  // namespace

TEST_F(OOPPrints, DialogPrintsTheGridAndTheLists) {
  ASSERT_TRUE(Program.Has(TDialog::PrintOOP));
  struct Case {
    const char* button;
    int pages;
  } cases[] = {{"rbGrid", 4}, {"rbList", 1}, {"rbListResults", 1}};
  int edited = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Program.RunDialog = [&](QDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      dialog.findChild<QRadioButton*>(QString::fromLatin1(c.button))->setChecked(true);
      dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
      return dialog.result();
    };
    TPrintRequest request;
    request.OrderOfPlay = OOP;
    request.EditOrderOfPlay = [&](TOrderOfPlay* oop) {
      EXPECT_EQ(oop, OOP);
      ++edited;
    };
    const size_t before = Runner.Runs.size();
    Program.ShowPrint(TDialog::PrintOOP, request);
    ASSERT_EQ(Runner.Runs.size(), before + 1);
    EXPECT_EQ(Runner.Runs.back().Pages, c.pages);
    EXPECT_FALSE(OOP->IsPrinting) << "reset after the print";
  }
  EXPECT_EQ(edited, 3);
  // 6 courts by 10 rounds at 4 by 6: 2 x 2 pages of 3 courts and 5 rounds.
  const QStringList first = Runner.Runs.front().List.Pages[0].Texts();
  EXPECT_TRUE(first.join(u'|').contains(QStringLiteral("Page 1 of 4"))) << first.join(u'|').toStdString();
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  SaveDisplayListPdf(Runner.Runs.front().List, QStringLiteral(JX_ARTIFACTS_DIR "/oopgrid.pdf"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(OOPPrints, NoCourtsForTheLocationIsAnError) {
  OOP->Courts().Clear();
  Program.RunDialog = [&](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result();
  };
  TPrintRequest request;
  request.OrderOfPlay = OOP;
  Program.ShowPrint(TDialog::PrintOOP, request);
  EXPECT_TRUE(Runner.Runs.empty());
  EXPECT_TRUE(UI.Messages.join(u'\n').contains(QStringLiteral("No courts to be printed."))) << UI.Messages.join(u'\n').toStdString();
  EXPECT_FALSE(OOP->IsPrinting);
}

TEST_F(OOPPrints, PublishingWritesTheGridWithoutTheDialog) {
  OOP->Landscape = true;
  TDisplayList document;
  TPrintOOPForm::PrintPDF(Tournament, *OOP, document);
  EXPECT_EQ(document.PageCount(), 4);
  EXPECT_FALSE(OOP->IsPrinting);
  EXPECT_EQ(TPrintOOPForm::PdfFileName(42, Day->Date), "42_20260704.pdf");
  TOrderOfPlay* empty = Tournament.OrderOfPlays().Add();
  empty->TournamentDay = Day;
  TDisplayList none;
  TPrintOOPForm::PrintPDF(Tournament, *empty, none);
  EXPECT_EQ(none.PageCount(), 0);
}

TEST_F(OOPPrints, StartAndFinishingTimesPrint) {
  ASSERT_TRUE(Program.Has(TDialog::DailyMatchData));
  Tournament.MakeDailyMatchDataList();
  Program.ShowPrint(TDialog::DailyMatchData, {});
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_GE(Runner.Runs[0].Pages, 1);
}

TEST_F(OOPPrints, SignInListsTheDaysPlayersOnce) {
  ASSERT_TRUE(Program.Has(TDialog::CheckIn));
  // Plan every undecided first-round match of both events on the day.
  int planned = 0;
  for (TMatch* match : Tournament.Matches())
    if (match->IsMatch() && match->Source1() && match->Source1()->Entry() && match->Winner() == 0) {
      match->SetPlayTime(Day->Date + 0.5);
      ++planned;
    }
  ASSERT_GT(planned, 0);
  Tournament.ClassifyAllMatches();
  Program.RunDialog = [&](QDialog& dialog) {
    dialog.show();
    auto* days = dialog.findChild<QListWidget*>(QStringLiteral("lvDay"));
    days->setCurrentRow(0);
    dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    return dialog.result();
  };
  Program.ShowPrint(TDialog::CheckIn, {});
  ASSERT_EQ(Runner.Runs.size(), 1u);
  const QString texts = Runner.Runs[0].List.Pages[0].Texts().join(u'|');
  EXPECT_TRUE(texts.contains(QStringLiteral("All players must sign in PERSONALLY on arrival")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Sign In Saturday"))) << texts.toStdString();
  EXPECT_GE(texts.count(QStringLiteral("Player ")), 2) << texts.toStdString();
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  SaveDisplayListPdf(Runner.Runs[0].List, QStringLiteral(JX_ARTIFACTS_DIR "/signin.pdf"));
}
