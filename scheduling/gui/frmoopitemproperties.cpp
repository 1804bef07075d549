#include "scheduling/gui/frmoopitemproperties.h"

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
  auto* apply = new QPushButton(QStringLiteral("Apply"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  FBinder->OnClick(apply, [this] { FBinder->Apply(FForm.Apply()); });
  FBinder->OnClick(ok, [this] {
    if (FBinder->Apply(FForm.Apply()))
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(apply);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

TfrmOOPItemProperties::~TfrmOOPItemProperties() = default;

void TfrmOOPItemProperties::SetOOPItem(TOrderOfPlayItem* item) {
  FForm.SetOOPItem(item);
  FBinder->Refresh();
}
