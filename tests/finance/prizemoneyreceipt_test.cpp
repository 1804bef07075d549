#include "finance/qrprizemoneyreceipt.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/money/playerprizemoney.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "moneyfixture.h"
#include "tests/reports/engine/pageprobe.h"

namespace {
class PrizeMoneyReceipt : public MoneyTest {
 protected:
  PrizeMoneyReceipt() {
    Mens = T.TournamentInformations().Add();
    Mens->ExchangeRate = 1;
    Mens->currency = QStringLiteral("GBP");
    T.MensInformation = Mens;
    P = B.Person("Adams", 1);
  }
  QStringList Print() {
    TqrPrizeMoneyReceipt report;
    report.Init(P);
    Runner.Run(report);
    EXPECT_EQ(Runner.Runs.back().Pages, 1);
    return PageTexts(Runner.Runs.back().List.Pages[0]);
  }
  TTournamentInformation* Mens = nullptr;
  TPlayer* P = nullptr;
};
}  // namespace

// The federation layout: round labels, the grand total's wording by its sign, the amount
// received, the bank box.
TEST_F(PrizeMoneyReceipt, FederationFormByTheGrandTotalsSign) {
  Context->Edition = edRERUD;
  P->SinglesRound = 3;
  P->DoublesRound = 1001;
  P->PrizeMoneySinglesInput = Money("500");
  QStringList texts = Print();
  EXPECT_TRUE(texts.contains(QStringLiteral("Singles (Semifinal)")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Doubles"))) << "a qualifying code has no label";
  EXPECT_TRUE(texts.contains(QStringLiteral("Amount to receive by player, GBP")));
  EXPECT_TRUE(texts.contains(QStringLiteral("GBP 500.00"))) << "nothing paid: the grand total";
  EXPECT_TRUE(texts.contains(QStringLiteral("Received by player")));
  EXPECT_TRUE(texts.contains(QStringLiteral("BANK TRANSFER DETAILS")));
  EXPECT_TRUE(texts.contains(QStringLiteral("ALWAYS MAKE A COPY OF THE DOCUMENT AND HAND OVER TO THE PLAYER")));
  P->PrizeMoneySinglesInput = Currency();
  P->QOREntryFee = Money("40");
  texts = Print();
  EXPECT_TRUE(texts.contains(QStringLiteral("Amount paid by player, GBP")));
  const qsizetype label = texts.indexOf(QStringLiteral("Amount paid by player, GBP"));
  EXPECT_EQ(texts.value(label + 1), QStringLiteral("40.00")) << "without its sign";
  const QString pdf = PdfText(0);
  EXPECT_TRUE(pdf.contains(QStringLiteral("PRIZE MONEY EARNED")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("PRIZE MONEY RECEIPT")));
  Runner.KeepForReview(QStringLiteral("prizemoneyreceipt"));
}

// The general layout: one line per record, the total, the amount paid.
TEST_F(PrizeMoneyReceipt, GeneralFormListsTheRecords) {
  Context->Edition = edJX;
  TEvent* event = B.Event("MS");
  for (const char* amount : {"1234.56", "0.01"}) {
    TPlayerPrizeMoney* record = T.PlayerPrizeMoneys().Add();
    record->SetPlayer(P);
    record->SetEvent(event);
    record->Position1 = 1;
    record->Amount = Money(amount);
  }
  P->TotalPrizeMoneyPaid = Money("100");
  const QStringList texts = Print();
  EXPECT_EQ(texts.count(QStringLiteral("1234.56")), 1);
  EXPECT_TRUE(texts.contains(QStringLiteral("1234.57"))) << "the grand total";
  EXPECT_TRUE(texts.contains(QStringLiteral("100.00")));
  EXPECT_FALSE(texts.contains(QStringLiteral("BANK TRANSFER DETAILS")));
  Runner.KeepForReview(QStringLiteral("prizemoneygeneral"));
}
