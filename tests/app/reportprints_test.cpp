#include "tests/app/appfixture.h"

#include "app/commands/reportcommands.h"
#include "app/dialogs/programdialogs.h"
#include "model/matches/match.h"
#include "reports/gui/frmlabels.h"
#include "reports/gui/frmplayercheck.h"
#include "reports/gui/frmplayermatchesall.h"
#include "reports/gui/frmprintstatus.h"
#include "tests/support/pdfreportrunner.h"

#include <SQLiteCpp/Statement.h>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The label, check, status, overview, player and note prints of the program's own factory on
// a tournament file, printing through the report runner.
class ReportPrints : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FileName = SmallFile(QStringLiteral("prints.jx"));
    Session->OpenFile(FileName, false);
    ASSERT_TRUE(Session->IsOpen());
    Program.SetUserInterface(&UI);
    Program.SetSession(Session.get());
    Program.SetReportRunner(&Runner);
  }
  // Closes the file and opens it again.
  void Reopen() {
    Session->CloseTournament();
    Session->OpenFile(FileName, false);
    ASSERT_TRUE(Session->IsOpen());
  }
  int32_t StoredStatus(int32_t matchId) {
    return DM.Connection()
        .execAndGet("SELECT status FROM playermatch WHERE id = " + std::to_string(matchId))
        .getInt();
  }

  QString FileName;
  TProgramDialogs Program;
  TPdfReportRunner Runner{FDir.path()};
};

const TDialog kPrints[] = {
    TDialog::PlayerCheck,        TDialog::AddressLabels,  TDialog::FirstMatchLabels, TDialog::PaymentLabels,
    TDialog::TournamentOverview, TDialog::EventStrength,  TDialog::EventStatistics,  TDialog::DrawList,
    TDialog::PartnerWanted,      TDialog::PrintWalkovers, TDialog::PrintWithdrawn,   TDialog::SeedingList,
    TDialog::PlayerMatchesAll,   TDialog::PaymentDetails, TDialog::PressOverview,    TDialog::Notes,
    TDialog::MatchNotes};
}  // namespace

// Every print is present and opens on the tournament; the receipts wait for their report.
TEST_F(ReportPrints, EveryPrintOpensAndTheReceiptsHaveTheirReport) {
  Program.RunDialog = [](QDialog& dialog) {
    dialog.show();
    if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button1")))
      ok->click();
    else if (auto* okButton = dialog.findChild<QPushButton*>(QStringLiteral("btnOK")))
      okButton->click();
    return dialog.result();
  };
  TPrintRequest request;
  request.Players = {Tournament.Players()[0], Tournament.Players()[1]};
  request.Draws = {Tournament.Draws()[0]};
  for (TDialog print : kPrints) {
    SCOPED_TRACE(DialogName(print).toStdString());
    EXPECT_TRUE(Program.Has(print));
    const size_t before = Runner.Runs.size();
    Program.ShowPrint(print, request);
    const bool labels = print == TDialog::AddressLabels || print == TDialog::FirstMatchLabels ||
                        print == TDialog::PaymentLabels;
    EXPECT_EQ(Runner.Runs.size(), before + (labels ? 0 : 1)) << "no label sheet yet: nothing to print";
  }
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
  EXPECT_TRUE(Program.Has(TDialog::Receipts)) << "the fee receipt is installed";
}

// The Reports actions of these prints are enabled in the general edition, where the menu shows
// them, the receipts too.
TEST_F(ReportPrints, TheirActionsAreEnabled) {
  for (TDialog print : kPrints)
    if (Program.Has(print))
      Dialogs.Present.insert(print);
  Dialogs.Present.insert(TDialog::SelectPlayers);
  ASSERT_TRUE(Program.Has(TDialog::Receipts));
  Dialogs.Present.insert(TDialog::Receipts);
  Session->ShowMenus();
  for (const char* action :
       {"ReportCheckPlayers", "ReportAddressLabels", "ReportFirstMatchLabels", "ReportPaymentLabels",
        "ReportTournamentOverview", "ReportEventStrength", "ReportDurationStats", "ReportShuttleStats",
        "ReportDrawList", "ReportPartnerWanted", "ReportMatchStatus", "ReportEntryStatus",
        "ReportSeedingList", "ReportAllPlayerMatches", "ReportPaymentDetails", "ReportPress", "ReportNotes",
        "ReportMatchNotes"})
    EXPECT_TRUE(View.Menus.Enabled(QString::fromLatin1(action))) << action;
  EXPECT_TRUE(View.Menus.Enabled(QStringLiteral("ReportPaymentReceipt")));
}

// The choices reach the file only with OK, after the preview, and are there after reopening.
TEST_F(ReportPrints, PlayerCheckKeepsItsChoicesInTheFile) {
  const auto run = [&](bool ok) {
    Program.RunDialog = [&, ok](QDialog& dialog) {
      auto& check = dynamic_cast<TfrmPlayerCheck&>(dialog);
      check.show();
      check.findChild<QCheckBox*>(QStringLiteral("chkEmail"))->click();
      check.findChild<QSpinBox*>(QStringLiteral("udMaxMixed"))->setValue(7);
      if (!ok) {
        check.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        return check.result();
      }
      Runner.OnRun = [&](TReport&) {
        EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("PlayerCheckMaxMixed"), -1), -1)
            << "not yet";
      };
      check.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
      return check.result();
    };
    Program.ShowPrint(TDialog::PlayerCheck, {});
    Runner.OnRun = nullptr;
  };
  run(false);
  EXPECT_TRUE(Runner.Runs.empty());
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("playercheck"), -1), -1) << "Cancel keeps nothing";
  run(true);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  Reopen();
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("playercheck"), -1), 511 - 256);
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("PlayerCheckMaxMixed"), -1), 7);
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("PlayerCheckMaxEvents"), -1), 3);
  Program.RunDialog = [](QDialog& dialog) {
    auto& check = dynamic_cast<TfrmPlayerCheck&>(dialog);
    EXPECT_FALSE(check.Form().chkEmail.Checked);
    EXPECT_EQ(check.Form().udMaxMixed.Value(), 7);
    return int(QDialog::Rejected);
  };
  Program.ShowPrint(TDialog::PlayerCheck, {});
}

// Marked warned, the match keeps the player's side bit in the file.
TEST_F(ReportPrints, PlayerMatchesSaveTheWarnedMarks) {
  TMatch* match = Tournament.Draws()[0]->MatchByPlanning(3001);
  match->SetPlayTime(46204.5);
  match->Save();
  TPlayer* first = match->Player1();
  TPlayer* second = match->Player3();
  ASSERT_TRUE(first && second);
  const int32_t matchId = match->ID();
  Program.RunDialog = [](QDialog& dialog) {
    auto& all = dynamic_cast<TfrmPlayerMatchesAll&>(dialog);
    all.findChild<QCheckBox*>(QStringLiteral("chkWarn"))->click();
    all.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return all.result();
  };
  TPlayer* idle = Tournament.Players().Add();
  idle->LastName = QStringLiteral("Idle");
  idle->Save();
  TPrintRequest request;
  request.Players = {second, idle};
  Program.ShowPrint(TDialog::PlayerMatchesAll, request);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1) << "the player without a match to play is skipped";
  EXPECT_EQ(StoredStatus(matchId), 64);
  Reopen();
  TMatch* again = nullptr;
  for (TMatch* m : Tournament.Matches())
    if (m->ID() == matchId)
      again = m;
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Status, 64);
  EXPECT_TRUE(again->IsPlayerWarned(again->Player3()));
  EXPECT_FALSE(again->IsPlayerWarned(again->Player1()));
}

// The statuses offered follow the tournament's sport and organization.
TEST_F(ReportPrints, StatusListsFollowSportAndOrganization) {
  const struct {
    int32_t Sport, Organization;
    int Walkovers, Withdrawn;
  } cases[] = {{0, 0, 3, 6}, {2, 0, 3, 10}, {1, 31, 7, 4}};
  for (const auto& c : cases) {
    Tournament.SetSport(c.Sport);
    Tournament.SetOrganization(c.Organization);
    int walkovers = -1, withdrawn = -1;
    Program.RunDialog = [&](QDialog& dialog) {
      auto& status = dynamic_cast<TfrmPrintStatus&>(dialog);
      (status.Form().Kind == TStatusListKind::Walkovers ? walkovers : withdrawn) =
          int(status.Form().lvStatus.size());
      return int(QDialog::Rejected);
    };
    Program.ShowPrint(TDialog::PrintWalkovers, {});
    Program.ShowPrint(TDialog::PrintWithdrawn, {});
    EXPECT_EQ(walkovers, c.Walkovers) << c.Sport << ' ' << c.Organization;
    EXPECT_EQ(withdrawn, c.Withdrawn) << c.Sport << ' ' << c.Organization;
  }
}

// Entry cards from the command: one card a page for the chosen players.
TEST_F(ReportPrints, EntryCardsPrintOneCardAPageWhenAsked) {
  ASSERT_TRUE(Program.Has(TDialog::EntryCards));
  TPrintRequest request;
  request.Players = {Tournament.Players()[0], Tournament.Players()[1]};
  for (const bool onePerPage : {true, false}) {
    request.OnePerPage = onePerPage;
    Runner.Runs.clear();
    Program.ShowPrint(TDialog::EntryCards, request);
    ASSERT_EQ(Runner.Runs.size(), 1u);
    EXPECT_EQ(Runner.Runs[0].Pages, onePerPage ? 2 : 1);
  }
}
