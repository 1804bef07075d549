#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
TPayment* Pay(TTournament& t, TPlayer* player, const char* amount) {
  TPayment* payment = t.Payments().Add();
  payment->Amount = Money(amount);
  payment->SetPlayer(player);
  return payment;
}

// A tournament with its three information records and one player.
struct TFeesFixture {
  TScopedProgramContext Scope;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TTournamentBuilder B{T};
  TPlayer* Player;

  TFeesFixture() {
    T.TournamentInformation = T.TournamentInformations().Add();
    T.MensInformation = T.TournamentInformations().Add();
    T.WomensInformation = T.TournamentInformations().Add();
    Player = T.Players().Add();
    Player->LastName = QStringLiteral("Berg");
    Player->Gender = 1;
  }

  TEntry* EnterIn(TEvent* event, TPlayer* player = nullptr) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(player ? player : Player);
    return entry;
  }
};
}  // namespace

TEST(PlayerFees, AmountDueIsFeesLessPaymentsAndDiscount) {
  TFeesFixture f;
  TEvent* singles = f.B.Event("MS");
  singles->Fee = Money("30.00");
  f.EnterIn(singles);
  Pay(f.T, f.Player, "20.00");
  f.Player->Discount = Money("5.00");
  EXPECT_EQ(f.Player->TotalFee(), Money("30.00"));
  EXPECT_EQ(f.Player->AmountDue(), Money("5.00"));
}

TEST(PlayerFees, EntryFeeByTypeCalculationAndFormItems) {
  TFeesFixture f;
  TEvent* events[4];
  for (int i = 0; i < 4; ++i) {
    events[i] = f.B.Event("E");
    events[i]->Fee = Currency::FromInt(100);
    f.EnterIn(events[i]);
  }
  f.T.FeeType = 1;
  f.T.Fee1 = Currency::FromInt(10);
  f.T.Fee2 = Currency::FromInt(8);
  f.T.Fee3 = Currency::FromInt(5);
  EXPECT_EQ(f.Player->TotalFee(), Currency::FromInt(28));  // 10 + 8 + 2 x 5
  f.T.FeeType = 2;
  EXPECT_EQ(f.Player->TotalFee(), Currency());

  // Only entries in a draw count, and they take the tiers in their order.
  f.T.FeeType = 1;
  f.T.FeeCalculation = 1;
  f.B.KnockOut(events[3], 2);
  TEntry* drawn = nullptr;
  for (TEntry* entry : events[3]->Entries())
    if (!entry->Matches().IsEmpty())
      drawn = entry;
  ASSERT_NE(drawn, nullptr);
  drawn->SetPlayer1(f.Player);
  EXPECT_EQ(f.T.CalculateEntryFee(f.Player->Entries()), Currency::FromInt(10));

  f.T.FeeCalculation = 0;
  f.T.FeeType = 0;
  const struct {
    int32_t FieldType, Quantity;
    const char* Fee;
  } answers[] = {{ftNumber, 2, "3.50"}, {ftYesNo, 3, "4.00"}, {ftYesNo, 0, "9.00"}, {ftText, 5, "9.00"}};
  TPlayerEntryFormItemList items;
  for (const auto& a : answers) {
    TEntryFormItem* item = f.T.EntryFormItems().Add();
    item->FieldType = a.FieldType;
    item->Fee = Money(a.Fee);
    TPlayerEntryFormItem* answer = f.T.PlayerEntryFormItems().Add();
    answer->Quantity = a.Quantity;
    answer->SetEntryFormItem(item);
    answer->SetPlayer(f.Player);
  }
  EXPECT_EQ(f.Player->PlayerEntryFormItems().TotalFee(), Money("11.00"));  // 2 x 3.50 + 4 once
  EXPECT_EQ(f.Player->TotalFee(), f.T.CalculateEntryFee(f.Player->Entries()) + Money("11.00"));
}

TEST(PlayerFees, GeneralFlagsAndStatus) {
  TFeesFixture f;
  f.Scope->Edition = edJX;
  f.Player->Validated = true;
  const struct {
    int32_t Flags;
    int32_t Status;
  } rows[] = {{0, 0}, {32, 1}, {32 | 4, 2}, {4 | 2, 3}, {64, 3}};
  for (const auto& row : rows) {
    f.Player->ValidationFlags = row.Flags;
    EXPECT_EQ(f.Player->FlagStatus(nullptr), row.Status) << row.Flags;
  }
  f.Player->ValidationFlags = 2 | 4 | 8;
  f.Player->Validated = false;
  f.Player->Concurrency = QStringLiteral("T-9");
  f.T.TournamentInformation->TournamentID = QStringLiteral("t-1");
  EXPECT_EQ(f.Player->Flags(nullptr), QStringLiteral("No active membership\rMedicial certificate not valid\r"
                                                     "Accepted in other tournament(T-9)\rNot validated\r"));
  f.T.TournamentInformation->TournamentID = QStringLiteral("t-9");
  EXPECT_FALSE(f.Player->HasCommittedTournament());  // same tournament, ASCII case folded
}

TEST(PlayerFees, FederationStatusSettlesPaymentsAgainstFines) {
  TFeesFixture f;
  f.Scope->Edition = edRERUD;
  f.Player->MemberShipCompleted = true;
  f.Player->PaidInCash = Money("50.00");
  f.Player->HistoricFines = Money("30.00");
  f.Player->CurrentYearFines = Money("30.00");
  EXPECT_EQ(f.Player->QORFlagStatus(nullptr), 1);
  EXPECT_EQ(f.Player->QORFlags(nullptr), QStringLiteral("Current Year Fines: 10.00\r"));
  EXPECT_EQ(f.Player->FlagStatus(nullptr), 1);  // the federation rules stand in for the general ones
  f.Player->PaidInCash = Money("60.00");
  EXPECT_EQ(f.Player->QORFlagStatus(nullptr), 0);
  EXPECT_EQ(f.Player->QORFlags(nullptr), QString());

  // On-site fines are settled with what is left, without using it up.
  TCodeViolation* fine = f.T.CodeViolations().Add();
  fine->Fine = Money("1.00");
  fine->SetPlayer(f.Player);
  EXPECT_EQ(f.Player->QORFlagStatus(nullptr), 0);  // 1.00 open is not above 1.00
  EXPECT_EQ(f.Player->QORFlags(nullptr), QStringLiteral("On-site Fines: 1.00\r"));
  fine->Fine = Money("1.50");
  EXPECT_EQ(f.Player->QORFlagStatus(nullptr), 1);
}

TEST(PlayerFees, FederationSuspensionAndHandledBits) {
  TFeesFixture f;
  f.Scope->Edition = edDEZURA;
  f.Player->MemberShipCompleted = true;
  f.Player->Sanctioned = true;
  f.Player->Suspended = true;
  f.Player->QORFlagsHandled = 0x0100;
  EXPECT_EQ(f.Player->QORFlags(nullptr), QString());
  EXPECT_EQ(f.Player->QORFlagStatus(nullptr), 0);
  f.Player->QORFlagsHandled = 0;
  EXPECT_EQ(f.Player->QORFlags(nullptr), QStringLiteral("Suspended - See QOR Suspension List\r"));
  EXPECT_EQ(f.Player->QORFlagStatus(nullptr), 3);

  f.Player->Suspended = false;
  f.Player->MemberShipCompleted = false;
  f.Player->AgeFlag = true;
  f.Player->Concurrency = QStringLiteral("X1");
  f.T.MensInformation->TournamentID = QStringLiteral("M1");
  EXPECT_EQ(f.Player->QORFlags(nullptr),
            QStringLiteral("Concurrency: X1\rKXAD not registered\rAge Eligibility check\r"));
}

TEST(PlayerFees, FederationWildCardsOfTheEntryKind) {
  TFeesFixture f;
  f.Scope->Edition = edRERUD;
  f.Player->MemberShipCompleted = true;
  f.Player->WCDoublesMain = 2;
  TEvent* doubles = f.B.Event("MD");
  doubles->EventType = 2;
  TEntry* doublesEntry = f.EnterIn(doubles);
  TEntry* singlesEntry = f.EnterIn(f.B.Event("MS"));
  EXPECT_EQ(f.Player->QORFlags(doublesEntry), QStringLiteral("Max Main Draw WC reached (2)\r"));
  EXPECT_EQ(f.Player->QORFlagStatus(doublesEntry), 2);
  EXPECT_EQ(f.Player->QORFlags(singlesEntry), QString());
  EXPECT_EQ(f.Player->QORFlagStatus(singlesEntry), 0);
}

TEST(PlayerFees, PrizeMoneyInDollarsAndEuros) {
  TFeesFixture f;
  f.T.MensInformation->ExchangeRate = 0.9;
  f.Player->PrizeMoneySinglesInput = Money("1000");
  f.Player->PrizeMoneyDoublesInput = Money("500");
  f.Player->TaxPercentage = 10;
  f.Player->TaxAmount = Money("5.005");
  f.Player->QOREntryFee = Money("40");
  f.Player->PrizeMoneyDeductionUSD = Money("10.05");
  f.Player->OtherItemsPaid = Money("20");
  f.Player->OtherItemsCollected = Money("3");
  f.Player->CalculatePrizeMoney();
  EXPECT_EQ(f.Player->ExchangeRate, Money("0.9"));
  EXPECT_EQ(f.Player->SinglesPrizeMoney, Money("900"));
  EXPECT_EQ(f.Player->DoublesPrizeMoney, Money("450"));
  EXPECT_EQ(f.Player->TotalPrizeMoneyInput, Money("1500"));
  EXPECT_EQ(f.Player->TotalPrizeMoney, Money("1350"));
  EXPECT_EQ(f.Player->TotalTax, Money("140.00"));                 // 135 + 5.005, halves to even
  EXPECT_EQ(f.Player->PrizeMoneyDeduction, Money("9.04"));        // 9.045 to the even cent
  EXPECT_EQ(f.Player->TotalAfterTaxesAndFee, Money("1169.995"));  // 1350 - 135 - 5.005 - 40
  EXPECT_EQ(f.Player->TotalDeductions, Money("26.04"));
  EXPECT_EQ(f.Player->PrizeMoneyGrandTotal, Money("1143.955"));

  f.T.MensInformation->SetPrizeMoneyCurrency(pmEUR);
  f.Player->CalculatePrizeMoney();
  EXPECT_EQ(f.Player->SinglesPrizeMoney, Money("1000"));
  EXPECT_EQ(f.Player->TotalPrizeMoney, Money("1500"));
}

TEST(PlayerFees, SinglesStatusIsStoredAndSavedOnChange) {
  TFeesFixture f;
  TRecordingSink sink(f.T);
  TEvent* singles = f.B.Event("MS");
  TEntry* entry = f.EnterIn(singles);
  f.Player->CalculateSinglesStatus();
  EXPECT_EQ(f.Player->QORSinglesStatus, 0);
  EXPECT_TRUE(sink.TakeLines().isEmpty());  // unchanged: not saved
  entry->AcceptType = 2;
  f.Player->CalculateSinglesStatus();
  EXPECT_EQ(f.Player->QORSinglesStatus, 3);
  TStageEntry* main = f.T.StageEntries().Add();
  main->SetStage(f.B.Stage(singles, stageMainDraw));
  main->SetEntry(entry);
  main->Status = 1;  // a wild card
  f.Player->CalculateSinglesStatus();
  EXPECT_EQ(f.Player->QORSinglesStatus, 2);
  main->Status = 3;
  f.Player->CalculateSinglesStatus();
  EXPECT_EQ(f.Player->QORSinglesStatus, 1);
  EXPECT_EQ(sink.TakeLines().size(), 3);
}

TEST(PlayerFees, KXADAndViolationTexts) {
  TFeesFixture f;
  f.Player->MemberID = QStringLiteral("K1");
  EXPECT_EQ(f.Player->KXADDisplay(), QString());
  f.Player->QORFlagsHandled = 0x0080;
  EXPECT_EQ(f.Player->KXADDisplay(), QStringLiteral("K1"));
  f.Player->PaidInCash = Money("10");
  f.Player->PrizeMoneyDeductionUSD = Money("5");
  f.Player->QORRefundPaid = Money("2");
  EXPECT_EQ(f.Player->QORCollectedFines(), Money("13"));
  for (int32_t code : {1, 2}) {
    TCodeViolation* v = f.T.CodeViolations().Add();
    v->Code = code;
    v->SetPlayer(f.Player);
  }
  EXPECT_EQ(f.Player->CodeViolationAsString(), CodeViolationToShortText(1) + QStringLiteral("\r\n") +
                                                   CodeViolationToShortText(2) + QStringLiteral("\r\n"));
}

TEST(PlayerFees, DeleteTakesPaymentsViolationsPrizeMoneyAndWithdrawals) {
  TFeesFixture f;
  TRecordingSink sink(f.T);
  TEvent* event = f.B.Event("MS");
  Pay(f.T, f.Player, "5");
  TCodeViolation* violation = f.T.CodeViolations().Add();
  violation->SetPlayer(f.Player);
  TPlayerPrizeMoney* prize = f.T.PlayerPrizeMoneys().Add();
  prize->SetPlayer(f.Player);
  prize->SetEvent(event);
  TWithDrawal* withdrawal = f.T.Withdrawals().Add();
  withdrawal->SetPlayer(f.Player);
  TPlayerEntryFormItem* answer = f.T.PlayerEntryFormItems().Add();
  answer->SetPlayer(f.Player);
  f.Player->Delete();
  EXPECT_EQ(f.T.Payments().Count(), 0);
  EXPECT_EQ(f.T.CodeViolations().Count(), 0);
  EXPECT_EQ(f.T.PlayerPrizeMoneys().Count(), 0);
  EXPECT_EQ(f.T.Withdrawals().Count(), 0);
  EXPECT_EQ(f.T.PlayerEntryFormItems().Count(), 0);
  EXPECT_TRUE(event->PlayerPrizeMoneys().IsEmpty());
  const QStringList lines = sink.TakeLines();
  const QStringList kinds{QStringLiteral("PlayerEntryFormItem"), QStringLiteral("CodeViolation"),
                          QStringLiteral("PlayerPrizeMoney"), QStringLiteral("Withdrawal"),
                          QStringLiteral("Payment")};
  QStringList deletes;
  for (const QString& line : lines)
    if (line.startsWith(QStringLiteral("delete ")) && kinds.contains(line.section(QLatin1Char(' '), 1, 1)))
      deletes << line.section(QLatin1Char(' '), 1, 1);
  EXPECT_EQ(deletes, kinds);
}

TEST(PlayerFees, ClubPoolsItsPersonsEntriesForTheTieredFee) {
  TFeesFixture f;
  TClub* club = f.T.Clubs().Add();
  TPlayer* other = f.T.Players().Add();
  f.Player->SetClub(club);
  other->SetClub(club);
  TPlayer* team = f.T.Teams().Add();
  team->PlayerType = ptTeam;
  team->SetClub(club);
  TEvent* singles = f.B.Event("MS");
  TEvent* doubles = f.B.Event("MD");
  f.EnterIn(singles);
  f.EnterIn(doubles);
  f.EnterIn(singles, other);
  f.EnterIn(doubles, team);  // teams do not count
  f.T.FeeType = 1;
  f.T.Fee1 = Currency::FromInt(10);
  f.T.Fee2 = Currency::FromInt(8);
  f.T.Fee3 = Currency::FromInt(5);
  EXPECT_EQ(club->TotalFee(), Currency::FromInt(23));  // 10 + 8 + 5 over the pooled entries
  TPayment* payment = f.T.Payments().Add();
  payment->Amount = Currency::FromInt(30);
  payment->SetClub(club);
  EXPECT_EQ(club->AmountDue(), -Currency::FromInt(7)) << "a club that paid more owes a negative amount";
  EXPECT_EQ(f.T.Clubs().Add()->AmountDue(), Currency());
}
