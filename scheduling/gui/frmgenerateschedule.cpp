#include "scheduling/gui/frmgenerateschedule.h"

#include "controls/formbinder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QComboBox* NewCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  return combo;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int step = 1) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setSingleStep(step);
  return spin;
}

}  // namespace

TfrmGenerateTournamentSchedule::TfrmGenerateTournamentSchedule(TTournament& tournament, TSettings& settings,
                                                               IUserInterface& ui, IRandomSource& random,
                                                               QWidget* parent)
    : QDialog(parent), FForm(tournament, settings, ui, random), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmGenerateTournamentSchedule"));
  setWindowTitle(LoadStr(str::generateschedule::Caption));
  QComboBox* order = NewCombo(this, "cbMatchOrder");
  FBinder->Bind(FForm.MatchOrder, order);
  auto* top = new QFormLayout;
  top->addRow(QStringLiteral("Match Order:"), order);

  auto* timePanel = new QGroupBox(this);
  timePanel->setObjectName(QStringLiteral("pnlTime"));
  auto* time = new QFormLayout(timePanel);
  QSpinBox* perSlot = NewSpin(timePanel, "seMaxMatchesPerTimeSlot");
  QSpinBox* rest = NewSpin(timePanel, "seRestTime", 5);
  QComboBox* courts = NewCombo(timePanel, "cbCourt");
  QComboBox* location = NewCombo(timePanel, "cbLocation");
  FBinder->Bind(FForm.MaxMatchesPerTimeSlot, perSlot);
  FBinder->Bind(FForm.RestTime, rest);
  FBinder->Bind(FForm.AssignCourts, courts);
  FBinder->Bind(FForm.AssignLocation, location);
  FBinder->OnChange(courts, [this] { FForm.CourtChanged(); });
  time->addRow(QStringLiteral("Max matches per time slot:"), perSlot);
  time->addRow(QStringLiteral("Rest time:"), rest);
  time->addRow(QStringLiteral("Assign courts:"), courts);
  time->addRow(QStringLiteral("Assign location:"), location);

  auto* oopPanel = new QGroupBox(this);
  oopPanel->setObjectName(QStringLiteral("pnlOOP"));
  auto* oop = new QFormLayout(oopPanel);
  QSpinBox* rounds = NewSpin(oopPanel, "seRoundsBetweenMatches");
  FBinder->Bind(FForm.RoundsBetweenMatches, rounds);
  oop->addRow(QStringLiteral("Rounds between matches:"), rounds);
  FBinder->AddRefresh([this, timePanel, oopPanel] {
    timePanel->setVisible(FForm.TimePanelVisible);
    oopPanel->setVisible(FForm.OOPPanelVisible);
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("btnOK"));
  FBinder->OnClick(ok, [this, ok] {
    ok->setEnabled(false);
    FForm.Ok();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(timePanel);
  layout->addWidget(oopPanel);
  layout->addWidget(buttons);
}

TfrmGenerateTournamentSchedule::~TfrmGenerateTournamentSchedule() = default;

void TfrmGenerateTournamentSchedule::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Refresh();
}

TfrmTournamentScheduleProperties::TfrmTournamentScheduleProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmTournamentScheduleProperties"));
  setWindowTitle(LoadStr(str::generateschedule::PropertiesCaption));
  auto* heading = new QLabel(this);
  heading->setObjectName(QStringLiteral("lblTitle"));
  FBinder->Bind(FHeading, heading);
  QComboBox* filter = NewCombo(this, "cbMatchFilter");
  FBinder->Bind(FForm.Filter, filter);
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("btnOK"));
  QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
  apply->setObjectName(QStringLiteral("btnApply"));
  FBinder->OnClick(ok, [this] {
    if (FBinder->Apply(FForm.ApplyMatchFilter()))
      accept();
  });
  FBinder->OnClick(apply, [this] { FBinder->Apply(FForm.ApplyMatchFilter()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout;
  form->addRow(heading);
  form->addRow(QStringLiteral("Match filter:"), filter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

TfrmTournamentScheduleProperties::~TfrmTournamentScheduleProperties() = default;

void TfrmTournamentScheduleProperties::SetTournamentSchedule(TTournamentSchedule* row) {
  FForm.SetTournamentSchedule(row);
  FHeading.Text = FForm.Heading;
  FBinder->Refresh();
}
