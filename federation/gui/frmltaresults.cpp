#include "federation/gui/frmltaresults.h"

#include "federation/ltaresultsform.h"
#include "foundation/userinterface.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmLTAResults::TfrmLTAResults(TLTAResultsForm& form, IUserInterface& ui, TFileUpload target, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui), FTarget(std::move(target)) {
  setObjectName(QStringLiteral("frmLTAResults"));
  setWindowTitle(tr("LTA Results"));
  resize(560, 380);
  auto* layout = new QVBoxLayout(this);
  lvLog = new QTreeWidget;
  lvLog->setObjectName(QStringLiteral("lvLog"));
  lvLog->setHeaderLabels({tr("Log")});
  lvLog->setRootIsDecorated(false);
  lvLog->header()->setStretchLastSection(true);
  layout->addWidget(lvLog);
  auto* buttons = new QHBoxLayout;
  btnSave = new QPushButton(tr("Save"));
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnUpload = new QPushButton(tr("Upload"));
  btnUpload->setObjectName(QStringLiteral("btnUpload"));
  btnOK = new QPushButton(tr("Close"));
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnSave->setEnabled(false);
  btnUpload->setEnabled(false);
  buttons->addWidget(btnSave);
  buttons->addWidget(btnUpload);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  connect(btnSave, &QPushButton::clicked, this, &TfrmLTAResults::btnSaveClick);
  connect(btnUpload, &QPushButton::clicked, this, &TfrmLTAResults::btnUploadClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmLTAResults::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!FShown) {
    FShown = true;
    FormShow();
  }
}

void TfrmLTAResults::FormShow() {
  const bool built = FForm.Show();
  const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
  for (const QString& line : FForm.Log)
    (new QTreeWidgetItem(lvLog, {line}))->setIcon(0, icon);
  btnSave->setEnabled(built);
  btnUpload->setEnabled(built);
}

void TfrmLTAResults::btnSaveClick() {
  TFileChoice choice;
  choice.Filter = tr("XLSX (*.xlsx)");
  choice.DefaultSuffix = QStringLiteral("xlsx");
  choice.FileName = FForm.DefaultFileName();
  const QString fileName = FUI.ChooseSaveFile(choice);
  if (!fileName.isEmpty())
    FForm.Save(fileName);
}

void TfrmLTAResults::btnUploadClick() {
  FForm.Upload(FTarget);
}
