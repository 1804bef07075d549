#include "scheduling/gui/frmnextmatchwarned.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNextMatchWarned::TfrmNextMatchWarned(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmNextMatchWarned"));
  setWindowTitle(LoadStr(str::nextmatchwarned::Caption));
  lblTime = new QLabel(this);
  lblTime->setObjectName(QStringLiteral("lblTime"));
  chkWarned = new QCheckBox(LoadStr(str::nextmatchwarned::Warned), this);
  chkWarned->setObjectName(QStringLiteral("chkWarned"));
  auto* apply = new QPushButton(QStringLiteral("Apply"), this);
  apply->setObjectName(QStringLiteral("btnApply"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  connect(apply, &QPushButton::clicked, this, [this] { Store(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &TfrmNextMatchWarned::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTime);
  layout->addWidget(chkWarned);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(apply);
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
}

void TfrmNextMatchWarned::SetMatch(TMatch* match) {
  FForm.SetMatch(match);
  lblTime->setText(FForm.TimeText);
  if (!FForm.WarnedCaption.isEmpty())
    chkWarned->setText(FForm.WarnedCaption);
  chkWarned->setChecked(FForm.Warned);
}

void TfrmNextMatchWarned::Store() {
  FForm.Warned = chkWarned->isChecked();
  FForm.Apply();
}

void TfrmNextMatchWarned::accept() {
  Store();
  QDialog::accept();
}
