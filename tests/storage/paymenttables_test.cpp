#include "storage/paymenttables.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/money/income.h"
#include "model/money/payment.h"
#include "model/money/playerprizemoney.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "storage/clubtables.h"
#include "storage/eventtables.h"
#include "storage/playertable.h"
#include "storagefixture.h"
#include "tests/support/fakes.h"

namespace {
class PaymentTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadEntryFormItems(*FDM, t);
    LoadClubs(*FDM, t);
    LoadPlayers(*FDM, t);
    LoadEvents(*FDM, t);
    LoadPlayerEntryFormItems(*FDM, t);
    LoadPayments(*FDM, t);
    LoadIncomes(*FDM, t);
    LoadPlayerPrizeMoneys(*FDM, t);
    LoadCodeViolations(*FDM, t);
  }
};

TEST_F(PaymentTablesTest, EveryRecordComesBackAndSavingItAgainWritesNothing) {
  TEntryFormItem* shirt = FTournament.EntryFormItems().Add();
  shirt->FieldName = QStringLiteral("Shirt");
  shirt->DisplayOrder = 2;
  shirt->FieldType = ftNumber;
  shirt->Fee = Currency::FromRaw(123456);  // 12.3456
  shirt->Mandatory = true;
  shirt->Save();
  TClub* club = FTournament.Clubs().Add();
  club->Name = QStringLiteral("TC");
  club->Save();
  TPlayer* player = FTournament.Players().Add();
  player->LastName = QStringLiteral("Berg");
  player->Save();
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("MS");
  event->Save();
  TPlayerEntryFormItem* answer = FTournament.PlayerEntryFormItems().Add();
  answer->SetPlayer(player);
  answer->SetEntryFormItem(shirt);
  answer->Quantity = 2;
  answer->Text = QStringLiteral("XL");
  answer->Save();
  TPayment* payment = FTournament.Payments().Add();
  payment->SetPlayer(player);
  payment->SetClub(club);
  payment->Amount = Currency::FromRaw(250001);
  payment->PaymentDate = 45500.5;
  payment->PaymentType = 4;
  payment->Code = QStringLiteral("C1");
  payment->PayerID = QStringLiteral("NL00");
  payment->PayerName = QStringLiteral("B. Berg");
  payment->Save();
  TIncome* income = FTournament.Incomes().Add();
  income->Name = QStringLiteral("Sponsor");
  income->Amount = Currency::FromRaw(5000000);
  income->SortOrder = 1;
  income->Save();
  TIncome* expense = FTournament.Expenses().Add();
  expense->Name = QStringLiteral("Balls");
  expense->IncomeType = 1;
  expense->Amount = Currency::FromRaw(300000);
  expense->Save();
  TPlayerPrizeMoney* prize = FTournament.PlayerPrizeMoneys().Add();
  prize->SetEvent(event);
  prize->SetPlayer(player);
  prize->Position1 = 1;
  prize->Position2 = 1;
  prize->Amount = Currency::FromRaw(1000000);
  prize->Save();
  TCodeViolation* violation = FTournament.CodeViolations().Add();
  violation->ForeignID = QStringLiteral("CV9");
  violation->OffenceType = 1;
  violation->EntryOffence = 3;
  violation->Step = 2;
  violation->SetScore = QStringLiteral("1-0");
  violation->GameScore = QStringLiteral("3-2");
  violation->PointsScore = QStringLiteral("15-30");
  violation->SetPlayer(player);
  violation->Code = 7;
  violation->Description = QString(400, QLatin1Char('d'));
  violation->Date = 45501;
  violation->Fine = Currency::FromRaw(12345);
  violation->WithdrawalMethod = 2;
  violation->Reason = 3;
  violation->FollowUp = true;
  violation->TournamentKey = QStringLiteral("K1");
  violation->Event = event;
  violation->Save();

  const std::vector<const char*> tables = {"entryformitem", "playerentryformitem", "payment",
                                           "income",        "playerprizemoney",    "codeviolation"};
  QStringList before;
  for (const char* table : tables)
    before << Dump(table);
  EXPECT_EQ(Get("SELECT fee FROM entryformitem"), "123456") << "money is stored exactly";

  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(loaded->EntryFormItems()[0]->Fee.Raw(), 123456);
  TPlayer* lplayer = loaded->Players().ItemByID(player->ID());
  ASSERT_EQ(lplayer->PlayerEntryFormItems().Count(), 1);
  EXPECT_EQ(lplayer->PlayerEntryFormItems()[0]->EntryFormItem(), loaded->EntryFormItems()[0]);
  ASSERT_EQ(lplayer->Payments().Count(), 1);
  EXPECT_EQ(lplayer->Payments()[0]->Club()->Payments().Count(), 1);
  ASSERT_EQ(loaded->Incomes().Count(), 1);
  ASSERT_EQ(loaded->Expenses().Count(), 1);
  EXPECT_EQ(loaded->Expenses()[0]->Name, QStringLiteral("Balls"));
  EXPECT_EQ(lplayer->PlayerPrizeMoneys().Count(), 1);
  ASSERT_EQ(lplayer->CodeViolations().Count(), 1);
  EXPECT_EQ(lplayer->CodeViolations()[0]->Description.size(), 400) << "a memo is never cut";
  EXPECT_EQ(lplayer->CodeViolations()[0]->Event, loaded->Events().ItemByID(event->ID()));

  for (TEntryFormItem* item : loaded->EntryFormItems())
    item->Save();
  for (TPlayerEntryFormItem* item : loaded->PlayerEntryFormItems())
    item->Save();
  for (TPayment* item : loaded->Payments())
    item->Save();
  for (TIncome* item : loaded->Incomes())
    item->Save();
  for (TIncome* item : loaded->Expenses())
    item->Save();
  for (TPlayerPrizeMoney* item : loaded->PlayerPrizeMoneys())
    item->Save();
  for (TCodeViolation* item : loaded->CodeViolations())
    item->Save();
  QStringList after;
  for (const char* table : tables)
    after << Dump(table);
  EXPECT_EQ(after, before);
}

TEST_F(PaymentTablesTest, OnlinePaymentsBecomeTheirNewTypeAtOpening) {
  struct TCase {
    int32_t Organization;
    int32_t Stored;
    int32_t Loaded;
  };
  const TCase cases[] = {{0, 2, 6}, {31, 2, 7}, {0, 6, 6}, {31, 1, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Organization << "/" << c.Stored);
    Exec("DELETE FROM payment");
    Exec("INSERT INTO payment (id, paymenttype, amount) VALUES (1, " + std::to_string(c.Stored) + ", 100)");
    FTournament.SetOrganization(c.Organization);
    auto loaded = Reloaded();
    Load(*loaded);
    EXPECT_EQ(loaded->Payments()[0]->PaymentType, c.Loaded);
    EXPECT_EQ(Get("SELECT paymenttype FROM payment"), std::to_string(c.Loaded)) << "saved at once";
  }
}

TEST_F(PaymentTablesTest, IncomeTypeOneIsAnExpense) {
  Exec("INSERT INTO income (id, name, incometype) VALUES (1, 'a', 0)");
  Exec("INSERT INTO income (id, name, incometype) VALUES (2, 'b', 1)");
  Exec("INSERT INTO income (id, name, incometype) VALUES (3, 'c', 2)");
  Exec("INSERT INTO income (id, name, incometype) VALUES (4, 'd', NULL)");
  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(loaded->Incomes().Count(), 3);
  ASSERT_EQ(loaded->Expenses().Count(), 1);
  EXPECT_EQ(loaded->Expenses()[0]->ID(), 2);
}

TEST_F(PaymentTablesTest, AViolationWithoutDateTakesItsMatchTimeOrToday) {
  TScopedProgramContext context;
  TFakeClock clock(45600.75);
  context->Clock = &clock;
  Exec("INSERT INTO codeviolation (id, match, cvdate) VALUES (1, 5, 0)");
  Exec("INSERT INTO codeviolation (id, match, cvdate) VALUES (2, NULL, NULL)");
  Exec("INSERT INTO codeviolation (id, match, cvdate, sortorder) VALUES (3, 5, 45001.5, 4)");
  auto loaded = Reloaded();
  TMatch* match = loaded->Matches().Add();
  match->SetID(5);
  match->SetPlayTime(45590.375);
  Load(*loaded);
  EXPECT_EQ(loaded->CodeViolations().ItemByID(1)->Date, 45590.375);
  EXPECT_EQ(loaded->CodeViolations().ItemByID(2)->Date, 45600.0) << "today, without the time";
  EXPECT_EQ(loaded->CodeViolations().ItemByID(3)->Date, 45001.5);
  EXPECT_EQ(loaded->CodeViolations().ItemByID(3)->SortOrder, 4);
  EXPECT_EQ(Get("SELECT group_concat(coalesce(cvdate, 'null')) FROM codeviolation"), "0.0,null,45001.5")
      << "the default is not written back";
  // A save writes the date it has, and never the sort order.
  loaded->CodeViolations().ItemByID(3)->SortOrder = 9;
  loaded->CodeViolations().ItemByID(3)->Save();
  EXPECT_EQ(Get("SELECT sortorder FROM codeviolation WHERE id = 3"), "4");
}

TEST_F(PaymentTablesTest, QueuedAnswersAndPaymentsCarryTheirReferences) {
  TPlayer* player = FTournament.Players().Add();
  player->LastName = QStringLiteral("P");
  player->Save();
  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  TPlayerEntryFormItem* answer = FTournament.PlayerEntryFormItems().Add();
  answer->SetPlayer(player);
  answer->Quantity = 1;
  answer->Save();
  TPlayerEntryFormItem* loose = FTournament.PlayerEntryFormItems().Add();
  loose->Text = QStringLiteral("no player");
  loose->Save();
  TPayment* payment = FTournament.Payments().Add();
  payment->Amount = Currency::FromRaw(123456);
  payment->Save();
  queue.Commit();
  EXPECT_EQ(
      Get("SELECT group_concat(coalesce(playerid, 'null') || '/' || coalesce(entryformitemid, 'null')) FROM "
          "playerentryformitem"),
      std::to_string(player->ID()) + "/null,null/null");
  EXPECT_EQ(Get("SELECT amount FROM payment WHERE id = " + std::to_string(payment->ID())), "123456");
}
}  // namespace
