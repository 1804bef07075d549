#include "draws/gui/frmseedingruleitemproperties.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmSeedingRuleItemProperties::TfrmSeedingRuleItemProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(ui) {
  setObjectName(QStringLiteral("frmSeedingRuleItemProperties"));
  setWindowTitle(LoadStr(str::seedingrule::Caption));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  udMaxEntries = new QSpinBox(this);
  udMaxEntries->setObjectName(QStringLiteral("udMaxEntries"));
  udMaxEntries->setRange(2, 256);
  udNumSeeds = new QSpinBox(this);
  udNumSeeds->setObjectName(QStringLiteral("udNumSeeds"));
  udNumSeeds->setRange(0, 64);
  fields->addRow(LoadStr(str::frmseedingruleitem::MaxEntriesLabel), udMaxEntries);
  fields->addRow(LoadStr(str::frmseedingruleitem::SeedsLabel), udNumSeeds);
  layout->addLayout(fields);
  auto* buttons = new QHBoxLayout;
  btnApply = new QPushButton(LoadStr(str::frmseedingruleitem::Apply), this);
  btnApply->setObjectName(QStringLiteral("btnApply"));
  btnCancel = new QPushButton(LoadStr(str::frmseedingruleitem::Cancel), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK = new QPushButton(LoadStr(str::frmseedingruleitem::OK), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(btnApply);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  udMaxEntries->setValue(FForm.MaxEntries);
  udNumSeeds->setValue(FForm.NumSeeds);
  connect(btnApply, &QPushButton::clicked, this, [this] { Save(); });
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (Save())
      accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSeedingRuleItemProperties::SetSeedingRuleItem(TSeedingRuleItem* item) {
  FForm.SetSeedingRuleItem(item);
  udMaxEntries->setValue(FForm.MaxEntries);
  udNumSeeds->setValue(FForm.NumSeeds);
}

bool TfrmSeedingRuleItemProperties::Save() {
  FForm.MaxEntries = udMaxEntries->value();
  FForm.NumSeeds = udNumSeeds->value();
  return FForm.SaveItem();
}

bool TSeedingRuleItemDialog::Edit(TSeedingRuleItem* item) {
  TfrmSeedingRuleItemProperties dialog(FUI, FParent);
  dialog.SetSeedingRuleItem(item);
  return dialog.exec() == QDialog::Accepted;
}
