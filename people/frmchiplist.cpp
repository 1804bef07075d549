#include "people/frmchiplist.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmChipList::TfrmChipList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmChipList"));
  setWindowTitle(LoadStr(str::chiplist::Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(str::chiplist::Heading), this));
  FQuestions = new QVBoxLayout;
  layout->addLayout(FQuestions);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

void TfrmChipList::SetEntry(TEntry* entry) {
  FForm.SetEntry(entry);
  for (int32_t i = 0; i < int32_t(FForm.Questions().size()); ++i) {
    auto* box = new QCheckBox(FForm.Questions()[size_t(i)].Text, this);
    box->setObjectName(QStringLiteral("chkQuestion%1").arg(i));
    connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
      FForm.SetChecked(i, checked);
      btnOK->setEnabled(FForm.OkEnabled());
    });
    FQuestions->addWidget(box);
  }
  btnOK->setEnabled(FForm.OkEnabled());
}
