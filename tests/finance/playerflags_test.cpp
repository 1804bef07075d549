#include "finance/frmplayerflags.h"
#include "finance/playerflagsform.h"
#include "model/information/tournamentinformation.h"
#include "model/money/codeviolation.h"
#include "model/people/player.h"
#include "moneyfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <deque>

namespace {
class PlayerFlags : public MoneyTest {
 protected:
  PlayerFlags() {
    Context->Edition = edRERUD;
    Mens = T.TournamentInformations().Add();
    Mens->TournamentID = QStringLiteral("M-2026-1");
    Mens->ExchangeRate = 1.5;
    Mens->currency = QStringLiteral("EUR");
    T.MensInformation = Mens;
    P = B.Person("Adams", 1);
    P->MemberID = QStringLiteral("ab123");
  }
  // A form of the kind for the player, answering input boxes from the script.
  std::unique_ptr<TPlayerFlagsForm> Form(TFlagsKind kind) {
    auto form = std::make_unique<TPlayerFlagsForm>(
        kind, T, UI, [this](const QString&, const QString&, const QString& value) {
          if (Inputs.empty())
            return value;
          const QString answer = Inputs.front();
          Inputs.pop_front();
          return answer;
        });
    form->SetPlayer(P);
    return form;
  }

  TTournamentInformation* Mens = nullptr;
  TPlayer* P = nullptr;
  std::deque<QString> Inputs;
};
}  // namespace

// The minimum on-site payment is the historic fines until the total reaches 500; the balance
// adds the on-site fines and takes off the payments and the refund issued.
TEST_F(PlayerFlags, TotalsMinimumPaymentAndBalance) {
  const struct {
    const char *Historic, *Current, *Cash, *Refund, *Refunded;
    const char *Total, *Minimum, *Balance;
  } cases[] = {
      {"300", "200", "", "", "", "500.00", "500.00", "500.00"},
      {"299.99", "200", "", "", "", "499.99", "299.99", "499.99"},
      {"100", "", "30", "20", "5", "100.00", "100.00", "55.00"},
      {"", "", "abc", "", "", "", "", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Historic);
    P->HistoricFines = P->CurrentYearFines = Currency();
    auto form = Form(TFlagsKind::Professional);
    form->edtHistoricFines.Text = QString::fromLatin1(c.Historic);
    form->edtCurrentYearfines.Text = QString::fromLatin1(c.Current);
    form->edtPaidInCash.Text = QString::fromLatin1(c.Cash);
    form->edtQORRefund.Text = QString::fromLatin1(c.Refund);
    form->edtQORRefundPaid.Text = QString::fromLatin1(c.Refunded);
    form->CalculateTotals();
    form->CalculateBalance();
    EXPECT_EQ(form->edtTotal.Text, QString::fromLatin1(c.Total));
    EXPECT_EQ(form->edtMinPayment.Text, QString::fromLatin1(c.Minimum));
    EXPECT_EQ(form->edtBalanceDue.Text, QString::fromLatin1(c.Balance));
    EXPECT_EQ(form->Memo1.Visible, QString::fromLatin1(c.Total) != QString());
  }
  // Local amounts at the rate of the player's gender.
  P->HistoricFines = Money("100");
  auto form = Form(TFlagsKind::Professional);
  EXPECT_EQ(form->edtTotalCur.Text, QStringLiteral("150.00"));
  EXPECT_EQ(form->lblCurrency.Caption, QStringLiteral("Amount EUR"));
}

// Negative amounts are refused in the check order; payments need the payment collected.
TEST_F(PlayerFlags, NegativeAmountsAndThePaymentCollected) {
  auto form = Form(TFlagsKind::Professional);
  form->edtPaidInCash.Text = QStringLiteral("-1");
  form->edtQORRefundPaid.Text = QStringLiteral("-2");
  TApplyResult result = form->Apply();
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Message, QStringLiteral("You cannot enter a negative amount for \"Refunded to player\"."));
  EXPECT_EQ(result.Field, &form->edtQORRefundPaid);
  form->edtQORRefundPaid.Text.clear();
  result = form->Apply();
  EXPECT_EQ(result.Message, QStringLiteral("You cannot enter a negative amount for \"Payment from player (cash)\"."));

  form->edtPaidInCash.Text = QStringLiteral("10");
  form->cbIssued.SelectCode(0);
  result = form->Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please select the payment collected."));
  EXPECT_EQ(result.Field, &form->cbIssued);
  EXPECT_EQ(P->PaidInCash, Currency()) << "nothing stored";
  form->cbIssued.SelectCode(1);
  UI.ExpectYesNo(QStringLiteral("correct payment collected"), false);
  EXPECT_FALSE(form->Apply());
  UI.ExpectYesNo(QStringLiteral("correct payment collected"), true);
  EXPECT_TRUE(form->Apply());
  EXPECT_EQ(P->PaidInCash, Money("10"));
  EXPECT_EQ(P->PaymentIssued, 1);
}

// Nothing paid, or only a refund issued: stored without a question. The on-site fines are
// the code violations' fines, whatever was stored.
TEST_F(PlayerFlags, NoPaymentStoresWithoutAQuestionAndOnSiteFinesFollowTheViolations) {
  P->OnSiteFinesUSD = Money("99");
  P->HistoricFines = Money("12.3456");
  auto form = Form(TFlagsKind::Professional);
  EXPECT_EQ(form->edtOnsiteFines.Text, QString());
  EXPECT_EQ(form->edtHistoricFines.Text, QStringLiteral("12.35"));
  form->edtQORRefund.Text = QStringLiteral("15");
  EXPECT_TRUE(form->Apply());
  EXPECT_TRUE(UI.Questions.isEmpty());
  EXPECT_EQ(P->OnSiteFinesUSD, Currency());
  EXPECT_EQ(P->HistoricFines, Money("12.35"));
  EXPECT_EQ(P->QORRefundUSD, Money("15"));
  TCodeViolation* violation = T.CodeViolations().Add();
  violation->SetPlayer(P);
  violation->Fine = Money("50");
  form = Form(TFlagsKind::Professional);
  EXPECT_EQ(form->edtOnsiteFines.Text, QStringLiteral("50.00"));
  form->cbIssued.SelectCode(2);
  UI.ExpectYesNo(QStringLiteral("correct payment collected"), true);
  EXPECT_TRUE(form->Apply()) << "on-site fines count as a payment to collect";
  EXPECT_EQ(P->OnSiteFinesUSD, Money("50"));
  EXPECT_EQ(P->PaymentIssued, 2);
}

// Unlock: the number typed again (case ignored, blanks not), the fee by kind and organization.
TEST_F(PlayerFlags, UnlockByOrganization) {
  const struct {
    TFlagsKind Kind;
    int32_t Organization;
    const char* Typed;
    bool Unlocked;
    const char* Fee;  // the fee afterwards; it was 7
  } cases[] = {
      {TFlagsKind::Professional, 1, "AB123", true, "65"},  {TFlagsKind::Juniors, 141, "ab123", true, "40"},
      {TFlagsKind::Seniors, 141, "ab123", true, "7"},      {TFlagsKind::Seniors, 57, "ab123", true, "25"},
      {TFlagsKind::Juniors, 59, "ab123", true, "10"},      {TFlagsKind::Juniors, 1, "ab123", true, "7"},
      {TFlagsKind::Juniors, 39, " ab123", false, "7"},     {TFlagsKind::Juniors, 39, "", false, "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Kind) << " " << c.Organization << " '" << c.Typed << "'");
    T.SetOrganization(c.Organization);
    P->QORFlagsHandled = 2;
    P->KXADFee = Money("7");
    auto form = Form(c.Kind);
    EXPECT_EQ(form->edtKXAD.Text, QString()) << "hidden until unlocked";
    UI.Messages.clear();
    Inputs = {QString::fromLatin1(c.Typed)};
    form->Unlock();
    EXPECT_EQ(P->QORFlagsHandled, c.Unlocked ? 2 + 128 : 2) << "other bits kept";
    EXPECT_EQ(P->KXADFee, Money(c.Fee));
    EXPECT_EQ(UI.Messages.value(0).contains(QStringLiteral("has been unlocked")), c.Unlocked);
    EXPECT_EQ(form->edtKXAD.Text, c.Unlocked ? QStringLiteral("ab123") : QString());
    if (c.Unlocked && c.Kind != TFlagsKind::Professional) {
      EXPECT_EQ(form->TotalAmountDue, Money(c.Fee)) << "the totals follow the unlocked fee";
    }
  }
  P->MemberID.clear();
  auto form = Form(TFlagsKind::Juniors);
  Inputs = {QString()};
  form->Unlock();
  EXPECT_EQ(P->QORFlagsHandled & 128, 0) << "no number, no unlock";
}

// The masters' dialog: a negative cash payment passes, fines and deductions are stored as 0.
TEST_F(PlayerFlags, SeniorsStoreNoFinesAndAcceptNegativeCash) {
  Context->Edition = edRUREDI;
  P->OnSiteFinesUSD = Money("9");
  P->PrizeMoneyDeductionUSD = Money("8");
  P->KXADFee = Money("40");
  auto form = Form(TFlagsKind::Seniors);
  EXPECT_EQ(form->lblKXADFeeCUR.Text, QStringLiteral("60.00"));
  form->edtPaidInCash.Text = QStringLiteral("-5");
  form->AmountChanged();
  EXPECT_EQ(form->edtBalanceDue.Text, QStringLiteral("45.00"));
  form->cbIssued.SelectCode(12);
  UI.ExpectYesNo(QStringLiteral("correct payment collected"), true);
  EXPECT_TRUE(form->Apply());
  EXPECT_EQ(P->PaidInCash, Money("-5"));
  EXPECT_EQ(P->OnSiteFinesUSD, Currency());
  EXPECT_EQ(P->PrizeMoneyDeductionUSD, Currency());
  EXPECT_EQ(P->PaymentIssued, 12);
  EXPECT_EQ(P->TotalAmountDue, Money("40"));
  form->edtQORRefund.Text = QStringLiteral("-1");
  EXPECT_EQ(form->Apply().Message, QStringLiteral("You cannot enter a negative amount for \"Refund Issued by QOR\"."));
}

// The clearances: each dialog its own bits, the others kept; concurrency only for another
// tournament of the player's gender.
TEST_F(PlayerFlags, ClearancesKeepOtherBitsAndConcurrencyNeedsAnotherTournament) {
  const struct {
    const char* Concurrency;
    bool Shown, Enabled;
  } cases[] = {{"M-2026-1", false, false}, {"m-2026-1", true, false}, {"W-2026-9", true, true}, {"  ", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Concurrency);
    P->Concurrency = QString::fromLatin1(c.Concurrency);
    auto form = Form(TFlagsKind::Juniors);
    EXPECT_EQ(!form->edtConcurrency.Text.isEmpty(), c.Shown);
    EXPECT_EQ(form->chkConcurrency.Enabled, c.Enabled);
  }
  Context->Edition = edDEZURA;
  P->QORFlagsHandled = 2 + 128;
  P->Suspended = true;
  P->Sanctioned = false;
  auto form = Form(TFlagsKind::Juniors);
  EXPECT_EQ(form->chkConcurrency.Caption, QStringLiteral("Cleared by rules or QOR"));
  EXPECT_FALSE(form->btnPreview.Visible);
  EXPECT_EQ(form->edtSanctioned.Text, QStringLiteral("See QOR Suspension List"));
  form->chkSuspensionCleared.Checked = true;
  form->chkSanctionedCleared.Checked = true;
  EXPECT_TRUE(form->Apply());
  EXPECT_EQ(P->QORFlagsHandled, 2 + 128 + 256 + 512);
  Context->Edition = edMVJX;
  EXPECT_EQ(Form(TFlagsKind::Juniors)->chkAgeEligibilityCleared.Caption, QStringLiteral("Cleared by Malvori"));
  Context->Edition = edRURODE;
  EXPECT_FALSE(Form(TFlagsKind::Juniors)->edtAgeEligibility.Visible);
}

// The dialog binds the form: the boxes of the kind, Edit, OK.
TEST_F(PlayerFlags, DialogOffscreen) {
  P->HistoricFines = Money("100");
  TfrmPlayerQORFlags dialog(T, UI);
  dialog.SetPlayer(P);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), P->LFName());
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtTotal"))->text(), QStringLiteral("100.00"));
  EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("btnKXADFee"))->isVisible());
  auto* cash = dialog.findChild<QLineEdit*>(QStringLiteral("edtPaidInCash"));
  cash->setText(QStringLiteral("40"));
  emit cash->textEdited(cash->text());
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtBalanceDue"))->text(), QStringLiteral("60.00"));
  dialog.findChild<QComboBox*>(QStringLiteral("cbIssued"))->setCurrentIndex(1);
  UI.ExpectYesNo(QStringLiteral("correct payment collected"), true);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(P->PaidInCash, Money("40"));
  if (const QString review = qEnvironmentVariable("JX_REVIEW_DIR"); !review.isEmpty())
    dialog.grab().save(review + QStringLiteral("/playerflags.png"));
  TfrmPlayerQORJuniorsFlags juniors(T, UI);
  juniors.SetPlayer(P);
  juniors.show();
  EXPECT_FALSE(juniors.findChild<QLineEdit*>(QStringLiteral("edtBalanceDue"))->isVisible());
}

// "Edit": after a Yes, the new value in the box and the totals again; nothing stored before
// Apply. The masters' dialog edits its fee the same way.
TEST_F(PlayerFlags, EditAsksFirstAndRecalculates) {
  auto form = Form(TFlagsKind::Professional);
  UI.ExpectYesNo(QStringLiteral("You may edit this value only if"), false);
  form->EditHistoricFines();
  EXPECT_EQ(form->edtHistoricFines.Text, QString());
  UI.ExpectYesNo(QStringLiteral("Fines Report from the Supervisor"), true);
  Inputs = {QStringLiteral("600")};
  form->EditHistoricFines();
  EXPECT_EQ(form->edtHistoricFines.Text, QStringLiteral("600.00"));
  EXPECT_EQ(form->edtMinPayment.Text, QStringLiteral("600.00"));
  EXPECT_EQ(P->HistoricFines, Currency()) << "stored only by Apply";
  Context->Edition = edRUREDI;
  auto seniors = Form(TFlagsKind::Seniors);
  UI.ExpectYesNo(QStringLiteral("Receipt from the previous week."), true);
  Inputs = {QStringLiteral("abc")};
  seniors->EditKXADFee();
  EXPECT_EQ(seniors->edtKXADFee.Text, QString()) << "no number counts 0";
  EXPECT_EQ(seniors->TotalAmountDue, Currency());
  TfrmPlayerQORSeniorsFlags dialog(T, UI);
  dialog.SetPlayer(P);
  dialog.show();
  EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("edtBalanceDue"))->isVisible());
  EXPECT_FALSE(dialog.findChild<QLineEdit*>(QStringLiteral("edtHistoricFines"))->isVisible());
}
