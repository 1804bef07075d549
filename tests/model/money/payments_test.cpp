#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/vocabulary/officiating.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {
TPlayer* Person(TTournament& t, const char* last, const char* first = "") {
  TPlayer* player = t.Players().Add();
  player->LastName = QString::fromUtf8(last);
  player->FirstName = QString::fromUtf8(first);
  return player;
}
}  // namespace

TEST(Payment, NewPaymentsCarryDistinctBracedUpperCaseGuids) {
  TScopedProgramContext scope;
  TTournament t;
  const QRegularExpression shape(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  TPayment* a = t.Payments().Add();
  TPayment* b = t.Payments().Add();
  EXPECT_EQ(a->GUID.size(), 38);
  EXPECT_TRUE(shape.match(a->GUID).hasMatch()) << a->GUID.toStdString();
  EXPECT_NE(a->GUID, b->GUID);
  EXPECT_EQ(t.Payments().ItemByGUID(b->GUID.toLower()), b);
  EXPECT_EQ(t.Payments().ItemByGUID(QString()), nullptr);
}

TEST(Payment, TotalIsExactAndSettersMoveBetweenPayers) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* anna = Person(t, "Berg", "Anna");
  TPlayer* bart = Person(t, "Smit", "Bart");
  TClub* club = t.Clubs().Add();
  TPayment* p1 = t.Payments().Add();
  TPayment* p2 = t.Payments().Add();
  p1->Amount = Money("10.00");
  p2->Amount = Money("0.05");
  p1->SetPlayer(anna);
  p2->SetPlayer(anna);
  EXPECT_EQ(anna->Payments().Total(), Money("10.05"));
  EXPECT_EQ(TPaymentList().Total(), Currency());

  p2->SetPlayer(bart);
  p2->SetClub(club);
  EXPECT_EQ(anna->Payments().Total(), Money("10.00"));
  EXPECT_EQ(bart->Payments().Count(), 1);
  EXPECT_EQ(club->Payments().First(), p2);
}

TEST(Payment, DeleteLeavesPayersAndAlwaysUsesTheHook) {
  TScopedProgramContext scope;
  TTournament t;
  TRecordingSink sink(t);
  TPlayer* anna = Person(t, "Berg");
  TClub* club = t.Clubs().Add();
  TPayment* payment = t.Payments().Add();
  payment->SetPlayer(anna);
  payment->SetClub(club);
  t.Transaction().BeginTransaction();
  payment->Save();
  payment->Save();
  EXPECT_EQ(t.Transaction().PaymentListSave.Count(), 2);  // queued again on every save
  payment->Delete();
  EXPECT_TRUE(anna->Payments().IsEmpty());
  EXPECT_TRUE(club->Payments().IsEmpty());
  EXPECT_EQ(t.Transaction().PaymentListSave.Count(), 0);
  EXPECT_EQ(t.Payments().Count(), 0);
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("delete Payment 0")));
}

TEST(Payment, SortPlayerNameFoldsAsciiAndBreaksTiesById) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* zed = Person(t, "zed", "A");
  TPlayer* berg2 = Person(t, "Berg", "Anna");
  TPlayer* berg1 = Person(t, "BERG", "anna");
  berg2->SetID(20);
  berg1->SetID(10);
  zed->SetID(5);
  TPaymentList list;
  for (TPlayer* player : {zed, berg2, berg1}) {
    TPayment* payment = t.Payments().Add();
    payment->SetPlayer(player);
    list.Add(payment);
  }
  list.SortPlayerName();
  EXPECT_EQ(list[0]->Player(), berg1);
  EXPECT_EQ(list[1]->Player(), berg2);
  EXPECT_EQ(list[2]->Player(), zed);
}

TEST(Income, TotalsOfIncomesAndExpenses) {
  TScopedProgramContext scope;
  TTournament t;
  EXPECT_EQ(t.Expenses().Total(), Currency());
  t.Incomes().Add()->Amount = Money("100.10");
  t.Incomes().Add()->Amount = Money("-0.10");
  EXPECT_EQ(t.Incomes().Total(), Money("100.00"));
}

TEST(PrizeMoney, PositionTextAndFindPosition) {
  TScopedProgramContext scope;
  TTournament t;
  TEvent* event = t.Events().Add();
  const struct {
    int32_t P1, P2;
    const char* Text;
  } rows[] = {{5, 8, "5/8"}, {3, 0, "3"}, {4, 4, "4"}, {0, 7, ""}};
  for (const auto& row : rows) {
    TEventPrizeMoney* item = t.EventPrizeMoneys().Add();
    item->Position1 = row.P1;
    item->Position2 = row.P2;
    item->SetEvent(event);
    EXPECT_EQ(item->PositionAsString(), QString::fromLatin1(row.Text));
  }
  TEventPrizeMoneyList& list = event->EventPrizeMoneys();
  EXPECT_EQ(list.FindPosition(3, 3), list[1]);  // positions 3 and 0
  EXPECT_EQ(list.FindPosition(4, 4), list[2]);  // positions 4 and 4
  EXPECT_EQ(list.FindPosition(5, 8), list[0]);
  EXPECT_EQ(list.FindPosition(5, 5), nullptr);
  list.Sort();
  EXPECT_EQ(list[0]->Position1, 0);
  EXPECT_EQ(list[1]->Position1, 3);
  EXPECT_EQ(list[3]->Position1, 5);
}

TEST(PrizeMoney, PlayerSumsBySinglesDoublesAndMixed) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* anna = Person(t, "Berg");
  const struct {
    int32_t EventType, Gender;
    const char* Amount;
  } rows[] = {{1, 2, "100"}, {2, 2, "40"}, {2, 3, "25.50"}};
  for (const auto& row : rows) {
    TEvent* event = t.Events().Add();
    event->EventType = row.EventType;
    event->Gender = row.Gender;
    TPlayerPrizeMoney* record = t.PlayerPrizeMoneys().Add();
    record->Amount = Money(row.Amount);
    record->SetEvent(event);
    record->SetPlayer(anna);
  }
  const TPlayerPrizeMoneyList& list = anna->PlayerPrizeMoneys();
  EXPECT_EQ(list.SinglesPrizeMoney(), Money("100"));
  EXPECT_EQ(list.DoublesPrizeMoney(), Money("40"));
  EXPECT_EQ(list.MixedPrizeMoney(), Money("25.50"));
  EXPECT_EQ(list.Total(), Money("165.50"));
  EXPECT_EQ(list.FindEvent(t.Events()[1]), list[1]);

  TPlayerPrizeMoney* mixed = list[2];
  TEvent* mixedEvent = mixed->Event();
  mixed->Delete();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(mixedEvent->PlayerPrizeMoneys().IsEmpty());
}

TEST(Withdrawal, CreationDefaultsAndLookups) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2024, 6, 1) + 0.75);
  scope->Clock = &clock;
  TTournament t;
  TWithDrawal* withdrawal = t.Withdrawals().Add();
  EXPECT_EQ(withdrawal->WithdrawalType, 1);
  EXPECT_TRUE(withdrawal->FollowUp);
  EXPECT_FALSE(withdrawal->MedicalCertificate);
  EXPECT_DOUBLE_EQ(withdrawal->Date, EncodeDate(2024, 6, 1) + 0.75);

  TPlayer* anna = Person(t, "Berg", "Anna");
  TEvent* event = t.Events().Add();
  withdrawal->SetPlayer(anna);
  withdrawal->SetEvent(event);
  EXPECT_EQ(t.Withdrawals().ItemByPlayerEvent(anna, event), withdrawal);
  EXPECT_EQ(t.Withdrawals().ItemByPlayerEvent(anna, nullptr), nullptr);
  EXPECT_EQ(t.Withdrawals().ItemByPlayerEvent(nullptr, event), nullptr);
}

TEST(Withdrawal, ColumnTexts) {
  TScopedProgramContext scope;
  TScopedLocale locale(EnglishUS());
  TTournament t;
  TWithDrawal* withdrawal = t.Withdrawals().Add();
  withdrawal->Round = QStringLiteral("R16");
  withdrawal->Reason = QStringLiteral("injury");
  withdrawal->WithdrawalType = 2;
  withdrawal->MedicalCertificate = true;
  EXPECT_EQ(withdrawal->GetStringValue(2), QString());  // no player yet
  TPlayer* anna = Person(t, "Berg", "Anna");
  anna->MemberID = QStringLiteral("123");
  withdrawal->SetPlayer(anna);
  EXPECT_EQ(withdrawal->GetStringValue(2), QStringLiteral("Berg, Anna"));
  EXPECT_EQ(withdrawal->GetStringValue(3), QStringLiteral("123"));
  EXPECT_EQ(withdrawal->GetStringValue(4), FormatDateDisplay(withdrawal->Date));
  EXPECT_EQ(withdrawal->GetStringValue(5), QStringLiteral("R16"));
  EXPECT_EQ(withdrawal->GetStringValue(6), QStringLiteral("injury"));
  EXPECT_EQ(withdrawal->GetStringValue(8), WithdrawalTypeToText(2));
  EXPECT_EQ(withdrawal->GetStringValue(9), WithdrawalTypeToShortText(2));
  EXPECT_EQ(withdrawal->GetStringValue(10), QStringLiteral("Yes"));
  EXPECT_EQ(withdrawal->GetStringValue(11), QString());
}
