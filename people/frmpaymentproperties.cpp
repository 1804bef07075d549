#include "people/frmpaymentproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPaymentProperties::TfrmPaymentProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                             QWidget* parent)
    : QDialog(parent), FForm(tournament, clock), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::payment::Caption));
  auto* payer = new QLabel(this);
  payer->setObjectName(QStringLiteral("lblPayer"));
  edtAmount = new QLineEdit(this);
  edtAmount->setObjectName(QStringLiteral("edtAmount"));
  cbPaymentType = new QComboBox(this);
  cbPaymentType->setObjectName(QStringLiteral("cbPaymentType"));
  auto* date = new QDateEdit(this);
  date->setObjectName(QStringLiteral("dtDate"));
  date->setCalendarPopup(true);
  auto* time = new QLineEdit(this);
  time->setObjectName(QStringLiteral("edtTime"));
  auto* now = new QPushButton(QStringLiteral("Now"), this);
  now->setAutoDefault(false);
  auto* code = new QLineEdit(this);
  code->setObjectName(QStringLiteral("edtCode"));
  auto* account = new QLineEdit(this);
  account->setObjectName(QStringLiteral("edtPayerID"));
  auto* name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("edtPayerName"));

  FBinder->Bind(FForm.Payer, payer);
  FBinder->Bind(FForm.Amount, edtAmount);
  FBinder->Bind(FForm.PaymentType, cbPaymentType);
  FBinder->Bind(FForm.Date, date);
  FBinder->Bind(FForm.Time, time);
  FBinder->Bind(FForm.Code, code);
  FBinder->Bind(FForm.PayerID, account);
  FBinder->Bind(FForm.PayerName, name);
  FBinder->OnClick(now, [this] { FForm.Now(); });

  auto* form = new QFormLayout;
  form->addRow(payer);
  form->addRow(QStringLiteral("Amount:"), edtAmount);
  form->addRow(QStringLiteral("Type:"), cbPaymentType);
  auto* when = new QHBoxLayout;
  when->addWidget(date);
  when->addWidget(time);
  when->addWidget(now);
  form->addRow(QStringLiteral("Date:"), when);
  form->addRow(QStringLiteral("Code:"), code);
  form->addRow(QStringLiteral("Account:"), account);
  form->addRow(QStringLiteral("Name:"), name);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmPaymentProperties::~TfrmPaymentProperties() = default;

void TfrmPaymentProperties::SetPayment(TPayment* payment) {
  FBinder->Run([this, payment] { FForm.SetPayment(payment); });
}

bool TPaymentDialogs::EditPayment(TPayment* payment) {
  TfrmPaymentProperties dialog(FTournament, FUI, FClock, FOwner);
  dialog.SetPayment(payment);
  return (FRun ? FRun(dialog) : dialog.exec()) == QDialog::Accepted;
}
