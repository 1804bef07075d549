#include "scheduling/gui/frmplayerresttime.h"

#include "storage/settings.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

TfrmPlayerRestTime::TfrmPlayerRestTime(TTournament& tournament, IUserInterface& ui,
                                       const TScheduleListServices& services, QWidget* parent)
    : TfrmScheduleList(tournament, ui, services, false, parent), FList(tournament, services.UseOrderOfPlay) {
  setObjectName(QStringLiteral("frmPlayerRestTime"));
  setWindowTitle(LoadStr(str::conflictlists::RestTimeCaption));
  if (services.Settings)
    FList.Load(*services.Settings);
  QBoxLayout* top = TopLayout();
  AddDayChoice(top);
  ChooseDay(FList.Day);
  udRestTime = new QSpinBox(this);
  udRestTime->setObjectName(QStringLiteral("udRestTime"));
  udRestTime->setRange(0, 1440);
  udRestTime->setSingleStep(5);
  udRestTime->setValue(FList.RestTime);
  top->addWidget(new QLabel(QStringLiteral("Rest time:"), this));
  top->addWidget(udRestTime);
  auto* oopLabel = new QLabel(QStringLiteral("OOP:"), this);
  udOOP = new QSpinBox(this);
  udOOP->setObjectName(QStringLiteral("udOOP"));
  udOOP->setRange(0, 99);
  udOOP->setValue(FList.Rounds);
  top->addWidget(oopLabel);
  top->addWidget(udOOP);
  oopLabel->setVisible(FList.ShowRounds);
  udOOP->setVisible(FList.ShowRounds);
  top->addStretch(1);
  connect(udRestTime, &QSpinBox::valueChanged, this, [this](int value) {
    FList.RestTime = value;
    Guarded([this] { Refresh(); });
  });
  connect(udOOP, &QSpinBox::valueChanged, this, [this](int value) {
    FList.Rounds = value;
    Guarded([this] { Refresh(); });
  });
  Refresh();
}

void TfrmPlayerRestTime::DayChanged() {
  FList.Day = ChosenDay();
  Refresh();
}

std::vector<TfrmScheduleList::TListRow> TfrmPlayerRestTime::Calculate() {
  FList.Calculate();
  return RowsOf(FList);
}

void TfrmPlayerRestTime::done(int result) {
  if (const TScheduleListServices& services = FCommands.Services(); services.Settings)
    Guarded([this, &services] { FList.Store(*services.Settings); });
  TfrmScheduleList::done(result);
}
