#include "federation/gui/frmimportjuniorvalidate.h"

#include "federation/importjuniorvalidateform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QTreeWidget* JuniorValidateList(const char* name) {
  auto* list = new QTreeWidget;
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QString(), QObject::tr("Name"), QObject::tr("Nationality"), QObject::tr("DOB"),
                         QObject::tr("Rk Jun"), QObject::tr("Rk Pro")});
  return list;
}

QCheckBox* JuniorValidateBox(const char* name, const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QLatin1String(name));
  box->setChecked(checked);
  return box;
}
}  // namespace

TfrmImportJuniorValidate::TfrmImportJuniorValidate(TImportJuniorValidateForm& form, QWidget* owner)
    : QDialog(owner), FForm(form) {
  setObjectName(QStringLiteral("frmImportJuniorValidate"));
  setWindowTitle(tr("Import Validation"));
  auto* layout = new QVBoxLayout(this);
  lvPlayer = JuniorValidateList("lvPlayer");
  lvPlayer->setMaximumHeight(60);
  layout->addWidget(lvPlayer);
  layout->addWidget(
      new QLabel(tr("The above player is listed in Excel, please locate the correct player below:")));
  auto* criteria = new QHBoxLayout;
  chkName = JuniorValidateBox("chkName", tr("Family Name"), FForm.ByName);
  chkFirstName = JuniorValidateBox("chkFirstName", tr("Given Name"), FForm.ByFirstName);
  chkCountry = JuniorValidateBox("chkCountry", tr("Nationality"), FForm.ByCountry);
  chkDOB = JuniorValidateBox("chkDOB", tr("DOB"), FForm.ByDOB);
  for (QCheckBox* box : {chkName, chkFirstName, chkCountry, chkDOB}) {
    criteria->addWidget(box);
    connect(box, &QCheckBox::clicked, this, &TfrmImportJuniorValidate::CriteriaChanged);
  }
  criteria->addStretch();
  layout->addLayout(criteria);
  lvMasterlist = JuniorValidateList("lvMasterlist");
  layout->addWidget(lvMasterlist, 1);
  connect(lvMasterlist, &QTreeWidget::itemDoubleClicked, this, &TfrmImportJuniorValidate::OkClicked);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(tr("OK"));
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"));
  cancel->setObjectName(QStringLiteral("Button2"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TfrmImportJuniorValidate::OkClicked);
  connect(cancel, &QPushButton::clicked, this, &TfrmImportJuniorValidate::CancelClicked);
  new QTreeWidgetItem(lvPlayer, QStringList{QString()} + FForm.PlayerRow);
  resize(640, 420);
  Fill();
}

void TfrmImportJuniorValidate::Fill() {
  chkName->setChecked(FForm.ByName);
  chkFirstName->setChecked(FForm.ByFirstName);
  chkCountry->setChecked(FForm.ByCountry);
  chkDOB->setChecked(FForm.ByDOB);
  lvMasterlist->clear();
  for (const TImportJuniorValidateForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvMasterlist, QStringList{QString::number(row.Icon)} + row.Texts);
    item->setToolTip(1, row.Remarks.trimmed());
  }
  if (FForm.AutoSelectItem >= 0) {
    QTreeWidgetItem* item = lvMasterlist->topLevelItem(FForm.AutoSelectItem);
    lvMasterlist->setCurrentItem(item);
    lvMasterlist->scrollToItem(item);
  }
}

void TfrmImportJuniorValidate::CriteriaChanged() {
  FForm.ByName = chkName->isChecked();
  FForm.ByFirstName = chkFirstName->isChecked();
  FForm.ByCountry = chkCountry->isChecked();
  FForm.ByDOB = chkDOB->isChecked();
  FForm.Search();
  Fill();
}

void TfrmImportJuniorValidate::OkClicked() {
  QTreeWidgetItem* current = lvMasterlist->currentItem();
  if (current && FForm.Ok(lvMasterlist->indexOfTopLevelItem(current)))
    accept();
}

void TfrmImportJuniorValidate::CancelClicked() {
  FForm.Cancel();
  reject();
}
