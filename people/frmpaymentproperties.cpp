#include "people/frmpaymentproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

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
  auto* code = new QLineEdit(this);
  code->setObjectName(QStringLiteral("edtCode"));
  auto* account = new QLineEdit(this);
  account->setObjectName(QStringLiteral("edtPayerID"));
  auto* name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("edtPayerName"));

  FBinder->Bind(FForm.Payer, payer);
  FBinder->Bind(FForm.Amount, edtAmount);
  FBinder->Bind(FForm.PaymentType, cbPaymentType);
  FBinder->Bind(FForm.Code, code);
  FBinder->Bind(FForm.PayerID, account);
  FBinder->Bind(FForm.PayerName, name);

  auto* form = new QFormLayout;
  form->addRow(payer);
  form->addRow(QStringLiteral("Amount:"), edtAmount);
  form->addRow(QStringLiteral("Type:"), cbPaymentType);
  form->addRow(QStringLiteral("Date:"), DateTimeRow(*FBinder, FForm.Date, &FForm.Time, [this] { FForm.Now(); }));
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

QStringList PaymentListColumns() {
  return {QString(), QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Amount")};
}

std::vector<TRowList::TRow> PaymentListRows(const std::vector<TPaymentRow>& rows) {
  std::vector<TRowList::TRow> shown;
  for (const TPaymentRow& row : rows)
    shown.push_back({{QString(), row.Date, row.Type, row.Amount}, listpictures::Payment});
  return shown;
}

bool TPaymentDialogs::EditPayment(TPayment* payment) {
  TfrmPaymentProperties dialog(FTournament, FUI, FClock, FOwner);
  dialog.SetPayment(payment);
  return (FRun ? FRun(dialog) : dialog.exec()) == QDialog::Accepted;
}
