// The money windows from the main window's commands, and what they write in a real file.
#include "tests/app/appfixture.h"

#include "app/commands/reportcommands.h"
#include "app/dialogs/programdialogs.h"
#include "finance/frmincome.h"
#include "finance/incomeform.h"
#include "finance/playerflagsform.h"
#include "model/events/event.h"
#include "model/money/income.h"
#include "model/money/playerprizemoney.h"
#include "tests/support/money.h"
#include "tests/support/pdfreportrunner.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {
class MoneyDesk : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FileName = SmallFile(QStringLiteral("money.jx"));
    Session->OpenFile(FileName, false);
    ASSERT_TRUE(Session->IsOpen());
    Program.SetUserInterface(&UI);
    Program.SetSession(Session.get());
    Program.SetReportRunner(&Runner);
  }
  void Reopen() {
    Session->CloseTournament();
    Session->OpenFile(FileName, false);
    ASSERT_TRUE(Session->IsOpen());
  }

  QString FileName;
  TProgramDialogs Program;
  TPdfReportRunner Runner{FDir.path()};
};

const TDialog kMoneyDialogs[] = {TDialog::Income,         TDialog::LTAAdministration,     TDialog::ClieOp,
                                 TDialog::Sepa,           TDialog::PrintPrizeMoney,       TDialog::PrintGroupPayments,
                                 TDialog::Receipts,       TDialog::PlayerQORFlags,        TDialog::PlayerQORSeniorsFlags,
                                 TDialog::PlayerQORJuniorsFlags, TDialog::PrintMedical,  TDialog::PlayerPrizeMoney};
}  // namespace

// The program's factory has every money window; with them the commands exist and open them.
TEST_F(MoneyDesk, CommandsReachTheirWindows) {
  for (TDialog dialog : kMoneyDialogs) {
    EXPECT_TRUE(Program.Has(dialog)) << DialogName(dialog).toStdString();
    Dialogs.Present.insert(dialog);
  }
  Dialogs.Present.insert(TDialog::SelectPlayers);
  Dialogs.Present.insert(TDialog::PlayerFlags);
  for (const char* action : {"TournamentIncome", "ReportLTAAdministration", "ReportPaymentGroupList", "ReportPrizeMoney",
                             "ReportPaymentReceipt", "PlayersGenerateClieOp", "PlayersGenerateSEPA", "PlayerFlags", "ReportMedical",
                             "actPlayerPrizeMoney"})
    EXPECT_TRUE(Commands->Exists(QString::fromLatin1(action))) << action;
  EXPECT_FALSE(Commands->AbsentCommands().contains(QStringLiteral("TournamentIncome")));
  // The association's form gets the singles events only.
  Tournament.Events()[1]->EventType = 2;
  Dialogs.Prints.clear();
  Session->ShowMenus();
  Session->Menus()[QStringLiteral("ReportLTAAdministration")].Enabled = true;
  Session->Menus()[QStringLiteral("ReportLTAAdministration")].Visible = true;
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportLTAAdministration")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].second.Events, (std::vector<TEvent*>{Tournament.Events()[0]}));
  // The bank files stay hidden on the menus but open their dialogs and repaint the players.
  for (const auto& [action, dialog] : {std::pair{"PlayersGenerateSEPA", TDialog::Sepa},
                                       std::pair{"PlayersGenerateClieOp", TDialog::ClieOp}}) {
    EXPECT_FALSE(Session->Menus()[QString::fromLatin1(action)].Visible) << action;
    Session->Menus()[QString::fromLatin1(action)].Enabled = true;
    Dialogs.Prints.clear();
    View.Calls.clear();
    EXPECT_TRUE(Commands->Execute(QString::fromLatin1(action))) << action;
    ASSERT_EQ(Dialogs.Prints.size(), 1u);
    EXPECT_EQ(Dialogs.Prints[0].first, dialog);
    EXPECT_TRUE(View.Calls.contains(QStringLiteral("Refresh LoadPlayers")));
  }
  // The flag cells: by edition the dialogs of the player, one after the other.
  FContext->Edition = edRUREDI;
  Tournament.SetOrganization(83);
  EXPECT_TRUE(Program.Has(TDialog::PlayerFlags));
  QStringList flags;
  Program.RunDialog = [&flags](QDialog& dialog) {
    flags << dialog.objectName();
    return int(QDialog::Rejected);
  };
  Program.ShowPlayerFlags(Tournament.Players()[0]);
  EXPECT_EQ(flags, (QStringList{"frmPlayerQORSeniorsFlags", "frmPlayerQORJuniorsFlags"}));
  // The budget window and both association forms through the program's factory.
  Program.RunDialog = [](QDialog& dialog) {
    dialog.show();
    if (auto* print = dialog.findChild<QPushButton*>(QStringLiteral("Button5")))
      print->click();
    return int(QDialog::Accepted);
  };
  Program.ShowPrint(TDialog::Income, {});
  TPrintRequest request;
  request.Events = {Tournament.Events()[0]};
  Program.ShowPrint(TDialog::LTAAdministration, request);
  ASSERT_EQ(Runner.Runs.size(), 3u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1);
}

// An income line, a player's fines and flags and a prize-money record are in the file after
// reopening.
TEST_F(MoneyDesk, IncomeFinesFlagsAndPrizeMoneyReadBack) {
  {
    class TOkDialog final : public IIncomePropertiesDialog {
     public:
      bool ShowIncomeProperties(TIncome* income) override {
        TIncomePropertiesForm form;
        form.SetIncome(income);
        form.edtName.Text = QStringLiteral("Sponsor");
        form.edtAmount.Text = QStringLiteral("1,250.75");
        return bool(form.Apply());
      }
    } ok;
    TIncomeForm income(Tournament, UI, ok, Runner);
    income.Add(TIncomeForm::pgIncome);
  }
  TPlayer* player = Tournament.Players()[0];
  const int32_t playerId = player->ID();
  {
    FContext->Edition = edRERUD;
    TPlayerFlagsForm flags(TFlagsKind::Professional, Tournament, UI, {});
    flags.SetPlayer(player);
    flags.edtHistoricFines.Text = QStringLiteral("300");
    flags.CalculateTotals();  // as "Edit" does
    flags.edtPaidInCash.Text = QStringLiteral("120.50");
    flags.chkConcurrency.Checked = true;
    flags.cbIssued.SelectCode(3);
    UI.ExpectYesNo(QStringLiteral("correct payment collected"), true);
    ASSERT_TRUE(flags.Apply());
  }
  TPlayerPrizeMoney* record = Tournament.PlayerPrizeMoneys().Add();
  record->SetPlayer(player);
  record->SetEvent(Tournament.Events()[0]);
  record->Amount = Money("500");
  record->Position1 = 1;
  record->Save();
  Reopen();
  ASSERT_EQ(Tournament.Incomes().Count(), 1);
  EXPECT_EQ(Tournament.Incomes()[0]->Name, QStringLiteral("Sponsor"));
  EXPECT_EQ(Tournament.Incomes()[0]->Amount, Money("1250.75"));
  TPlayer* back = Tournament.Players().ItemByID(playerId);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->HistoricFines, Money("300"));
  EXPECT_EQ(back->PaidInCash, Money("120.50"));
  EXPECT_EQ(back->PaymentIssued, 3);
  EXPECT_EQ(back->QORFlagsHandled & 1, 1);
  EXPECT_EQ(back->MinimumPayment, Money("300"));
  ASSERT_EQ(back->PlayerPrizeMoneys().Count(), 1);
  EXPECT_EQ(back->PlayerPrizeMoneys()[0]->Amount, Money("500"));
}
