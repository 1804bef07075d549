#include "draws/gui/frmcalculation.h"

#include "controls/korvellistview.h"
#include "controls/wizardtitle.h"
#include "foundation/commandguard.h"
#include "foundation/userinterface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton* CalculationButton(QWidget* parent, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

TKorvelListview* CalculationList(QWidget* parent, const char* name, const std::vector<TListColumn>& columns) {
  auto* list = new TKorvelListview(parent);
  list->setObjectName(QLatin1String(name));
  list->SetColumns(columns);
  return list;
}

}  // namespace

TfrmCalculation::TfrmCalculation(TTournament& tournament, TDM& dm, TConfiguration& configuration,
                                 IUserInterface& ui, int32_t capacity, const TImageList* images,
                                 QWidget* parent)
    : QDialog(parent),
      FEditor(ui, this),
      FForm(tournament, dm, configuration, ui, FEditor, capacity),
      FUI(ui) {
  setObjectName(QStringLiteral("frmCalculation"));
  setWindowTitle(LoadStr(str::calculation::Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(
      WizardTitleArea(this, QStringLiteral("wizard\\makedrawwizard.bmp"), lblPageTitle, lblPageSubtitle));
  pgCalculation = new QStackedWidget(this);
  pgCalculation->setObjectName(QStringLiteral("pgCalculation"));
  layout->addWidget(pgCalculation, 1);

  auto* settings = new QWidget(pgCalculation);
  auto* settingsLayout = new QVBoxLayout(settings);
  lvEventsettings = CalculationList(settings, "lvEventsettings",
                                    {{LoadStr(str::frmcalculation::Entries), 70},
                                     {LoadStr(str::frmcalculation::Type), 90},
                                     {LoadStr(str::frmcalculation::Size), 45, Qt::AlignRight},
                                     {LoadStr(str::frmcalculation::Consolation), 90},
                                     {LoadStr(str::frmcalculation::Playoff), 50, Qt::AlignRight},
                                     {LoadStr(str::frmcalculation::Qualification), 90},
                                     {LoadStr(str::frmcalculation::Num), 45, Qt::AlignRight},
                                     {LoadStr(str::frmcalculation::Size), 45, Qt::AlignRight}});
  settingsLayout->addWidget(lvEventsettings, 1);
  btnProperties = CalculationButton(settings, LoadStr(str::frmcalculation::Properties), "btnProperties");
  auto* settingsButtons = new QHBoxLayout;
  settingsButtons->addWidget(btnProperties);
  settingsButtons->addStretch();
  settingsLayout->addLayout(settingsButtons);
  pgCalculation->addWidget(settings);

  auto* events = new QWidget(pgCalculation);
  auto* eventsLayout = new QVBoxLayout(events);
  lvEvent = CalculationList(events, "lvEvent",
                            {{LoadStr(str::frmcalculation::Event), 160},
                             {LoadStr(str::frmcalculation::Incomplete), 70, Qt::AlignRight},
                             {LoadStr(str::frmcalculation::Teams), 50, Qt::AlignRight},
                             {LoadStr(str::frmcalculation::Qualification), 80, Qt::AlignRight},
                             {LoadStr(str::frmcalculation::MainDraw), 70, Qt::AlignRight},
                             {LoadStr(str::frmcalculation::Consolation), 80, Qt::AlignRight},
                             {LoadStr(str::frmcalculation::Total), 50, Qt::AlignRight}});
  lvEvent->Checkboxes = true;
  lvEvent->SmallImages = const_cast<TImageList*>(images);
  eventsLayout->addWidget(lvEvent, 1);
  btnAll = CalculationButton(events, LoadStr(str::frmcalculation::All), "btnAll");
  btnNone = CalculationButton(events, LoadStr(str::frmcalculation::None), "btnNone");
  auto* eventButtons = new QHBoxLayout;
  eventButtons->addWidget(btnAll);
  eventButtons->addWidget(btnNone);
  eventButtons->addStretch();
  eventsLayout->addLayout(eventButtons);
  pgCalculation->addWidget(events);

  auto* creating = new QWidget(pgCalculation);
  auto* creatingLayout = new QVBoxLayout(creating);
  pbProgress = new QProgressBar(creating);
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  lvProgress = CalculationList(creating, "lvProgress", {{LoadStr(str::frmcalculation::Event), 360}});
  lvProgress->SmallImages = const_cast<TImageList*>(images);
  creatingLayout->addWidget(pbProgress);
  creatingLayout->addWidget(lvProgress, 1);
  pgCalculation->addWidget(creating);

  auto* buttons = new QHBoxLayout;
  btnCreate = CalculationButton(this, LoadStr(str::frmcalculation::Create), "btnCreate");
  btnNext = CalculationButton(this, LoadStr(str::frmcalculation::Calculation), "btnNext");
  btnBack = CalculationButton(this, LoadStr(str::frmcalculation::Settings), "btnBack");
  btnClose = CalculationButton(this, LoadStr(str::frmcalculation::Close), "btnClose");
  buttons->addWidget(btnCreate);
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);

  FForm.OnProgress = [this] {
    ShowPage();
    FillProgress();
    FUI.ProcessEvents();
  };
  FillSettings();
  FillEvents();
  ShowPage();

  connect(btnBack, &QPushButton::clicked, this, [this] {
    FForm.SetPage(0);
    ShowPage();
  });
  connect(btnNext, &QPushButton::clicked, this, [this] {
    FForm.SetPage(1);
    ShowPage();
  });
  connect(btnProperties, &QPushButton::clicked, this, [this] { EditTemplate(); });
  lvEventsettings->OnDblClick = [this](TKorvelListview*, int32_t) { EditTemplate(); };
  lvEvent->OnCheckItem = [this](TKorvelListview*, int32_t row, bool checked) {
    if (FFilling)
      return;
    FForm.CheckItem(row, checked);
    // A refused tick is taken back; the list changes after this notification.
    QMetaObject::invokeMethod(
        this, [this] { FillEvents(); }, Qt::QueuedConnection);
  };
  connect(btnAll, &QPushButton::clicked, this, [this] {
    FForm.CheckAll();
    FillEvents();
  });
  connect(btnNone, &QPushButton::clicked, this, [this] {
    FForm.CheckNone();
    FillEvents();
  });
  connect(btnCreate, &QPushButton::clicked, this, [this] {
    bool close = false;
    // A fault of one event stops the run with its message; the draws made so far stay.
    const bool ran = RunGuarded(FUI, [this, &close] { close = FForm.Create(); });
    if (close || !ran)
      accept();
  });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 480);
}

TfrmCalculation::~TfrmCalculation() = default;

void TfrmCalculation::ShowPage() {
  pgCalculation->setCurrentIndex(FForm.Page);
  lblPageTitle->setText(FForm.Title);
  lblPageSubtitle->setText(FForm.Subtitle);
  const bool creating = FForm.Page == 2;
  btnCreate->setEnabled(!creating);
  btnBack->setEnabled(!creating && FForm.Page != 0);
  btnNext->setEnabled(!creating && FForm.Page != 1);
  btnClose->setEnabled(!creating);
}

void TfrmCalculation::EditTemplate() {
  FForm.EditTemplate(lvEventsettings->Selected());
  const int32_t selected = lvEventsettings->Selected();
  FillSettings();
  lvEventsettings->SetSelected(selected);
  FillEvents();
}

void TfrmCalculation::FillSettings() {
  lvEventsettings->ClearItems();
  for (const TCalculationForm::TSettingsRow& row : FForm.SettingsRows) {
    TListItem item;
    item.Caption = row.Entries;
    item.SubItems << row.Type << row.Size << row.Consolation << row.Playoff << row.Qualification << row.Num
                  << row.QualificationSize;
    lvEventsettings->AddItem(item);
  }
}

void TfrmCalculation::FillEvents() {
  FFilling = true;
  lvEvent->BeginUpdate();
  lvEvent->ClearItems();
  for (const TCalculationForm::TEventRow& row : FForm.EventRows) {
    TListItem item;
    item.Caption = row.Caption;
    item.SubItems << QString::number(row.Incomplete) << QString::number(row.Teams)
                  << QString::number(row.Qualification) << QString::number(row.MainDraw)
                  << QString::number(row.Consolation) << QString::number(row.Total);
    item.Checked = row.Checked;
    item.ImageIndex = row.ImageIndex;
    item.Data = row.Event;
    lvEvent->AddItem(item);
  }
  lvEvent->EndUpdate();
  FFilling = false;
}

void TfrmCalculation::FillProgress() {
  pbProgress->setMaximum(std::max(FForm.ProgressMax, 1));
  pbProgress->setValue(std::min(FForm.ProgressPosition, pbProgress->maximum()));
  lvProgress->ClearItems();
  for (const TCalculationForm::TProgressRow& row : FForm.ProgressRows) {
    TListItem item;
    item.Caption = row.Text;
    item.ImageIndex = row.ImageIndex;
    lvProgress->AddItem(item);
  }
  if (lvProgress->ItemCount() > 0)
    lvProgress->scrollToBottom();
}
