#include "setup/frmentryformitemproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "setup/propertieswidgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmEntryFormItemProperties::TfrmEntryFormItemProperties(IUserInterface& ui, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEntryFormItemProperties"));
  setWindowTitle(LoadStr(str::entryformitemproperties::Caption));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  auto* name = new QLineEdit(page);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, name);
  form->addRow(name);
  AddChoiceRow(page, form, *FBinder, FForm.Type, QString(), "cbType");
  auto* fee = new QLineEdit(page);
  fee->setObjectName(QStringLiteral("edtFee"));
  FBinder->Bind(FForm.Fee, fee);
  form->addRow(FForm.Fee.Caption, fee);
  auto* mandatory = new QCheckBox(page);
  mandatory->setObjectName(QStringLiteral("cbMandatory"));
  FBinder->Bind(FForm.Mandatory, mandatory);
  form->addRow(QString(), mandatory);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(form);
  pageLayout->addStretch();
  pages->addTab(page, QStringLiteral("General"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(340, 220);
  FBinder->Refresh();
}

TfrmEntryFormItemProperties::~TfrmEntryFormItemProperties() = default;

void TfrmEntryFormItemProperties::SetEntryFormItem(TEntryFormItem* item) {
  FBinder->Run([this, item] { FForm.SetEntryFormItem(item); });
}
