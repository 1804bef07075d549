#include "people/frmpaymentproperties.h"
#include "people/paymentform.h"
#include "tests/people/peoplefixture.h"
#include "tests/support/localepin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PaymentTest : public PeopleTest {
 protected:
  TPayment* NewPayment(int32_t type, Currency amount) {
    TPayment* payment = T.Payments().Add();
    payment->SetPlayer(Person("Berg", "Anna", 2));
    payment->PaymentType = type;
    payment->Amount = amount;
    payment->PaymentDate = Noon;
    return payment;
  }
  TScopedLocale Locale{EnglishUS()};
};

TEST_F(PaymentTest, TheTypesFollowTheOrganizationInTableOrder) {
  struct TCase {
    int32_t Organization;
    QStringList Types;
  };
  for (const TCase& c : {TCase{17, {"Cash", "Paypal", "Stripe", "Admin", "CreditCard", "Bank", "Cheque"}},
                         TCase{31, {"Cash", "Paypal", "Active", "Stripe", "CreditCard", "Bank"}},
                         TCase{104, {"Cash", "Paypal", "CreditCard", "iDeal", "iDeal2", "Bank"}},
                         TCase{0, {"Cash", "Paypal", "CreditCard", "Bank"}}}) {
    T.SetOrganization(c.Organization);
    TPaymentForm form(T, Clock);
    EXPECT_EQ(Texts(form.PaymentType.Items), c.Types) << c.Organization;
  }
}

TEST_F(PaymentTest, AnOnlinePaymentShowsItsTypeAndOnlyTheTimeCanChange) {
  TPayment* payment = NewPayment(2, Currency::FromInt(25));
  TPaymentForm form(T, Clock);
  form.SetPayment(payment);
  EXPECT_EQ(form.PaymentType.SelectedText(), QStringLiteral("Online"));
  EXPECT_EQ(form.Payer.Text, QStringLiteral("Berg, Anna")) << "the tournament's name format";
  for (const TFormField* field : std::initializer_list<const TFormField*>{
           &form.PaymentType, &form.Date, &form.Amount, &form.Code, &form.PayerID, &form.PayerName})
    EXPECT_FALSE(field->Enabled);
  EXPECT_TRUE(form.Time.Enabled);
  form.Time.Text = QStringLiteral("09:30");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(payment->PaymentType, 2);
  EXPECT_DOUBLE_EQ(payment->PaymentDate, 45810 + 9.5 / 24);
}

TEST_F(PaymentTest, AStoredTypeNotOfferedSelectsNothingAndApplyAsksForOne) {
  TPayment* payment = NewPayment(8, Currency::FromInt(10));  // NuPay, of organization 26 only
  TPaymentForm form(T, Clock);
  form.SetPayment(payment);
  EXPECT_FALSE(form.PaymentType.HasSelection());
  const TApplyResult result = form.Apply();
  EXPECT_EQ(result.Message, QStringLiteral("Please select a payment type"));
  EXPECT_EQ(result.Field, &form.PaymentType);
}

TEST_F(PaymentTest, AmountsThatAreNoAmountOrZeroAreRefusedNegativesKept) {
  TPayment* payment = NewPayment(1, Currency::FromInt(10));
  TPaymentForm form(T, Clock);
  form.SetPayment(payment);
  EXPECT_EQ(form.Amount.Text, QStringLiteral("10.00"));
  struct TCase {
    const char* Typed;
    bool Refused;
    int64_t Raw;
  };
  for (const TCase& c : {TCase{"0", true, 0}, TCase{"abc", true, 0}, TCase{"", true, 0},
                         TCase{"-12.50", false, -125000}, TCase{"1,234.5", false, 12345000}}) {
    payment->Amount = Currency::FromInt(10);
    form.Amount.Text = QString::fromLatin1(c.Typed);
    const TApplyResult result = form.Apply();
    EXPECT_EQ(!result, c.Refused) << c.Typed;
    if (c.Refused) {
      EXPECT_EQ(result.Message, QStringLiteral("Invalid amount entered"));
      EXPECT_EQ(payment->Amount, Currency::FromInt(10));
    } else {
      EXPECT_EQ(payment->Amount.Raw(), c.Raw);
    }
  }
}

TEST_F(PaymentTest, TheDialogStaysOpenOnARefusalAndClosesOnAGoodAmount) {
  TPayment* payment = NewPayment(1, Currency::FromInt(10));
  TfrmPaymentProperties dialog(T, UI, Clock);
  dialog.SetPayment(payment);
  dialog.show();
  dialog.edtAmount->setText(QStringLiteral("0"));
  emit dialog.edtAmount->textEdited(dialog.edtAmount->text());
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Invalid amount entered")});
  EXPECT_TRUE(dialog.isVisible());
  dialog.edtAmount->setText(QStringLiteral("7.5"));
  emit dialog.edtAmount->textEdited(dialog.edtAmount->text());
  dialog.cbPaymentType->setCurrentIndex(dialog.cbPaymentType->findText(QStringLiteral("Bank")));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(payment->Amount, Currency::FromRaw(75000));
  EXPECT_EQ(payment->PaymentType, 4);
}

}  // namespace
