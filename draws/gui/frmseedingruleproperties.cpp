#include "draws/gui/frmseedingruleproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/korvellistview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPushButton* RuleButton(QWidget* parent, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// A check box with its count, in a group box.
QGroupBox* CountGroup(QWidget* parent, const QString& title, QCheckBox* box, QSpinBox* spin,
                      const QString& seeds) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QFormLayout(group);
  layout->addRow(box);
  layout->addRow(seeds, spin);
  return group;
}

}  // namespace

TfrmSeedingRuleProperties::TfrmSeedingRuleProperties(TTournament& tournament, IUserInterface& ui,
                                                     QWidget* parent)
    : QDialog(parent), FItemEditor(ui, this), FForm(tournament, ui, FItemEditor), FBind(ui) {
  setObjectName(QStringLiteral("frmSeedingRuleProperties"));
  setWindowTitle(LoadStr(str::seedingrule::Caption));
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  auto* page = new QWidget(pages);
  pages->addTab(page, LoadStr(str::frmseedingrule::General));
  auto* general = new QVBoxLayout(page);
  auto* fields = new QFormLayout;
  edtName = new QLineEdit(page);
  edtName->setObjectName(QStringLiteral("edtName"));
  cbSeedType = new QComboBox(page);
  cbSeedType->setObjectName(QStringLiteral("cbSeedType"));
  for (const TSeedingRuleForm::TTypeItem& item : FForm.TypeItems)
    cbSeedType->addItem(item.Text, item.Value);
  fields->addRow(LoadStr(str::frmseedingrule::NameLabel), edtName);
  fields->addRow(LoadStr(str::frmseedingrule::TypeLabel), cbSeedType);
  general->addLayout(fields);
  chkSeedPerGroup = new QCheckBox(LoadStr(str::frmseedingrule::SeedPerGroup), page);
  chkSeedPerGroup->setObjectName(QStringLiteral("chkSeedPerGroup"));
  udNumSeedsPerGroup = new QSpinBox(page);
  udNumSeedsPerGroup->setObjectName(QStringLiteral("udNumSeedsPerGroup"));
  udNumSeedsPerGroup->setRange(0, 4);
  chkSeedPerSection = new QCheckBox(LoadStr(str::frmseedingrule::SeedPerSection), page);
  chkSeedPerSection->setObjectName(QStringLiteral("chkSeedPerSection"));
  udNumSeedsPerSection = new QSpinBox(page);
  udNumSeedsPerSection->setObjectName(QStringLiteral("udNumSeedsPerSection"));
  udNumSeedsPerSection->setRange(0, 8);
  auto* groups = new QHBoxLayout;
  groups->addWidget(CountGroup(page, LoadStr(str::frmseedingrule::Groups), chkSeedPerGroup,
                               udNumSeedsPerGroup, LoadStr(str::frmseedingrule::SeedsLabel)));
  groups->addWidget(CountGroup(page, LoadStr(str::frmseedingrule::Qualifying), chkSeedPerSection,
                               udNumSeedsPerSection, LoadStr(str::frmseedingrule::SeedsLabel)));
  general->addLayout(groups);
  lvSeedingRuleItem = new TKorvelListview(page);
  lvSeedingRuleItem->setObjectName(QStringLiteral("lvSeedingRuleItem"));
  lvSeedingRuleItem->SetColumns(
      {{LoadStr(str::frmseedingrule::Entries), 100}, {LoadStr(str::frmseedingrule::Seeds), 80}});
  general->addWidget(lvSeedingRuleItem, 1);
  auto* itemButtons = new QHBoxLayout;
  btnAddItem = RuleButton(page, LoadStr(str::frmseedingrule::Add), "btnAddItem");
  btnEditItem = RuleButton(page, LoadStr(str::frmseedingrule::Edit), "btnEditItem");
  btnDeleteItem = RuleButton(page, LoadStr(str::frmseedingrule::Delete), "btnDeleteItem");
  itemButtons->addWidget(btnAddItem);
  itemButtons->addWidget(btnEditItem);
  itemButtons->addWidget(btnDeleteItem);
  itemButtons->addStretch();
  general->addLayout(itemButtons);
  layout->addWidget(pages, 1);
  const TDialogButtons buttons = AddDialogButtons(*this, *layout, FBind, [this] {
    Save();
    return TApplyResult::Success();
  });
  btnApply = buttons.Apply;
  btnCancel = buttons.Cancel;
  btnOK = buttons.Ok;

  ShowRule();
  connect(btnAddItem, &QPushButton::clicked, this, [this] {
    FForm.AddItem();
    FillItems(lvSeedingRuleItem->Selected());
  });
  const auto edit = [this] {
    FForm.EditItem(lvSeedingRuleItem->Selected());
    FillItems(lvSeedingRuleItem->Selected());
  };
  connect(btnEditItem, &QPushButton::clicked, this, edit);
  lvSeedingRuleItem->OnDblClick = [edit](TKorvelListview*, int32_t) { edit(); };
  connect(btnDeleteItem, &QPushButton::clicked, this,
          [this] { FillItems(FForm.DeleteItem(lvSeedingRuleItem->Selected())); });
  resize(420, 440);
}

void TfrmSeedingRuleProperties::SetSeedingRule(TSeedingRule* rule) {
  FForm.SetSeedingRule(rule);
  ShowRule();
}

void TfrmSeedingRuleProperties::ShowRule() {
  edtName->setText(FForm.Name);
  cbSeedType->setCurrentIndex(FForm.SelectedType);
  chkSeedPerGroup->setChecked(FForm.SeedPerGroup);
  udNumSeedsPerGroup->setValue(FForm.NumSeedsPerGroup);
  chkSeedPerSection->setChecked(FForm.SeedPerSection);
  udNumSeedsPerSection->setValue(FForm.NumSeedsPerSection);
  FillItems(-1);
}

void TfrmSeedingRuleProperties::FillItems(int32_t select) {
  lvSeedingRuleItem->ClearItems();
  for (const TSeedingRuleForm::TRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Range;
    item.SubItems << QString::number(row.NumSeeds);
    item.Data = row.Item;
    lvSeedingRuleItem->AddItem(item);
  }
  if (select >= 0 && select < lvSeedingRuleItem->ItemCount())
    lvSeedingRuleItem->SetSelected(select);
}

void TfrmSeedingRuleProperties::Save() {
  FForm.Name = edtName->text();
  FForm.SelectedType = cbSeedType->currentIndex();
  FForm.SeedPerGroup = chkSeedPerGroup->isChecked();
  FForm.NumSeedsPerGroup = udNumSeedsPerGroup->value();
  FForm.SeedPerSection = chkSeedPerSection->isChecked();
  FForm.NumSeedsPerSection = udNumSeedsPerSection->value();
  FForm.SaveRule();
}

bool TSeedingRuleDialog::Edit(TSeedingRule* rule) {
  TfrmSeedingRuleProperties dialog(FTournament, FUI, FParent);
  dialog.SetSeedingRule(rule);
  return dialog.exec() == QDialog::Accepted;
}
