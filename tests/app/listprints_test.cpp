#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "controls/korvellistview.h"
#include "controls/rowlist.h"
#include "reports/gui/frmleagueschedule.h"
#include "reports/gui/frmprintdrawgroup.h"
#include "reports/gui/frmprintentries.h"
#include "reports/gui/frmprintfinalpositions.h"
#include "reports/gui/frmprintwinners.h"
#include "reports/gui/frmselectdraw.h"
#include "tests/support/pdfreportrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {
bool FindTextIn(const TDisplayList& list, const char* text) {
  for (const TDisplayPage& page : list.Pages)
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == QString::fromLatin1(text))
        return true;
  return false;
}

// The program's own factory on a tournament file: the list prints of the Reports menu open
// on it, keep their options in it and print through the report runner.
class ListPrints : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    File = SmallFile(QStringLiteral("lists.jx"));
    Session->OpenFile(File, false);
    ASSERT_TRUE(Session->IsOpen());
    Dialogs.SetUserInterface(&UI);
    Dialogs.SetSession(Session.get());
    Dialogs.SetReportRunner(&Runner);
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  }
  static void Keep(QWidget& window, const char* name) {
    window.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/") + QString::fromLatin1(name));
  }
  // The file's settings as another program run reads them.
  template <class TRead>
  auto Reopened(TRead read) {
    Session->CloseTournament();
    TDM other(&Secrets);
    other.Open(File);
    auto value = read(other.Settings());
    other.Close();
    return value;
  }

  QString File;
  TProgramDialogs Dialogs;
  TPdfReportRunner Runner{FDir.path()};
};

TEST_F(ListPrints, EveryListPrintIsPresent) {
  for (TDialog print : {TDialog::PrintEntries, TDialog::PrintFinalPositions, TDialog::PrintWinners,
                        TDialog::PrintDrawGroup, TDialog::LeagueSchedule, TDialog::ClubList,
                        TDialog::PlayersEliminationStatus, TDialog::DrawStandings, TDialog::RoundRobinForm,
                        TDialog::RoundRobinOverview, TDialog::SelectDraw})
    EXPECT_TRUE(Dialogs.Has(print)) << DialogName(print).toStdString();
  EXPECT_TRUE(Dialogs.Has(TDialog::RoundRobinFormJudo)) << "the judo pool sheet";
}

TEST_F(ListPrints, TheEntryListOpensOnTheRosterEventAndPrints) {
  TEvent* women = Tournament.Events()[1];
  Dialogs.RunDialog = [women](QDialog& dialog) {
    auto& entries = dynamic_cast<TfrmPrintEntries&>(dialog);
    entries.show();
    Keep(entries, "print-entries-program.png");
    EXPECT_EQ(entries.Form().SelectedRow, -1) << "no stage has entries in the small file";
    (void)women;
    entries.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    entries.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    return int(QDialog::Rejected);
  };
  TPrintRequest request;
  request.Event = women;
  Dialogs.ShowPrint(TDialog::PrintEntries, request);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1) << "nothing ticked: an empty page";
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(ListPrints, FinalPositionsKeepTheirOptionsInTheFile) {
  Dialogs.RunDialog = [](QDialog& dialog) {
    auto& places = dynamic_cast<TfrmPrintFinalPositions&>(dialog);
    places.show();
    Keep(places, "print-final-positions-program.png");
    places.findChild<QCheckBox*>(QStringLiteral("chkMemberID"))->setChecked(true);
    places.findChild<QComboBox*>(QStringLiteral("cbShow"))->setCurrentIndex(3);  // Club, stored as 4
    places.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    return int(QDialog::Rejected);
  };
  Dialogs.ShowPrint(TDialog::PrintFinalPositions, {});
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Tournament.ScoreSheetInfo, 4);
  const auto stored = Reopened([](TSettings& s) {
    return std::pair{s.GetSettingBool(QStringLiteral("FinalPositionsMemberID"), false),
                     s.GetSettingInteger(QStringLiteral("ScoreSheetShow"), 0)};
  });
  EXPECT_TRUE(stored.first);
  EXPECT_EQ(stored.second, 4);
}

TEST_F(ListPrints, WinnersKeepTheirChoicesInTheFile) {
  Dialogs.RunDialog = [](QDialog& dialog) {
    auto& winners = dynamic_cast<TfrmPrintWinners&>(dialog);
    winners.show();
    winners.findChild<QCheckBox*>(QStringLiteral("chkConsRunnerUp"))->setChecked(true);
    winners.findChild<QComboBox*>(QStringLiteral("cbWinnerExtra"))->setCurrentIndex(1);
    winners.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    return winners.result();
  };
  Dialogs.ShowPrint(TDialog::PrintWinners, {});
  ASSERT_EQ(Runner.Runs.size(), 1u);
  const auto stored = Reopened([](TSettings& s) {
    return std::tuple{s.GetSettingBool(QStringLiteral("WinnersSemis"), true),
                      s.GetSettingBool(QStringLiteral("WinnersCons1"), false),
                      s.GetSettingBool(QStringLiteral("WinnersCons2"), false),
                      s.GetSettingInteger(QStringLiteral("WinnerExtra"), 2)};
  });
  EXPECT_EQ(stored, std::tuple(false, true, true, 1));
}

TEST_F(ListPrints, TheGroupSheetKeepsItsOptionsInTheFile) {
  Dialogs.RunDialog = [](QDialog& dialog) {
    auto& groups = dynamic_cast<TfrmPrintDrawGroup&>(dialog);
    groups.show();
    Keep(groups, "print-draw-group-program.png");
    EXPECT_EQ(groups.List()->ItemCount(), 0) << "no round robins in the small file";
    groups.findChild<QCheckBox*>(QStringLiteral("chkShowStartTime"))->setChecked(false);
    groups.findChild<QComboBox*>(QStringLiteral("cbPlayerExtra"))->setCurrentIndex(3);
    groups.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    return groups.result();
  };
  Dialogs.ShowPrint(TDialog::PrintDrawGroup, {});
  EXPECT_TRUE(Runner.Runs.empty()) << "nothing to print: the dialog stays";
  const auto stored = Reopened([](TSettings& s) {
    return std::tuple{s.GetSettingBool(QStringLiteral("ShowDrawGroupStartTime"), true),
                      s.GetSettingBool(QStringLiteral("ShowDrawGroupCourt"), false),
                      s.GetSettingInteger(QStringLiteral("DrawGroupExtra"), 0)};
  });
  EXPECT_EQ(stored, std::tuple(false, true, 3));
}

TEST_F(ListPrints, TheReportsWithoutADialogPrintWhatTheCommandsCollected) {
  TPrintRequest request;
  request.Players = {Tournament.Players()[0], Tournament.Players()[1]};
  request.Clubs = {nullptr};
  for (TDraw* draw : Tournament.Draws())
    request.Draws.push_back(draw);
  for (TDialog print : {TDialog::ClubList, TDialog::PlayersEliminationStatus, TDialog::DrawStandings,
                        TDialog::RoundRobinForm, TDialog::RoundRobinOverview})
    Dialogs.ShowPrint(print, request);
  ASSERT_EQ(Runner.Runs.size(), 5u);
  const char* titles[] = {"Clubs", "Players Elimination Status", "Draw Standings", "Round Robin Form",
                          "Round Robin Overview"};
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(FindTextIn(Runner.Runs[size_t(i)].List, titles[i])) << titles[i];
  EXPECT_EQ(Runner.Runs[3].Pages, 2) << "a page per draw";
}

TEST_F(ListPrints, TheLeagueDialogAndTheDrawPickerOpen) {
  Dialogs.RunDialog = [](QDialog& dialog) {
    if (auto* league = dynamic_cast<TfrmLeagueSchedule*>(&dialog)) {
      league->show();
      league->findChild<QPushButton*>(QStringLiteral("btnSchedule"))->click();
      return int(QDialog::Rejected);
    }
    auto& picker = dynamic_cast<TfrmSelectDraw&>(dialog);
    picker.show();
    EXPECT_EQ(picker.List()->ItemCount(), 0) << "round robins only";
    return int(QDialog::Rejected);
  };
  Dialogs.ShowPrint(TDialog::LeagueSchedule, {});
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindTextIn(Runner.Runs[0].List, "League Schedule"));
  EXPECT_TRUE(Dialogs.SelectDraws(true).empty());
}
}  // namespace

// With the program's factory the window enables the list prints once a tournament is open.
TEST_F(ListPrints, TheWindowEnablesTheListPrints) {
  TProgramDialogs dialogs;
  TMainProgram program(UI, Config, dialogs, &Secrets);
  dialogs.SetOwner(&program.Window());
  dialogs.SetUserInterface(&UI);
  dialogs.SetSession(&program.Session());
  program.Create(TStartupSwitches{});
  program.Show({});
  const QString file = SmallFile(QStringLiteral("window.jx"));
  UI.ExpectOpenFile(file);
  program.Window().Action(QStringLiteral("TournamentOpen"))->trigger();
  ASSERT_TRUE(program.Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
  for (const char* action :
       {"ReportRoundRobinForm", "ReportRoundRobinOverview", "actReportDrawGroups", "ReportDrawStandings",
        "ReportPlayersEliminationStatus", "ReportEntries", "ReportFinalPositions", "ReportWinners",
        "ReportPlayersPerClub"}) {
    QAction* a = program.Window().Action(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    EXPECT_TRUE(a->isEnabled()) << action;
    EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(action))) << action;
  }
  EXPECT_TRUE(program.Commands().Exists(QStringLiteral("ReportLeagueSchedule"))) << "there, though hidden";
  EXPECT_FALSE(program.Window().Action(QStringLiteral("ReportLeagueSchedule"))->isVisible());
}
