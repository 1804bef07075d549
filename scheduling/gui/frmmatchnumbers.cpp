#include "scheduling/gui/frmmatchnumbers.h"

#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmMatchNumbers::TfrmMatchNumbers(TTournament& tournament, const IClock& clock, IUserInterface& ui,
                                   QWidget* parent)
    : QDialog(parent), FTournament(tournament), FForm(tournament, clock), FUI(ui) {
  using namespace str::matchnumbers;
  setObjectName(QStringLiteral("frmMatchNumbers"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  lvDay = new QListWidget(this);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  layout->addWidget(lvDay, 1);
  auto* fields = new QFormLayout;
  cbLocation = new QComboBox(this);
  cbLocation->setObjectName(QStringLiteral("cbLocation"));
  udStartValue = new QSpinBox(this);
  udStartValue->setObjectName(QStringLiteral("udStartValue"));
  udStartValue->setRange(0, 999999);
  udStartValue->setValue(FForm.StartValue);
  lblMatches = new QLabel(this);
  lblMatches->setObjectName(QStringLiteral("lblMatches"));
  fields->addRow(LoadStr(Location), cbLocation);
  fields->addRow(LoadStr(StartValue), udStartValue);
  fields->addRow(LoadStr(Matches), lblMatches);
  layout->addLayout(fields);
  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton(LoadStr(str::frmmatchnumbers::OK), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(LoadStr(str::frmmatchnumbers::Cancel), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  for (const TTournamentDay* day : FForm.Days()) {
    auto* item = new QListWidgetItem(FormatDayDate(day->Date), lvDay);
    if (day == FForm.Day()) {
      item->setSelected(true);
      lvDay->setCurrentItem(item);
      lvDay->scrollToItem(item);
    }
  }
  cbLocation->addItem(LoadStr(All));
  for (TLocation* location : FTournament.Locations())
    cbLocation->addItem(location->Name);
  ShowCount();

  connect(lvDay, &QListWidget::currentRowChanged, this, [this](int row) {
    FForm.SelectDay(row >= 0 && row < int(FForm.Days().size()) ? FForm.Days()[row] : nullptr);
    ShowCount();
  });
  connect(cbLocation, &QComboBox::currentIndexChanged, this, [this](int index) {
    FForm.SelectLocation(
        index > 0 && index <= FTournament.Locations().Count() ? FTournament.Locations()[index - 1] : nullptr);
    ShowCount();
  });
  connect(udStartValue, &QSpinBox::valueChanged, this, [this](int value) { FForm.StartValue = value; });
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (!FForm.Day())
      return;
    btnOK->setEnabled(false);
    const bool done = RunGuarded(FUI, [this] {
      const TBusyCursor busy(FUI);
      FForm.Apply();
    });
    if (done)
      accept();
    else
      btnOK->setEnabled(true);
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(300, 360);
}

void TfrmMatchNumbers::ShowCount() {
  lblMatches->setText(QString::number(FForm.MatchCount()));
}
