// The fee receipt and the code violation record, laid out as the preview would.
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/money/payment.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/reporttournament.h"
#include "results/qrcodeviolationreceipt.h"
#include "results/qrreceipt.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {
class Receipts : public ::testing::Test {
 protected:
  Receipts() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
    T.ClubName = QStringLiteral("Tennis Club Avon");
  }
  ~Receipts() override { SetReportTournament(nullptr); }

  TPlayerEntryFormItem* Answer(TPlayer* player, int32_t fieldType, const char* name, const char* fee,
                               int32_t quantity, const char* text = "") {
    TEntryFormItem* item = T.EntryFormItems().Add();
    item->FieldType = fieldType;
    item->FieldName = QString::fromLatin1(name);
    item->Fee = Money(fee);
    TPlayerEntryFormItem* answer = T.PlayerEntryFormItems().Add();
    answer->SetPlayer(player);
    answer->SetEntryFormItem(item);
    answer->Quantity = quantity;
    answer->Text = QString::fromLatin1(text);
    return answer;
  }
  static QStringList Texts(const TDisplayPage& page) {
    QStringList texts;
    for (const QString& text : page.Texts())
      if (!text.trimmed().isEmpty())
        texts << text.trimmed();
    return texts;
  }

  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
};
}  // namespace

// Events in entry order, one without matches in brackets; the items that print and their
// prices; the amount is the total fee less the discount, whatever was paid.
TEST_F(Receipts, ReceiptShowsEventsItemsAndTheFeeLessTheDiscount) {
  TEvent* singles = B.Event("MS");
  singles->Fee = Money("10.00");
  TDraw* draw = B.KnockOut(singles, 4);
  TPlayer* player = B.Person("Adams");
  draw->MatchByPlanning(3001)->Entry()->SetPlayer1(player);
  TEvent* doubles = B.Event("MD");
  doubles->Fee = Money("6.00");
  B.Entry(doubles)->SetPlayer1(player);
  Answer(player, ftNumber, "Dinner", "7.50", 2);
  Answer(player, ftNumber, "Lunch", "5.00", 0);
  Answer(player, ftText, "Shirt size", "1.25", 0, "XL");
  Answer(player, ftText, "Remarks", "0", 0, "");
  player->Discount = Money("4.00");
  TPayment* payment = T.Payments().Add();
  payment->SetPlayer(player);
  payment->Amount = Money("20.00");
  EXPECT_EQ(TqrReceipt::EventsText(*player), QStringLiteral("MS (MD) "));
  const auto [items, fees] = TqrReceipt::ExtraItems(*player);
  EXPECT_EQ(items, QStringLiteral("Dinner (2)\rShirt size (XL)\r"));
  EXPECT_EQ(fees, FormatCurrencyAmount(Money("15.00")) + u'\r' + FormatCurrencyAmount(Money("1.25")) + u'\r');

  const std::vector<TPlayer*> players{player, nullptr, B.Person("Baker")};
  TqrReceipt report(T);
  report.Init(&players);
  Runner.Run(report);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1) << "six receipts to a page";
  const QStringList texts = Texts(Runner.Runs[0].List.Pages[0]);
  EXPECT_EQ(texts.count(QStringLiteral("Receipt")), 3);
  EXPECT_EQ(texts.count(QStringLiteral("Tennis Club Avon")), 3) << "the organiser also on the empty one";
  // Fees 10 + 6 + 15 (a text item costs nothing), less the discount of 4; the payment is
  // not taken off.
  EXPECT_TRUE(texts.contains(FormatCurrencyAmount(Money("27.00"))));
  EXPECT_TRUE(texts.contains(FormatCurrencyAmount(Money("16.00")))) << "the entry fee";
  EXPECT_LT(texts.indexOf(QStringLiteral("Adams")), texts.indexOf(QStringLiteral("Baker")));
  report.SetOnePerPage(true);
  Runner.Run(report);
  EXPECT_EQ(Runner.Runs[1].Pages, 3) << "a page per receipt, the empty one too";
  const QString pdf = RunTool(QStringLiteral("pdftotext"), {Runner.Runs[0].FileName, QStringLiteral("-")});
  EXPECT_TRUE(pdf.contains(QStringLiteral("Dinner (2)")));
  Runner.KeepForReview(QStringLiteral("receipt"));
}

// The record of one violation, again on each run.
TEST_F(Receipts, ViolationRecordPrintsOnePageEachRun) {
  TPlayer* player = B.Person("Adams");
  TCodeViolation* violation = T.CodeViolations().Add();
  violation->SetPlayer(player);
  TCodeViolationPreview preview(Runner);
  preview.PreviewCodeViolation(violation);
  preview.PreviewCodeViolation(violation);
  ASSERT_EQ(Runner.Runs.size(), 2u);
  for (const auto& run : Runner.Runs)
    EXPECT_EQ(run.Pages, 1);
  const QString pdf = RunTool(QStringLiteral("pdftotext"), {Runner.Runs[1].FileName, QStringLiteral("-")});
  EXPECT_TRUE(pdf.contains(QStringLiteral("Code Violation Record")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("Adams")));
  Runner.KeepForReview(QStringLiteral("violation"));
}
