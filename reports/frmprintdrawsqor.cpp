#include "reports/frmprintdrawsqor.h"

#include "foundation/commandguard.h"
#include "reports/printdrawsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmPrintDrawsQOR::TfrmPrintDrawsQOR(IPrintDrawsHost& host, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(host, ui) {
  setObjectName(QStringLiteral("frmPrintDrawsQOR"));
  setWindowTitle(LoadStr(str::printdraws::Caption));
  FList = new QTreeWidget(this);
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({QStringLiteral("Event"), QStringLiteral("Draw")});
  auto* all = new QPushButton(QStringLiteral("All"), this);
  auto* none = new QPushButton(QStringLiteral("None"), this);
  chkOfficials = new QCheckBox(QStringLiteral("Show Officials"), this);
  cbDays = new QComboBox(this);
  edtDrawNationalLogo = new QLineEdit(this);
  edtDrawNationalLogo->setMaxLength(TPrintDrawsQORForm::MaxTextLength);
  auto* browse = new QPushButton(QStringLiteral("Browse"), this);
  edtWebsite = new QLineEdit(this);
  edtWebsite->setMaxLength(TPrintDrawsQORForm::MaxTextLength);
  btnPreview = new QPushButton(QStringLiteral("Preview"), this);
  btnPreview->setDefault(true);
  btnPrint = new QPushButton(QStringLiteral("Print"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);

  auto* ticks = new QHBoxLayout;
  ticks->addWidget(all);
  ticks->addWidget(none);
  ticks->addStretch();
  auto* options = new QFormLayout;
  options->addRow(chkOfficials);
  options->addRow(QStringLiteral("Show scheduled matches:"), cbDays);
  auto* logo = new QHBoxLayout;
  logo->addWidget(edtDrawNationalLogo, 1);
  logo->addWidget(browse);
  options->addRow(QStringLiteral("National TA Logo:"), logo);
  options->addRow(QStringLiteral("Website:"), edtWebsite);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnPreview);
  buttons->addWidget(btnPrint);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FList, 1);
  layout->addLayout(ticks);
  layout->addLayout(options);
  layout->addLayout(buttons);

  FForm.Create();
  ShowForm();

  auto tickAll = [this](bool on) {
    ReadForm();
    FForm.CheckAll(on);
    ShowForm();
  };
  connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  connect(browse, &QPushButton::clicked, this, [this] {
    ReadForm();
    RunGuarded(FUI, [this] { FForm.Browse(); });
    edtDrawNationalLogo->setText(FForm.DrawNationalLogo);
  });
  connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { Run(true); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { Run(true); });
  connect(btnPrint, &QPushButton::clicked, this, [this] {
    // A print that failed leaves the dialog open.
    if (Run(false))
      accept();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPrintDrawsQOR::~TfrmPrintDrawsQOR() {
  ReadForm();
  FForm.SaveOptions();
}

bool TfrmPrintDrawsQOR::Run(bool preview) {
  ReadForm();
  btnPreview->setEnabled(false);
  btnPrint->setEnabled(false);
  bool ran = false;
  const bool done = RunGuarded(FUI, [&] { ran = FForm.Run(preview); });
  btnPreview->setEnabled(true);
  btnPrint->setEnabled(true);
  return done && ran;
}

void TfrmPrintDrawsQOR::ReadForm() {
  for (int i = 0; i < FList->topLevelItemCount() && i < int(FForm.Rows.size()); ++i)
    FForm.Rows[size_t(i)].Checked = FList->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.ShowOfficials = chkOfficials->isChecked();
  FForm.Days.Select(cbDays->currentIndex());
  FForm.DrawNationalLogo = edtDrawNationalLogo->text();
  FForm.Website = edtWebsite->text();
}

void TfrmPrintDrawsQOR::ShowForm() {
  FList->clear();
  for (const auto& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(FList, {row.Event, row.Draw});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  chkOfficials->setChecked(FForm.ShowOfficials);
  cbDays->clear();
  cbDays->addItems(FForm.Days.Items);
  cbDays->setCurrentIndex(FForm.Days.ItemIndex);
  edtDrawNationalLogo->setText(FForm.DrawNationalLogo);
  edtWebsite->setText(FForm.Website);
}
