#include "people/frmentryformitemproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmPlayerEntryFormItemProperties::TfrmPlayerEntryFormItemProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(LoadStr(str::entryformitem::Caption));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* general = new QWidget;
  pages->addTab(general, QStringLiteral("General"));
  auto* name = new QLabel(general);
  name->setObjectName(QStringLiteral("lblName"));
  auto* quantity = new QSpinBox(general);
  quantity->setObjectName(QStringLiteral("edtQuantity"));
  auto* text = new QLineEdit(general);
  text->setObjectName(QStringLiteral("edtText"));
  auto* yes = new QCheckBox(general);
  yes->setObjectName(QStringLiteral("chkYes"));
  FBinder->Bind(FForm.Name, name);
  FBinder->Bind(FForm.Quantity, quantity);
  FBinder->Bind(FForm.Text, text);
  FBinder->Bind(FForm.Yes, yes);
  auto* value = new QHBoxLayout;
  value->addWidget(quantity);
  value->addWidget(text);
  value->addWidget(yes);
  auto* form = new QFormLayout(general);
  form->addRow(name);
  form->addRow(QStringLiteral("Value:"), value);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  AddDialogButtons(*this, *layout, *FBinder, [this] {
    FForm.ApplyItem();
    return TApplyResult::Success();
  });
  FBinder->Refresh();
}

TfrmPlayerEntryFormItemProperties::~TfrmPlayerEntryFormItemProperties() = default;

void TfrmPlayerEntryFormItemProperties::SetPlayerEntryFormItem(TPlayerEntryFormItem* answer) {
  FBinder->Run([this, answer] { FForm.SetPlayerEntryFormItem(answer); });
}
