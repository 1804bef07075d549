#include "scheduling/gui/frmautoplan.h"

#include "controls/formbinder.h"
#include "controls/wizardtitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct TAutoPlanPage {
  const char* Title;
  const char* Subtitle;
  int32_t HelpContext;
};
constexpr TAutoPlanPage AutoPlanPages[] = {
    {"Draws", "Select the draws you wish to schedule", 4320},
    {"Settings", "Please verify all settings before proceeding", 4310},
    {"Scheduling", "Please wait while your matches are being scheduled", 4300},
};

template <class T>
T* NamedWidget(QWidget* parent, const char* name) {
  auto* widget = new T(parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

TfrmAutoPlan::TfrmAutoPlan(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, settings, ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmAutoPlan"));
  setWindowTitle(LoadStr(str::autoplan::Caption));
  QHBoxLayout* header = WizardTitleArea(this, QStringLiteral("wizard\\planwizard.bmp"), FTitle, FSubtitle);
  FPages = new QStackedWidget(this);

  // Page 1: the draws.
  auto* drawsPage = new QWidget(FPages);
  FDraws = NamedWidget<QTreeWidget>(drawsPage, "lvDraw");
  FDraws->setRootIsDecorated(false);
  FDraws->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Size"),
                           QStringLiteral("Stage"), QStringLiteral("Consolation"), QStringLiteral("Playoff"),
                           QStringLiteral("Qualification")});
  // Every column in view at once on the wizard's page.
  int column = 0;
  for (int width : {115, 90, 40, 85, 90, 60, 90})
    FDraws->setColumnWidth(column++, width);
  connect(FDraws, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    const int index = FDraws->indexOfTopLevelItem(item);
    if (index >= 0 && index < int(FForm.Draws.size()))
      FForm.Draws[size_t(index)].Checked = item->checkState(0) == Qt::Checked;
  });
  auto* all = new QPushButton(QStringLiteral("All"), drawsPage);
  all->setObjectName(QStringLiteral("btnAll"));
  auto* none = new QPushButton(QStringLiteral("None"), drawsPage);
  none->setObjectName(QStringLiteral("btnNone"));
  connect(all, &QPushButton::clicked, this, [this] {
    FForm.CheckAll(true);
    FillDraws();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    FForm.CheckAll(false);
    FillDraws();
  });
  auto* drawButtons = new QHBoxLayout;
  drawButtons->addWidget(all);
  drawButtons->addWidget(none);
  drawButtons->addStretch();
  auto* drawsLayout = new QVBoxLayout(drawsPage);
  drawsLayout->addWidget(FDraws);
  drawsLayout->addLayout(drawButtons);
  FPages->addWidget(drawsPage);

  // Page 2: the settings.
  auto* settingsPage = new QWidget(FPages);
  auto* day = NamedWidget<QComboBox>(settingsPage, "cbDay");
  auto* time = NamedWidget<QComboBox>(settingsPage, "cbTime");
  auto* rest = NamedWidget<QSpinBox>(settingsPage, "udRestTime");
  rest->setSingleStep(5);
  auto* matches = NamedWidget<QComboBox>(settingsPage, "cbMatches");
  auto* perDay = NamedWidget<QSpinBox>(settingsPage, "udMaxMatches");
  auto* perEvent = NamedWidget<QSpinBox>(settingsPage, "udMaxMatchesPerEvent");
  auto* period = NamedWidget<QComboBox>(settingsPage, "cbEventMaxMatchPeriod");
  auto* singles = NamedWidget<QSpinBox>(settingsPage, "udMaxSingles");
  auto* byes = new QCheckBox(QStringLiteral("Forward players with byes to the next round"), settingsPage);
  byes->setObjectName(QStringLiteral("chkForwardByes"));
  FBinder->Bind(FForm.Day, day);
  FBinder->Bind(FForm.Time, time);
  FBinder->Bind(FForm.RestTime, rest);
  FBinder->Bind(FForm.Matches, matches);
  FBinder->Bind(FForm.MaxMatches, perDay);
  FBinder->Bind(FForm.MaxMatchesPerEvent, perEvent);
  FBinder->Bind(FForm.EventMaxMatchPeriod, period);
  FBinder->Bind(FForm.MaxSingles, singles);
  FBinder->Bind(FForm.ForwardByes, byes);
  FBinder->OnChange(day, [this] { FForm.DayChanged(); });
  auto* start = new QHBoxLayout;
  start->addWidget(day);
  start->addWidget(time);
  auto* eventLimit = new QHBoxLayout;
  eventLimit->addWidget(perEvent);
  eventLimit->addWidget(period);
  auto* settingsLayout = new QFormLayout(settingsPage);
  settingsLayout->addRow(QStringLiteral("Start From"), start);
  settingsLayout->addRow(QStringLiteral("Rest Time"), rest);
  settingsLayout->addRow(QStringLiteral("Matches"), matches);
  settingsLayout->addRow(new QLabel(QStringLiteral("Maximum matches"), settingsPage));
  settingsLayout->addRow(QStringLiteral("Per day:"), perDay);
  settingsLayout->addRow(QStringLiteral("Per event:"), eventLimit);
  settingsLayout->addRow(QStringLiteral("Singles per day:"), singles);
  settingsLayout->addRow(byes);
  FPages->addWidget(settingsPage);

  // Page 3: the run.
  auto* runPage = new QWidget(FPages);
  auto* status = NamedWidget<QLabel>(runPage, "lblStatus");
  FProgress = NamedWidget<QProgressBar>(runPage, "pbProgress");
  FProgress->setRange(0, 0);
  auto* runLayout = new QVBoxLayout(runPage);
  runLayout->addWidget(status);
  runLayout->addWidget(FProgress);
  runLayout->addStretch();
  FPages->addWidget(runPage);
  FForm.Progress = [this](int32_t position, int32_t maximum) {
    FProgress->setMaximum(maximum);
    FProgress->setValue(position);
  };

  FCancel = new QPushButton(QStringLiteral("Cancel"), this);
  FCancel->setObjectName(QStringLiteral("btnCancel"));
  FBack = new QPushButton(QStringLiteral("< Back"), this);
  FBack->setObjectName(QStringLiteral("btnBack"));
  FNext = new QPushButton(QStringLiteral("Next >"), this);
  FNext->setObjectName(QStringLiteral("btnNext"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FBack, &QPushButton::clicked, this, [this] { SetPage(0); });
  connect(FNext, &QPushButton::clicked, this, [this] { Next(); });
  connect(help, &QPushButton::clicked, this, [this] {
    if (ShowHelp)
      ShowHelp(AutoPlanPages[Page()].HelpContext);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FCancel);
  buttons->addWidget(FBack);
  buttons->addWidget(FNext);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(FPages, 1);
  layout->addLayout(buttons);
  resize(640, 460);
  FillDraws();
  FBinder->Refresh();
  SetPage(0);
}

TfrmAutoPlan::~TfrmAutoPlan() {
  FForm.SaveSettings();
}

int32_t TfrmAutoPlan::Page() const {
  return FPages->currentIndex();
}

void TfrmAutoPlan::FillDraws() {
  const QSignalBlocker quiet(FDraws);
  FDraws->clear();
  for (const TAutoPlanForm::TDrawRow& row : FForm.Draws) {
    auto* item = new QTreeWidgetItem(FDraws, {row.Name, row.Type, row.Size, row.Stage, row.Consolation, row.Playoff,
                                              QString()});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FDraws->resizeColumnToContents(0);  // a group's name ("WS - Group A") whole
}

void TfrmAutoPlan::SetPage(int32_t page) {
  FPages->setCurrentIndex(page);
  FTitle->setText(QString::fromLatin1(AutoPlanPages[page].Title));
  FSubtitle->setText(QString::fromLatin1(AutoPlanPages[page].Subtitle));
  FNext->setText(page == 1 ? QStringLiteral("Finish") : QStringLiteral("Next >"));
  FBack->setEnabled(page == 1);
  FNext->setEnabled(page != 2);
  FCancel->setEnabled(page != 2);
}

void TfrmAutoPlan::Next() {
  if (Page() == 0) {
    SetPage(1);
    return;
  }
  FBinder->Run([] {});  // what was typed reaches the form
  if (!FForm.Finish(/*onStart*/ [this] {
        SetPage(2);
        repaint();
      }))
    return;
  accept();
}
