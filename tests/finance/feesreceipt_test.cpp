#include "finance/playerflagsform.h"
#include "finance/qrfinesreceipt.h"
#include "model/information/tournamentinformation.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "moneyfixture.h"
#include "tests/reports/engine/pageprobe.h"

#include <QRegularExpression>

namespace {
class FeesReceipt : public MoneyTest {
 protected:
  FeesReceipt() {
    Context->Edition = edRERUD;
    Mens = T.TournamentInformations().Add();
    Mens->TournamentID = QStringLiteral("M-2026-7");
    Mens->ExchangeRate = 0.9;
    Mens->currency = QStringLiteral("EUR");
    T.MensInformation = Mens;
    P = B.Person("Adams", 1);
    P->MemberID = QStringLiteral("ab123");
  }
  // Prints the receipt of the kind and gives its page's texts.
  QStringList Print(TQRFeesForm::TKind kind) {
    TqrFeesReceiptReport report(kind);
    report.Form->KXADPage = QStringLiteral("kxad.example");
    report.Init(P);
    Runner.Run(report);
    EXPECT_EQ(Runner.Runs.back().Pages, 1);
    return PageTexts(Runner.Runs.back().List.Pages[0]);
  }
  // The form's top left on the page: the margins and the header band.
  static QPoint Origin() { return {127, 127 + 259}; }

  TTournamentInformation* Mens = nullptr;
  TPlayer* P = nullptr;
};
}  // namespace

// The balance's label by its sign, its amount without the sign, the refund box only when paid;
// the form ends at 183.5 mm, or 202 mm with the refund.
TEST_F(FeesReceipt, FinesBalanceByItsSignAndTheRefundBox) {
  const struct {
    const char *Historic, *Cash, *RefundPaid;
    const char* Label;
    const char* Balance;
    int Bottom;  // the signature box's bottom
  } cases[] = {
      {"0", "0", "0", "Total Balance Due to QOR", "0.00", 1085},
      {"100", "150", "0", "Total Balance Due to Player", "50.00", 1085},
      {"100", "150", "50", "Total Balance Due to QOR", "0.00", 1270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    P->HistoricFines = Money(c.Historic);
    P->PaidInCash = Money(c.Cash);
    P->QORRefundPaid = Money(c.RefundPaid);
    const QStringList texts = Print(TQRFeesForm::TKind::Fines);
    const qsizetype label = texts.indexOf(QString::fromLatin1(c.Label));
    ASSERT_GE(label, 0) << Std(texts.join(u'|'));
    EXPECT_EQ(texts.value(label + 1), QString::fromLatin1(c.Balance)) << "always, without its sign";
    EXPECT_EQ(texts.contains(QStringLiteral("REFUND PAID TO PLAYER")), QString::fromLatin1(c.RefundPaid) != u"0");
    const TPageProbe probe(Runner.Runs.back().List.Pages[0], Origin());
    EXPECT_TRUE(probe.HasRect(0, c.Bottom - 125, 1846, c.Bottom, 8)) << "the signature box, heavy";
    EXPECT_TRUE(probe.HasRect(0, 0, 1846, 130, 8)) << "the player box";
    EXPECT_TRUE(probe.HasRect(0, 0, 1846, 45, 2)) << "its light bar";
  }
  TQRFinesReceipt form;
  form.Player = P;
  EXPECT_EQ(form.DrawnHeight(), 2020);
  P->QORRefundPaid = Currency();
  EXPECT_EQ(form.DrawnHeight(), 1835);
  const QString pdf = PdfText(1);
  EXPECT_TRUE(pdf.contains(QStringLiteral("FINES RECEIPT")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("Total Balance Due to Player")));
  EXPECT_EQ(RunTool(QStringLiteral("pdfinfo"), {Runner.Runs[2].FileName}).contains(QRegularExpression(
                QStringLiteral("Pages:\\s+1\\n"))),
            true);
}

// Local amounts at the rate of the player's gender; at rate 0 only the "always" amounts show.
TEST_F(FeesReceipt, LocalAmountsFollowTheRate) {
  P->HistoricFines = Money("100");
  P->QORRefundPaid = Money("10");
  QStringList texts = Print(TQRFeesForm::TKind::Fines);
  qsizetype row = texts.indexOf(QStringLiteral("Historic Fines"));
  EXPECT_EQ(texts.mid(row + 1, 2), (QStringList{QStringLiteral("100.00"), QStringLiteral("90.00")}));
  EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("Total Fines owed")) + 2), QStringLiteral("90.00"));
  Mens->ExchangeRate = 0;
  texts = Print(TQRFeesForm::TKind::Fines);
  row = texts.indexOf(QStringLiteral("Historic Fines"));
  EXPECT_EQ(texts.value(row + 1), QStringLiteral("100.00"));
  EXPECT_EQ(texts.value(row + 2), QStringLiteral("Current Year Fines")) << "no local amount";
  row = texts.indexOf(QStringLiteral("Paid In Cash"));
  EXPECT_EQ(texts.mid(row + 1, 2), (QStringList{QStringLiteral("10.00"), QStringLiteral("0.00")}))
      << "the refund's row shows always";
  P->Country = T.Countries().Add();
  P->Country->Code = QStringLiteral("NED");
  texts = Print(TQRFeesForm::TKind::Fines);
  EXPECT_TRUE(texts.contains(P->LFName() + QStringLiteral(" (NED)")));
}

// The notes: the membership text once the fee is paid (fees receipt: professional and juniors
// editions only), the replacement note for code 2 with the tournament's ID.
TEST_F(FeesReceipt, NotesByFeePaidEditionAndPaymentCode) {
  const struct {
    TQRFeesForm::TKind Kind;
    int Edition;
    const char *Fee, *Paid;
    int32_t Issued;
    bool Membership, Replaces;
  } cases[] = {
      {TQRFeesForm::TKind::Fines, edRERUD, "75", "80", 1, true, false},
      {TQRFeesForm::TKind::Fines, edRERUD, "75", "70", 2, false, true},
      {TQRFeesForm::TKind::Fines, edRERUD, "0", "10", 3, false, false},
      {TQRFeesForm::TKind::Fees, edDEZURA, "40", "40", 0, true, false},
      {TQRFeesForm::TKind::Fees, edRUREDI, "40", "40", 12, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Edition << " " << c.Paid << " " << c.Issued);
    Context->Edition = c.Edition;
    P->KXADFee = Money(c.Fee);
    P->PaidInCash = Money(c.Paid);
    P->PaymentIssued = c.Issued;
    TQRFeesForm form(c.Kind);
    form.Player = P;
    form.KXADPage = QStringLiteral("kxad.example");
    const QString notes = form.NotesText();
    EXPECT_EQ(notes.contains(QStringLiteral("Please visit kxad.example to login")), c.Membership);
    EXPECT_EQ(notes.contains(QStringLiteral("replaces any previous Fines and Fees Receipt(s) issued at this "
                                            "tournament ([M-2026-7])")),
              c.Replaces);
    EXPECT_EQ(notes.contains(QStringLiteral("online entry and withdrawal")),
              c.Membership && c.Kind == TQRFeesForm::TKind::Fines);
  }
}

// The fees receipt: the balance keeps its sign under one label; its form ends at 147.5 mm.
TEST_F(FeesReceipt, FeesBalanceKeepsItsSign) {
  Context->Edition = edDEZURA;
  P->KXADFee = Money("40");
  P->PaidInCash = Money("50");
  const QStringList texts = Print(TQRFeesForm::TKind::Fees);
  EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("Total Balance Due")) + 1), QStringLiteral("-10.00"));
  const TPageProbe probe(Runner.Runs.back().List.Pages[0], Origin());
  EXPECT_TRUE(probe.HasRect(0, 600, 1846, 725, 8)) << "the signature box";
  EXPECT_TRUE(texts.contains(QStringLiteral("Print Name")));
  EXPECT_TRUE(PdfText().contains(QStringLiteral("FEES RECEIPT")));
  Runner.KeepForReview(QStringLiteral("feesreceipt"));
}

// The dialogs' Print stores first and sends the receipt to the printer; a refusal prints nothing.
TEST_F(FeesReceipt, FlagsDialogPrintsTheReceiptAfterStoring) {
  TPlayerFlagsForm form(TFlagsKind::Professional, T, UI, {},
                        FeesReceiptPrinter(TFlagsKind::Professional, Runner, QString()));
  form.SetPlayer(P);
  form.edtPaidInCash.Text = QStringLiteral("-1");
  EXPECT_FALSE(form.PrintReceipt(false));
  EXPECT_TRUE(Runner.Runs.empty());
  form.edtPaidInCash.Text.clear();
  EXPECT_TRUE(form.PrintReceipt(false));
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].How, TReportRun::Print);
  EXPECT_TRUE(form.PrintReceipt(true));
  EXPECT_EQ(Runner.Runs[1].How, TReportRun::Preview);
  Runner.KeepForReview(QStringLiteral("finesreceipt"));
}
