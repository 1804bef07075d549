#include "setup/frmeventprizemoneyproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmEventPrizeMoneyProperties::TfrmEventPrizeMoneyProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmEventPrizeMoneyProperties"));
  setWindowTitle(LoadStr(str::eventprizemoney::Caption));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* page = new QWidget;
  auto* amount = new QLineEdit(page);
  amount->setObjectName(QStringLiteral("edtAmount"));
  FBinder->Bind(FForm.Amount, amount);
  auto* position1 = new QSpinBox(page);
  position1->setObjectName(QStringLiteral("edtPosition1"));
  FBinder->Bind(FForm.Position1, position1);
  auto* position2 = new QSpinBox(page);
  position2->setObjectName(QStringLiteral("edtPosition2"));
  FBinder->Bind(FForm.Position2, position2);
  auto* positions = new QHBoxLayout;
  positions->addWidget(position1);
  positions->addWidget(new QLabel(QStringLiteral("/"), page));
  positions->addWidget(position2);
  auto* form = new QFormLayout;
  form->addRow(FForm.Amount.Caption, amount);
  form->addRow(FForm.Position1.Caption, positions);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(form);
  pageLayout->addStretch();
  pages->addTab(page, QStringLiteral("General"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(320, 180);
  FBinder->Refresh();
}

TfrmEventPrizeMoneyProperties::~TfrmEventPrizeMoneyProperties() = default;

void TfrmEventPrizeMoneyProperties::SetEventPrizeMoney(TEventPrizeMoney* row) {
  FBinder->Run([this, row] { FForm.SetEventPrizeMoney(row); });
}
