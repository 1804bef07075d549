// The match lists of the Reports menu on a tournament file: each dialog set and confirmed,
// its report run to PDF, and the settings it keeps in the file.
#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "foundation/gui/displaylist.h"
#include "foundation/xlsworkbook.h"
#include "model/information/tournamentinformation.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/support/pdfreportrunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
class MatchPrints : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FileName = SmallFile(QStringLiteral("matches.jx"));
    Open();
  }
  void Open() {
    if (Session->IsOpen())
      Session->CloseTournament();
    Session->OpenFile(FileName, false);
    ASSERT_TRUE(Session->IsOpen());
    Program.SetUserInterface(&UI);
    Program.SetSession(Session.get());
    Program.SetReportRunner(&Runner);
  }
  // A day with three slots and the first-round matches of both draws on two courts of a hall.
  void PlanDay() {
    Tournament.TournamentDays().SetNrOfTimesPerDay(3);
    Day = Tournament.TournamentDays().Add();
    Day->Date = EncodeDate(2026, 7, 4);
    for (int s = 0; s < 3; ++s)
      Day->TournamentTimes()[s]->Time = (10 + s) / 24.0;
    Hall = Tournament.Locations().Add();
    Hall->Name = QStringLiteral("Hall");
    for (int i = 0; i < 2; ++i) {
      TCourt* court = Tournament.Courts().Add();
      court->Name = QStringLiteral("Court %1").arg(i + 1);
      court->SetID(900 + i);
      court->SetLocation(Hall);
      Courts.push_back(court);
    }
    int placed = 0;
    for (TMatch* match : Tournament.Matches())
      if (match->IsMatch() && match->Entry1() && match->Entry2()) {
        match->SetCourt(Courts[size_t(placed % 2)]);
        match->SetPlayTime(Day->Date + (10 + placed / 2 % 3) / 24.0);
        ++placed;
      }
    ASSERT_GT(placed, 2);
    Tournament.ClassifyAllMatches();
  }
  // Runs the dialog of the print through `steps`, then presses the named button.
  void RunDialog(TDialog print, const std::function<void(QDialog&)>& steps, const char* button,
                 const TPrintRequest& request = {}) {
    Program.RunDialog = [&](QDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      steps(dialog);
      dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
      return dialog.result();
    };
    Program.ShowPrint(print, request);
  }
  static void Check(QDialog& dialog, const char* list, int row) {
    dialog.findChild<QListWidget*>(QString::fromLatin1(list))->item(row)->setCheckState(Qt::Checked);
  }
  QString Texts(size_t run) const {
    QStringList texts;
    for (const TDisplayPage& page : Runner.Runs[run].List.Pages)
      texts << page.Texts().join(u'|');
    return texts.join(QStringLiteral("||"));
  }

  QString FileName;
  TProgramDialogs Program;
  TPdfReportRunner Runner{FDir.path()};
  TTournamentDay* Day = nullptr;
  TLocation* Hall = nullptr;
  std::vector<TCourt*> Courts;
};
}  // namespace

TEST_F(MatchPrints, PrintMatchesPreviewsTheCheckedDaysOrSaysWhy) {
  PlanDay();
  struct Case {
    const char* name;
    bool checkDay;
    const char* time1;
    int runs;
    QString message;
  } cases[] = {
      {"the day", true, "00:00", 1, {}},
      {"no day", false, "00:00", 0, QStringLiteral("There are no matches to print.")},
      {"a time that is none", true, "25:00", 0, QStringLiteral("Not a valid time")},
      {"a window after every match", true, "23:00", 0, QStringLiteral("There are no matches to print.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runner.Runs.clear();
    UI.Messages.clear();
    RunDialog(
        TDialog::PrintMatches,
        [&](QDialog& dialog) {
          if (c.checkDay)
            Check(dialog, "lvDay", 1);
          dialog.findChild<QLineEdit*>(QStringLiteral("Time1"))->setText(QString::fromLatin1(c.time1));
        },
        "Button3");
    ASSERT_EQ(int(Runner.Runs.size()), c.runs);
    if (!c.message.isEmpty()) {
      ASSERT_EQ(UI.Messages.size(), 1);
      EXPECT_TRUE(UI.Messages[0].contains(c.message)) << UI.Messages[0].toStdString();
    } else {
      EXPECT_TRUE(Texts(0).contains(QStringLiteral("Matches of Saturday"))) << Texts(0).toStdString();
      EXPECT_TRUE(Texts(0).contains(QStringLiteral("Court 1")));
      Runner.KeepForReview(QStringLiteral("matchesperday"));
    }
  }
  // The window is kept, and the columns when the dialog closes.
  RunDialog(
      TDialog::PrintMatches,
      [&](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Button7"))->click();
        Check(dialog, "lvFields", 1);
      },
      "Button2");
  EXPECT_EQ(Config.MatchFields, QStringLiteral("2"));
  EXPECT_NEAR(DM.Settings().GetSettingFloat(QStringLiteral("PrintMatchTime1"), -1), 23.0 / 24, 1e-6);
}

TEST_F(MatchPrints, PrintMatchesWritesASheetPerDayWithMatches) {
  PlanDay();
  TTournamentDay* empty = Tournament.TournamentDays().Add();
  empty->Date = Day->Date + 1;
  const QString file = Path(QStringLiteral("matches.xlsx"));
  UI.ExpectSaveFile(file);
  RunDialog(
      TDialog::PrintMatches,
      [&](QDialog& dialog) {
        Check(dialog, "lvDay", 1);
        Check(dialog, "lvDay", 2);
      },
      "Button4");
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 1) << "the day without matches gets no sheet";
  const TXLSWorksheet& sheet = *book.Sheet(0);
  EXPECT_EQ(sheet.Name(), "Saturday 04 Jul 2026");
  EXPECT_EQ(sheet.CellAsString(0, 1), "Saturday 04 Jul 2026");
  EXPECT_EQ(sheet.CellAsString(0, 3), "Time");
  EXPECT_GE(sheet.LastRow(), 6);
}

TEST_F(MatchPrints, CourtScheduleOneReportPerCheckedDayAndItsSettingsKept) {
  PlanDay();
  RunDialog(
      TDialog::CourtSchedule,
      [&](QDialog& dialog) {
        Check(dialog, "lvDay", 0);
        dialog.findChild<QSpinBox*>(QStringLiteral("udCourtsPerPage"))->setValue(1);
      },
      "Button1");
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 2);
  EXPECT_TRUE(Texts(0).contains(QStringLiteral("Court Schedule Saturday"))) << Texts(0).toStdString();
  EXPECT_TRUE(Texts(0).contains(QStringLiteral("vs.")));
  Runner.KeepForReview(QStringLiteral("courtschedule"));
  EXPECT_GT(Runner.Runs[0].List.Pages[0].Width, Runner.Runs[0].List.Pages[0].Height) << "landscape by default";
  RunDialog(
      TDialog::CourtSchedule,
      [&](QDialog& dialog) {
        Check(dialog, "lvDay", 0);
        dialog.findChild<QRadioButton*>(QStringLiteral("rbPortrait"))->setChecked(true);
      },
      "Button1");
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_LT(Runner.Runs[1].List.Pages[0].Width, Runner.Runs[1].List.Pages[0].Height);
  Open();
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("CourtScheduleCourts"), 5), 1);
}

TEST_F(MatchPrints, AlphabeticalListPrintsTheDaysPlayersAndKeepsTheHeader) {
  PlanDay();
  ASSERT_NE(Tournament.TournamentInformation, nullptr);
  Tournament.TournamentInformation->Director = QStringLiteral("Dana Desk");
  RunDialog(
      TDialog::MatchesAlphabeticalList,
      [&](QDialog& dialog) {
        dialog.findChild<QListWidget*>(QStringLiteral("lvDay"))->setCurrentRow(0);
        dialog.findChild<QLineEdit*>(QStringLiteral("edtHeader"))
            ->setText(QStringLiteral("Courts open at nine"));
      },
      "Button1");
  ASSERT_EQ(Runner.Runs.size(), 1u);
  const QString texts = Texts(0);
  EXPECT_TRUE(texts.contains(QStringLiteral("Alphabetical Match List"))) << texts.toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Courts open at nine")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Order of Play released")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Dana Desk"))) << "the footer names the director without an order of play";
  EXPECT_TRUE(texts.contains(QStringLiteral("Hall")));
  Runner.KeepForReview(QStringLiteral("alphabetical"));
  Open();
  EXPECT_EQ(DM.Settings().GetSettingString(QStringLiteral("AlphaListHeader"), {}),
            QStringLiteral("Courts open at nine"));
}

TEST_F(MatchPrints, MatchesPerLocationPrintsTheHallsMatches) {
  PlanDay();
  RunDialog(
      TDialog::MatchesPerLocation, [](QDialog&) {}, "Button2");
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(Texts(0).contains(QStringLiteral("Matches  Hall"))) << Texts(0).toStdString();
  EXPECT_TRUE(Texts(0).contains(QStringLiteral("Court 2")));
  Runner.KeepForReview(QStringLiteral("perlocation"));
}

TEST_F(MatchPrints, PaymentsAndFirstMatchesRunFromTheirRequests) {
  TPrintRequest request;
  for (TPlayer* player : Tournament.Players())
    request.Players.push_back(player);
  Program.ShowPrint(TDialog::Payments, request);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(Texts(0).contains(QStringLiteral("Payments")));
  EXPECT_TRUE(Texts(0).contains(QStringLiteral(" Total|"))) << Texts(0).toStdString();
  TPrintRequest firstMatches;
  firstMatches.Title = QStringLiteral("Not Warned");
  Program.ShowPrint(TDialog::FirstMatches, firstMatches);
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_TRUE(Texts(1).contains(QStringLiteral("Not Warned")));
  Runner.KeepForReview(QStringLiteral("payments"));
}

// With a file open the match-list commands reach their prints.
TEST_F(AppTest, MatchListCommandsOpenTheirPrints) {
  Session->OpenFile(SmallFile(QStringLiteral("commands.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  for (TDialog d : {TDialog::PrintMatches, TDialog::CourtSchedule, TDialog::MatchesAlphabeticalList,
                    TDialog::MatchesPerLocation, TDialog::CheckIn, TDialog::DailyMatchData})
    Dialogs.Present.insert(d);
  Session->ShowMenus();
  for (const char* action :
       {"MatchPrint", "ReportMatches", "ReportCourtSchedule", "ReportMatchesAlphabeticalList",
        "ReportMatchesPerLocation", "ReportCheckin", "ReportDailyMatches"}) {
    SCOPED_TRACE(action);
    const qsizetype shown = Dialogs.Shown.size();
    EXPECT_TRUE(Commands->Execute(QString::fromLatin1(action)));
    ASSERT_EQ(Dialogs.Shown.size(), shown + 1);
    EXPECT_TRUE(Dialogs.Shown.last().startsWith(QStringLiteral("Print ")))
        << Dialogs.Shown.last().toStdString();
  }
}
