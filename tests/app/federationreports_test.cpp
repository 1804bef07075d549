#include "tests/app/appfixture.h"

#include "app/commands/reportcommands.h"
#include "app/dialogs/filereportsettings.h"
#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/money/codeviolation.h"
#include "model/money/withdrawal.h"
#include "model/people/country.h"
#include "reports/federation/selectnationalrankingform.h"
#include "reports/gui/frmprintqorlist.h"
#include "reports/gui/frmwithdrawalsoverview.h"
#include "results/frmfinesfooterproperties.h"
#include "tests/support/pdfreportrunner.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {
Currency Dollars(int units) {
  return Currency::FromInt(units);
}

// The fee, fine and offence commands in a federation edition on a recording factory.
class FederationCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FContext->Edition = edRERUD;
    Session->OpenFile(SmallFile(QStringLiteral("federation.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    for (TDialog d : {TDialog::FinesFooter, TDialog::FeesJuniors, TDialog::CashFinesCollection,
                      TDialog::FinesList, TDialog::QOROffences, TDialog::SelectNationalRanking,
                      TDialog::OutstandingFees})
      Dialogs.Present.insert(d);
    Session->ShowMenus();
  }
  TPlayer* Player(int i, int32_t gender) {
    TPlayer* p = Tournament.Players()[i];
    p->Gender = gender;
    return p;
  }
  void Ids(bool men, bool women) {
    Tournament.MensInformation->TournamentID = men ? QStringLiteral("M1") : QString();
    Tournament.WomensInformation->TournamentID = women ? QStringLiteral("W1") : QString();
  }
};
}  // namespace

// Cancel in the footer dialog ends the command; a refund paid puts a player on the fees
// report, not on the fines report.
TEST_F(FederationCommands, FeesAndFinesPickTheirPlayers) {
  Ids(true, false);
  TPlayer* refunded = Player(0, 1);
  refunded->QORRefundPaid = Dollars(5);
  TPlayer* cash = Player(1, 1);
  cash->PaidInCash = Dollars(20);
  cash->PaymentIssued = 2;
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportFeesReportJuniors")));
  EXPECT_TRUE(Dialogs.Prints.empty()) << "cancelled";
  Dialogs.FinesFooterAnswer = QStringLiteral("Midweek");
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportFeesReportJuniors")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].first, TDialog::FeesJuniors);
  EXPECT_EQ(Dialogs.Prints[0].second.Title, QStringLiteral("Midweek"));
  EXPECT_EQ(Dialogs.Prints[0].second.Players, (std::vector<TPlayer*>{refunded, cash})) << "by issued group";
  Dialogs.Prints.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportCashFinesCollection")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u) << "the women have no tournament id";
  EXPECT_EQ(Dialogs.Prints[0].second.Players, std::vector<TPlayer*>{cash});
  EXPECT_EQ(Dialogs.Prints[0].second.Kind, 1);
}

TEST_F(FederationCommands, BothTournamentsWithoutFinesGiveTwoEmptyReports) {
  Ids(true, true);
  Dialogs.FinesFooterAnswer = QStringLiteral("Final");
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportCashFinesCollection")));
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportOffences")));
  ASSERT_EQ(Dialogs.Prints.size(), 4u);
  for (const auto& [print, request] : Dialogs.Prints)
    EXPECT_EQ(request.Players.size() + request.CodeViolations.size(), 1u) << DialogName(print).toStdString();
  EXPECT_EQ(Dialogs.Prints[1].second.Kind, 2);
  EXPECT_TRUE(UI.Messages.isEmpty()) << "no follow-up, no warning";
  Ids(false, false);
  Dialogs.Prints.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportFeesReportJuniors")));
  EXPECT_TRUE(Dialogs.Prints.empty()) << "no men's tournament id: no fees report";
}

TEST_F(FederationCommands, OffencesWarnAndSplitByGender) {
  Ids(true, true);
  TPlayer* man = Player(0, 1);
  man->FirstName = QStringLiteral("Al");
  TPlayer* woman = Player(1, 2);
  for (TPlayer* p : {man, woman}) {
    TCodeViolation* v = Tournament.CodeViolations().Add();
    v->SetPlayer(p);
    v->FollowUp = p == man;
  }
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportOffences")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Warning: The following players need follow-up.\r\n") +
                                     man->FLName() + QStringLiteral("\r\n")});
  ASSERT_EQ(Dialogs.Prints.size(), 2u);
  EXPECT_EQ(Dialogs.Prints[0].second.CodeViolations.front()->Player(), man);
  EXPECT_EQ(Dialogs.Prints[1].second.CodeViolations.front()->Player(), woman);
  EXPECT_EQ(Dialogs.Prints[0].second.Event, nullptr) << "no event of gender 1 here";
}

TEST_F(FederationCommands, OutstandingFinesAndTheGeneralEdition) {
  Player(2, 2)->MinimumPayment = Dollars(3);
  Player(1, 1)->HistoricFines = Dollars(9);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportFinesList")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].second.Players.size(), 2u);
  EXPECT_EQ(Dialogs.Prints[0].second.Players[0]->Gender, 1);
  FContext->Edition = edJX;
  Dialogs.Prints.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportOffences")));
  EXPECT_TRUE(Dialogs.Prints.empty()) << "the general edition reports no offences";
}

// The fee less what was paid in cash, rounded, above nil; by name; one empty row for none.
TEST_F(FederationCommands, OutstandingFeesListsWhoStillOwes) {
  for (TPlayer* p : Tournament.Players()) {
    p->KXADFee = Dollars(0);
    p->PaidInCash = Dollars(0);
  }
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportOutstandingFees")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].first, TDialog::OutstandingFees);
  EXPECT_EQ(Dialogs.Prints[0].second.Players, std::vector<TPlayer*>{nullptr});
  TPlayer* owes = Player(0, 1);
  owes->KXADFee = Dollars(10);
  owes->PaidInCash = Dollars(3);
  TPlayer* paid = Player(1, 2);
  paid->KXADFee = Dollars(5);
  paid->PaidInCash = Dollars(5);
  Dialogs.Prints.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportOutstandingFees")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].second.Players, std::vector<TPlayer*>{owes});
}

TEST_F(FederationCommands, NationalRankingNeedsTheRostersEvent) {
  EXPECT_TRUE(Commands->Execute(QStringLiteral("EntrySelectNationalRanking")));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: Please select an event")});
  View.SelectedRosterEvent = Tournament.Events()[0];
  EXPECT_TRUE(Commands->Execute(QStringLiteral("EntrySelectNationalRanking")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].second.Event, Tournament.Events()[0]);
}

namespace {
// The program's own factory on an open tournament file, printing into PDFs.
class FederationWindows : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FContext->Edition = edRERUD;
    File = SmallFile(QStringLiteral("federation-windows.jx"));
    Reopen();
    Real.SetUserInterface(&UI);
    Real.SetSession(Session.get());
    Real.SetReportRunner(&Runner);
  }
  void Reopen() {
    if (Session->IsOpen())
      Session->CloseTournament();
    Session->OpenFile(File, false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
  }
  QString File;
  TProgramDialogs Real;
  TPdfReportRunner Runner{FDir.path()};
};
}  // namespace

TEST_F(FederationWindows, TheListDialogOpensOnTheEventAndTypeAndKeepsShow) {
  ASSERT_TRUE(Real.Has(TDialog::PrintQORList));
  Real.RunDialog = [](QDialog& dialog) {
    auto& list = dynamic_cast<TfrmPrintQORList&>(dialog);
    EXPECT_EQ(list.findChild<QTreeWidget*>(QStringLiteral("lvReport"))->currentItem()->text(0),
              QStringLiteral("Main Draw Roster"));
    list.findChild<QPushButton*>(QStringLiteral("BtnPreview"))->click();
    return int(QDialog::Rejected);
  };
  TPrintRequest request;
  request.Event = Tournament.Events()[0];
  request.Kind = 7;
  Real.ShowPrint(TDialog::PrintQORList, request);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("EntryListShow"), -5), 1);
}

// Set QA's statuses, a deleted withdrawal and the footer's texts are in the file afterwards.
TEST_F(FederationWindows, ChangesSurviveReopening) {
  TEvent* event = Tournament.Events()[0];
  TStage* qualifying = Tournament.Stages().Add();
  qualifying->StageType = stageQualifying;
  qualifying->SetEvent(event);
  qualifying->Save();
  TCountry* country = Tournament.Countries().Count() > 0 ? Tournament.Countries()[0] : nullptr;
  ASSERT_NE(country, nullptr) << "the countries come with the file";
  QHash<const TEntry*, QString> methods;
  for (int i = 0; i < 3; ++i) {
    TEntry* entry = event->Entries().Items(i);
    entry->Player1()->RankingCountry = country;
    entry->Player1()->NationalRanking = i + 1;
    entry->AddToStage(qualifying)->Save();
    methods.insert(entry, QStringLiteral("G1"));
  }
  event->EventType = 1;
  event->Gender = 1;
  TWithDrawal* withdrawal = Tournament.Withdrawals().Add();
  withdrawal->SetPlayer(Tournament.Players()[0]);
  withdrawal->Save();

  TFileReportSettings settings(DM.Settings());
  TQORListServices services{Tournament, settings,
                            Runner,     UI,
                            {},         [&methods](const TEntry& e, int32_t) { return methods.value(&e); }};
  TSelectNationalRankingForm selection(services);
  selection.SetEvent(event);
  ASSERT_EQ(selection.Grid.size(), 3u);
  selection.SetCellText(2, 1, QStringLiteral("2"));
  selection.SetQA();

  Real.RunDialog = [this](QDialog& dialog) {
    if (auto* overview = dynamic_cast<TfrmWithdrawalsOverview*>(&dialog)) {
      overview->List()->setCurrentItem(overview->List()->topLevelItem(0));
      UI.ExpectYesNo(QStringLiteral("delete"), true);
      overview->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
      return int(QDialog::Rejected);
    }
    auto& footer = dynamic_cast<TfrmFinesFooterProperties&>(dialog);
    QTest::keyClicks(footer.findChild<QLineEdit*>(QStringLiteral("edtPerson")), QStringLiteral("Pat Desk"));
    footer.findChild<QComboBox*>(QStringLiteral("cbHeader"))->setCurrentIndex(1);
    footer.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return footer.result();
  };
  Real.ShowPrint(TDialog::WithdrawalsOverview, {});
  EXPECT_EQ(Real.ShowFinesFooter(), std::optional<QString>(QStringLiteral("Midweek")));

  Reopen();
  event = Tournament.Events()[0];
  QStringList statuses;
  for (const TEntry* entry : event->Entries())
    if (const TStageEntry* s = entry->StageEntries().FindStageType(stageQualifying))
      statuses << QString::number(s->Status);
  EXPECT_EQ(statuses.join(u' '), QStringLiteral("5 5 0"));
  EXPECT_EQ(Tournament.Withdrawals().Count(), 0);
  EXPECT_EQ(DM.Settings().GetSettingString(QStringLiteral("FinesPerson"), {}), QStringLiteral("Pat Desk"));
}

// The commands exist with the program's dialogs, and their actions are enabled in the editions
// whose menus show them (the code violation reports show where the organization uses them).
TEST_F(FederationWindows, CommandsAreEnabledInTheWindow) {
  const struct {
    int Edition;
    std::vector<const char*> Enabled;
  } cases[] = {
      {edRERUD,
       {"ReportQORList", "ReportWithdrawals", "ReportOfficials", "ReportOffences", "ReportFinesList",
        "ReportCashFinesCollection", "EntrySelectNationalRanking"}},
      {edRUREDI, {"ReportFeesReportJuniors", "ReportQORList", "ReportWithdrawals"}},
      {edJX, {"ReportQORList", "ReportOfficialStats"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Edition);
    FContext->Edition = c.Edition;
    TProgramDialogs dialogs;
    dialogs.SetUserInterface(&UI);
    TMainProgram program(UI, Config, dialogs, &Secrets);
    dialogs.SetOwner(&program.Window());
    dialogs.SetSession(&program.Session());
    dialogs.SetDrawViews(&program.DrawViews());
    program.Create(TStartupSwitches{});
    program.Session().OpenFile(SmallFile(QStringLiteral("menus%1.jx").arg(c.Edition)), false);
    ASSERT_TRUE(program.Session().IsOpen());
    for (const char* action :
         {"ReportQORList", "ReportWithdrawals", "ReportOfficials", "ReportOfficialStats",
          "ReportCodeViolations", "ReportCodeviolationsList", "ReportOffences", "ReportFinesList",
          "ReportCashFinesCollection", "ReportFeesReportJuniors", "EntrySelectNationalRanking",
          "ReportOutstandingFees"})
      EXPECT_TRUE(program.Commands().Exists(QString::fromLatin1(action))) << action;
    for (const char* action : c.Enabled) {
      QAction* item = program.Window().Action(QString::fromLatin1(action));
      ASSERT_NE(item, nullptr) << action;
      EXPECT_TRUE(item->isEnabled()) << action;
    }
    program.Session().CloseTournament();
  }
}
