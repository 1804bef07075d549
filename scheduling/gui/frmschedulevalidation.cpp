#include "scheduling/gui/frmschedulevalidation.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "model/venue/tournamentday.h"
#include "scheduling/conflictlists.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int32_t kCheckLateAfter = 20 * 60;
constexpr int32_t kCheckLateBefore = 10 * 60;

QString TimeText(int32_t minutes) {
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
}  // namespace

TfrmScheduleValidation::TfrmScheduleValidation(TTournament& tournament, IUserInterface& ui,
                                               const TScheduleListServices& services, QWidget* parent)
    : TfrmScheduleList(tournament, ui, services, true, parent), FValidation(tournament) {
  setObjectName(QStringLiteral("frmScheduleValidation"));
  setWindowTitle(LoadStr(str::schedulevalidation::Caption));
  if (services.Settings)
    FValidation.LoadSettings(*services.Settings);
  FStoredLateAfter = FValidation.Settings.LateAfter;
  FStoredLateBefore = FValidation.Settings.LateBefore;

  // The list moves onto the first page, the settings get the second.
  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("PageControl1"));
  auto* listPage = new QWidget;
  auto* listLayout = new QVBoxLayout(listPage);
  auto* dayRow = new QHBoxLayout;
  listLayout->addLayout(dayRow);
  List()->setParent(listPage);
  listLayout->addWidget(List(), 1);
  FPages->addTab(listPage, QStringLiteral("List"));
  FPages->addTab(BuildSettingsPage(), QStringLiteral("Settings"));
  layout()->addWidget(FPages);
  static_cast<QBoxLayout*>(layout())->setStretchFactor(FPages, 1);

  Refresh();
  // The day's handler only after the first run, as the choice is filled.
  AddDayChoice(dayRow);
  dayRow->addStretch(1);
  ChooseDay(FValidation.Day);
  connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 0)
      Guarded([this] { Refresh(); });
  });
  resize(820, 520);
}

QWidget* TfrmScheduleValidation::BuildSettingsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  TScheduleValidationSettings& s = FValidation.Settings;
  int row = 0;
  const auto check = [&](const char* name, const char* caption, bool TScheduleValidationSettings::*field) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), page);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(s.*field);
    FChecks.push_back({box, field});
    grid->addWidget(box, row, 0);
    return box;
  };
  const auto spin = [&](const char* name, const char* caption, int min, int max, int step, int column,
                        int32_t TScheduleValidationSettings::*field) {
    auto* box = new QSpinBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setValue(s.*field);
    FSpins.push_back({box, field});
    if (caption)
      grid->addWidget(new QLabel(QString::fromLatin1(caption), page), row, column);
    grid->addWidget(box, row, column + 1);
  };
  const auto time = [&](QLineEdit*& edit, TTimeField& field, const char* name, const char* caption,
                        int32_t value, int column) {
    edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(QStringLiteral("99:99;_"));
    edit->setText(TimeText(value));
    field.Text = edit->text();
    connect(edit, &QLineEdit::textEdited, this, [&field](const QString& text) { field.Text = text; });
    grid->addWidget(new QLabel(QString::fromLatin1(caption), page), row, column);
    grid->addWidget(edit, row, column + 1);
  };
  check("chkRest", "Rest Time", &TScheduleValidationSettings::CheckRest);
  spin("udRestTime", nullptr, 0, 1440, 5, 0, &TScheduleValidationSettings::RestTime);
  spin("udRestTimeOOP", "OOP:", 0, 99, 1, 2, &TScheduleValidationSettings::RestTimeOOP);
  ++row;
  check("chkSinglesDoubles", "Singles after doubles", &TScheduleValidationSettings::CheckSinglesDoubles);
  ++row;
  check("chkLateFinish", "Late Finish - Early Start", &TScheduleValidationSettings::CheckLateFinish);
  ++row;
  time(edtLateAfter, FLateAfter, "edtLateAfter", "Finish After:", s.LateAfter, 0);
  spin("udEarly1OOP", "OOP After:", 0, 99, 1, 2, &TScheduleValidationSettings::LateAfterOOP);
  ++row;
  time(edtLateBefore, FLateBefore, "edtLateBefore", "Start Before:", s.LateBefore, 0);
  spin("udEarly2OOP", "OOP Before:", 0, 99, 1, 2, &TScheduleValidationSettings::EarlyBeforeOOP);
  ++row;
  check("chkMaxMatches", "Max matches per day", &TScheduleValidationSettings::CheckMaxMatches);
  spin("udMaxMatches", nullptr, 1, 99, 1, 0, &TScheduleValidationSettings::MaxMatches);
  ++row;
  check("chkMaxSingles", "Max singles per day", &TScheduleValidationSettings::CheckMaxSingles);
  spin("udMaxSingles", nullptr, 1, 99, 1, 0, &TScheduleValidationSettings::MaxSingles);
  ++row;
  check("chkMaxPerEvent", "Max per event per day", &TScheduleValidationSettings::CheckMaxPerEvent);
  spin("udMaxPerEvent", nullptr, 1, 99, 1, 0, &TScheduleValidationSettings::MaxPerEvent);
  ++row;
  check("chkMultipleLocations", "Playing multiple locations",
        &TScheduleValidationSettings::CheckMultipleLocations);
  ++row;
  check("chkAvailability", "Playing when not available", &TScheduleValidationSettings::CheckAvailability);
  grid->setRowStretch(row + 1, 1);
  return page;
}

void TfrmScheduleValidation::ReadSettingsPage(int32_t lateAfterFallback, int32_t lateBeforeFallback) {
  TScheduleValidationSettings& s = FValidation.Settings;
  for (const auto& [box, field] : FChecks)
    s.*field = box->isChecked();
  for (const auto& [box, field] : FSpins)
    s.*field = box->value();
  const auto minutes = [](const TTimeField& field, int32_t fallback) {
    const std::optional<TDateTime> time = field.Time();
    return time && !field.IsEmpty() ? int32_t(Round(*time * 1440)) % 1440 : fallback;
  };
  s.LateAfter = minutes(FLateAfter, lateAfterFallback);
  s.LateBefore = minutes(FLateBefore, lateBeforeFallback);
}

std::vector<TfrmScheduleList::TListRow> TfrmScheduleValidation::Calculate() {
  std::vector<TListRow> rows;
  if (!FChecks.empty())
    ReadSettingsPage(kCheckLateAfter, kCheckLateBefore);
  FValidation.Run();
  const TMatchValidations& findings = FValidation.Findings();
  for (int32_t i = 0; i < findings.Count(); ++i)
    rows.push_back({FValidation.Row(i), findings[i]->Match, findings[i]->Player, findings[i]->Reason});
  return rows;
}

QString TfrmScheduleValidation::PrintTitle() const {
  if (!FValidation.Day)
    return {};
  return LoadStr(str::conflictlists::ConflictsTitle) + QLatin1Char(' ') +
         FormatDayDate(FValidation.Day->Date);
}

void TfrmScheduleValidation::DayChanged() {
  FValidation.Day = ChosenDay();
  Refresh();
}

void TfrmScheduleValidation::done(int result) {
  if (const TScheduleListServices& services = FCommands.Services(); services.Settings)
    Guarded([this, &services] {
      ReadSettingsPage(FStoredLateAfter, FStoredLateBefore);
      FValidation.StoreSettings(*services.Settings);
    });
  TfrmScheduleList::done(result);
}
