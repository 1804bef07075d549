#include "reports/gui/frmprintoop.h"

#include "foundation/commandguard.h"
#include "model/venue/location.h"
#include "reports/gui/dialogbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

TfrmPrintOOP::TfrmPrintOOP(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, runner, ui) {
  namespace t = str::printoop;
  setObjectName(QStringLiteral("frmPrintOOP"));
  setWindowTitle(LoadStr(t::Caption));
  lvOOP = new QListWidget(this);
  lvOOP->setObjectName(QStringLiteral("lvOOP"));
  for (const TPrintOOPForm::TOOPEntry& entry : FForm.OrderOfPlays)
    lvOOP->addItem(new QListWidgetItem(QIcon::fromTheme(QStringLiteral("x-office-calendar")), entry.Caption));
  if (FForm.Selected >= 0)
    lvOOP->setCurrentRow(FForm.Selected);
  cbLocation = new QComboBox(this);
  cbLocation->setObjectName(QStringLiteral("cbLocation"));
  cbLocation->addItem(LoadStr(t::All));
  for (TLocation* location : FForm.Locations)
    cbLocation->addItem(location->Name);
  auto* lblLocation = new QLabel(LoadStr(t::Location), this);
  lblLocation->setVisible(TPrintOOPForm::LocationVisible());
  cbLocation->setVisible(TPrintOOPForm::LocationVisible());
  rbGrid = new QRadioButton(LoadStr(t::Grid), this);
  rbGrid->setObjectName(QStringLiteral("rbGrid"));
  rbGrid->setChecked(true);
  rbList = new QRadioButton(LoadStr(t::List), this);
  rbList->setObjectName(QStringLiteral("rbList"));
  rbListResults = new QRadioButton(LoadStr(t::ListWithResults), this);
  rbListResults->setObjectName(QStringLiteral("rbListResults"));
  chkShowOfficials = new QCheckBox(LoadStr(t::ShowOfficials), this);
  chkShowOfficials->setObjectName(QStringLiteral("chkShowOfficials"));
  btnOK = DialogButton(this, "btnOK", LoadStr(str::printdialog::OK));
  btnOK->setDefault(true);
  btnCancel = DialogButton(this, "btnCancel", LoadStr(str::printdialog::Cancel));
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(lvOOP, &QListWidget::itemDoubleClicked, this, [this] { btnOKClick(); });

  auto* options = new QFormLayout;
  options->addRow(lblLocation, cbLocation);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvOOP);
  layout->addLayout(options);
  layout->addWidget(rbGrid);
  layout->addWidget(rbList);
  layout->addWidget(rbListResults);
  layout->addWidget(chkShowOfficials);
  layout->addLayout(ButtonRow({btnOK, btnCancel}));
  resize(320, 420);
}

void TfrmPrintOOP::SelectOOP(const TOrderOfPlay* orderOfPlay) {
  FForm.SelectOOP(orderOfPlay);
  if (FForm.Selected >= 0)
    lvOOP->setCurrentRow(FForm.Selected);
}

void TfrmPrintOOP::btnOKClick() {
  FForm.Selected = lvOOP->currentRow();
  const int location = cbLocation->currentIndex();
  FForm.Location = location >= 1 ? FForm.Locations[size_t(location - 1)] : nullptr;
  FForm.Kind = rbList->isChecked()          ? TOOPPrintKind::List
               : rbListResults->isChecked() ? TOOPPrintKind::ListWithResults
                                            : TOOPPrintKind::Grid;
  FForm.ShowOfficials = chkShowOfficials->isChecked();
  btnOK->setEnabled(false);
  btnCancel->setEnabled(false);
  RunGuarded(FUI, [this] { FForm.Ok(); });
  btnOK->setEnabled(true);
  btnCancel->setEnabled(true);
  accept();
}
