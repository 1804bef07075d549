#include "draws/gui/frmseedingruleitemproperties.h"

#include "controls/dialogbuttons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmSeedingRuleItemProperties::TfrmSeedingRuleItemProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(ui), FBind(ui) {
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
  // A refused step has told its reason already; the dialog stays open.
  const TDialogButtons buttons = AddDialogButtons(*this, *layout, FBind, [this] {
    return Save() ? TApplyResult::Success() : TApplyResult::Failure(QString());
  });
  btnApply = buttons.Apply;
  btnCancel = buttons.Cancel;
  btnOK = buttons.Ok;
  udMaxEntries->setValue(FForm.MaxEntries);
  udNumSeeds->setValue(FForm.NumSeeds);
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
