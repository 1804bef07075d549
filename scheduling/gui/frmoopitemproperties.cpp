#include "scheduling/gui/frmoopitemproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOOPItemProperties::TfrmOOPItemProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmOOPItemProperties"));
  setWindowTitle(LoadStr(str::oopitem::Caption));
  auto* text = new QLineEdit(this);
  text->setObjectName(QStringLiteral("edtText"));
  auto* heading = new QComboBox(this);
  heading->setObjectName(QStringLiteral("cbType"));
  auto* time = new QLineEdit(this);
  time->setObjectName(QStringLiteral("edtTime"));
  FBinder->Bind(FForm.Text, text);
  FBinder->Bind(FForm.Heading, heading);
  FBinder->Bind(FForm.Time, time);
  FBinder->OnChange(heading, [this] { FForm.HeadingChanged(); });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Text:"), text);
  form->addRow(QStringLiteral("Heading:"), heading);
  form->addRow(QStringLiteral("Time:"), time);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
}

TfrmOOPItemProperties::~TfrmOOPItemProperties() = default;

void TfrmOOPItemProperties::SetOOPItem(TOrderOfPlayItem* item) {
  FForm.SetOOPItem(item);
  FBinder->Refresh();
}
