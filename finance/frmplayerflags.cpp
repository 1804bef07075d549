#include "finance/frmplayerflags.h"

#include "controls/formbinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace t = str::playerflags_dialog;

QLineEdit* FlagsBox(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}
}  // namespace

TfrmPlayerFlags::TfrmPlayerFlags(TFlagsKind kind, TTournament& tournament, IUserInterface& ui,
                                 TPlayerFlagsForm::TPrintReceipt print, QWidget* parent)
    : QDialog(parent),
      FForm(kind, tournament, ui,
            [this](const QString& title, const QString& prompt, const QString& value) {
              return InputQuery(title, prompt, value);
            },
            std::move(print)) {
  TPlayerFlagsForm& f = FForm;
  const bool professional = kind == TFlagsKind::Professional;
  setObjectName(professional ? QStringLiteral("frmPlayerQORFlags")
                             : kind == TFlagsKind::Juniors ? QStringLiteral("frmPlayerQORJuniorsFlags")
                                                           : QStringLiteral("frmPlayerQORSeniorsFlags"));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* grid = new QGridLayout;
  int row = 0;
  // A row: its caption, then the widgets of its columns, each following its field.
  const auto addRow = [&](const QString& caption, std::initializer_list<std::pair<QWidget*, const TFormField*>> cells) {
    auto* label = new QLabel(caption, this);
    grid->addWidget(label, row, 0);
    int column = 1;
    bool shown = false;
    for (const auto& [widget, field] : cells) {
      grid->addWidget(widget, row, column++);
      shown = shown || field->Visible;
    }
    label->setVisible(shown);
    ++row;
  };
  const auto box = [&](TTextField& field, const char* name) {
    QLineEdit* edit = FlagsBox(this, name);
    FBinder->Bind(field, edit);
    return std::pair<QWidget*, const TFormField*>{edit, &field};
  };
  const auto check = [&](TCheckField& field, const char* name) {
    auto* widget = new QCheckBox(field.Caption, this);
    widget->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(field, widget);
    return std::pair<QWidget*, const TFormField*>{widget, &field};
  };
  const auto button = [&](TFormField& field, const char* name, const QString& caption, std::function<void()> click) {
    auto* widget = new QPushButton(caption, this);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAutoDefault(false);
    FBinder->Follow(field, widget);
    FBinder->OnClick(widget, std::move(click));
    return std::pair<QWidget*, const TFormField*>{widget, &field};
  };
  const auto heading = [&](const char* text, bool shown) {
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromLatin1(text)), this);
    label->setVisible(shown);
    grid->addWidget(label, row++, 0, 1, 3);
  };
  addRow(QStringLiteral("Player:"), {box(f.edtPlayer, "edtPlayer"), box(f.edtCountry, "edtCountry")});
  addRow(QStringLiteral("KXAD:"), {box(f.edtKXAD, "edtKXAD"),
                                   button(f.btnUnlock, "btnUnlock", QStringLiteral("Unlock"), [this] { FForm.Unlock(); })});
  addRow(QStringLiteral("Concurrency:"), {box(f.edtConcurrency, "edtConcurrency"), check(f.chkConcurrency, "chkConcurrency")});
  addRow(QStringLiteral("Suspension:"),
         {box(f.edtSuspension, "edtSuspension"), check(f.chkSuspensionCleared, "chkSuspensionCleared")});
  addRow(QStringLiteral("Not endorsed:"),
         {box(f.edtSanctioned, "edtSanctioned"), check(f.chkSanctionedCleared, "chkSanctionedCleared")});
  addRow(QStringLiteral("Age Eligibility:"),
         {box(f.edtAgeEligibility, "edtAgeEligibility"), check(f.chkAgeEligibilityCleared, "chkAgeEligibilityCleared")});
  heading("IMPORTED AMOUNTS", true);
  auto* usd = new QLabel(QStringLiteral("Amount USD"), this);
  auto* currency = new QLabel(this);
  currency->setObjectName(QStringLiteral("lblCurrency"));
  FBinder->AddRefresh([currency, this] { currency->setText(FForm.lblCurrency.Caption); });
  grid->addWidget(usd, row - 1, 1);
  grid->addWidget(currency, row - 1, 2);
  addRow(f.lblKXADFee.Caption,
         {box(f.edtKXADFee, "edtKXADFee"), box(f.lblKXADFeeCUR, "lblKXADFeeCUR"),
          button(f.btnKXADFee, "btnKXADFee", QStringLiteral("Edit"), [this] { FForm.EditKXADFee(); })});
  auto* memo = new QLabel(professional ? QStringLiteral("Edit only if the player already paid \nto QOR or at the previous "
                                                        "\ntournament.\nFor payments on-site: use the \n'Paid in "
                                                        "Cash' or Deducted from \nPrize Money' boxes below.")
                                       : QStringLiteral("Edit only if the player already paid to QOR or at the previous "
                                                        "tournament.\nFor payments on-site: use the 'Paid in Cash'  box "
                                                        "below."),
                         this);
  memo->setObjectName(QStringLiteral("Memo1"));
  FBinder->Follow(f.Memo1, memo);
  grid->addWidget(memo, row++, 1, 1, 3);
  addRow(QStringLiteral("Historic Fines:"),
         {box(f.edtHistoricFines, "edtHistoricFines"),
          button(f.btnHistoricFines, "btnHistoricFines", QStringLiteral("Edit"), [this] { FForm.EditHistoricFines(); })});
  addRow(QStringLiteral("Current Year Fines:"),
         {box(f.edtCurrentYearfines, "edtCurrentYearfines"),
          button(f.btnCurrentYearFines, "btnCurrentYearFines", QStringLiteral("Edit"),
                 [this] { FForm.EditCurrentYearFines(); })});
  addRow(QStringLiteral("Total for on-site payments:"), {box(f.edtTotal, "edtTotal"), box(f.edtTotalCur, "edtTotalCur")});
  addRow(QStringLiteral("Min. On-site Payment:"),
         {box(f.edtMinPayment, "edtMinPayment"), box(f.edtMinPaymentCur, "edtMinPaymentCur")});
  heading("ADDED BY SUPERVISOR", kind != TFlagsKind::Juniors);
  addRow(QStringLiteral("On-site Fines Issued:"), {box(f.edtOnsiteFines, "edtOnsiteFines")});
  addRow(QStringLiteral("Refund Issued by QOR:"), {box(f.edtQORRefund, "edtQORRefund")});
  heading(professional ? "FINE/REFUND PAYMENTS" : "KXAD FEE COLLECTED", kind != TFlagsKind::Juniors);
  addRow(professional ? QStringLiteral("Payment from player (cash):") : QStringLiteral("Paid in Cash:"),
         {box(f.edtPaidInCash, "edtPaidInCash"), box(f.edtPaidInCashCur, "edtPaidInCashCur")});
  addRow(QStringLiteral("Deducted from Prize Money:"),
         {box(f.edtPrizeMoneyDeduction, "edtPrizeMoneyDeduction"),
          box(f.edtPrizeMoneyDeductionCur, "edtPrizeMoneyDeductionCur")});
  addRow(QStringLiteral("Refunded to player (cash):"),
         {box(f.edtQORRefundPaid, "edtQORRefundPaid"), box(f.edtQORRefundPaidCUR, "edtQORRefundPaidCUR")});
  auto* issued = new QComboBox(this);
  issued->setObjectName(QStringLiteral("cbIssued"));
  FBinder->Bind(f.cbIssued, issued);
  addRow(QStringLiteral("Payment Collected:"), {{issued, &f.cbIssued}});
  addRow(professional ? QStringLiteral("BALANCE DUE/OWED [+/-]") : QStringLiteral("BALANCE DUE"),
         {box(f.edtBalanceDue, "edtBalanceDue")});
  // Every change of a typed amount runs the balance.
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    if (QStringList{QStringLiteral("edtQORRefund"), QStringLiteral("edtPaidInCash"),
                    QStringLiteral("edtPrizeMoneyDeduction"), QStringLiteral("edtQORRefundPaid")}
            .contains(edit->objectName()))
      FBinder->OnChange(edit, [this] { FForm.AmountChanged(); });
  auto* buttons = new QHBoxLayout;
  const auto printButton = [&](TFormField& field, const char* name, const QString& caption, bool preview) {
    auto* widget = new QPushButton(caption, this);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAutoDefault(false);
    FBinder->Follow(field, widget);
    FBinder->OnClick(widget, [this, preview] { FBinder->Apply(FForm.PrintReceipt(preview)); });
    buttons->addWidget(widget);
  };
  printButton(f.btnPreview, "btnPreview", QStringLiteral("Preview"), true);
  printButton(f.btnPrint, "btnPrint", QStringLiteral("Print"), false);
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  cancel->setAutoDefault(false);
  FBinder->OnClick(ok, [this] {
    if (FBinder->Apply(FForm.Apply()))
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  setWindowTitle(LoadStr(professional ? t::FlagsCaption : t::FeesCaption));
}

TfrmPlayerFlags::~TfrmPlayerFlags() = default;

void TfrmPlayerFlags::SetPlayer(TPlayer* player) {
  FForm.SetPlayer(player);
  setWindowTitle(FForm.Caption);
  FBinder->Refresh();
}

QString TfrmPlayerFlags::InputQuery(const QString& title, const QString& prompt, const QString& value) {
  bool ok = false;
  const QString answer = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, value, &ok);
  return ok ? answer : value;
}
