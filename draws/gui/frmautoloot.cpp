#include "draws/gui/frmautoloot.h"

#include "draws/gui/lotterylist.h"
#include "controls/imagelist.h"
#include "foundation/commandguard.h"
#include "foundation/utilities.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* AutoLootList(QWidget* parent, const char* name, const QStringList& headers) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels(headers);
  return list;
}

void AutoLootFillItems(QComboBox* combo, const std::vector<TAutoLootForm::TItem>& items, int32_t selected) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const TAutoLootForm::TItem& item : items)
    combo->addItem(item.Text);
  combo->setCurrentIndex(selected);
}

}  // namespace

TfrmAutoLoot::TfrmAutoLoot(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings,
                           const TImageList* images, QWidget* parent)
    : TfrmWizardBase(QStringLiteral("frmAutoLoot"), QStringLiteral("wizard\\eventwizard.bmp"), parent),
      FUI(ui),
      FForm(tournament, random, ui, settings),
      FImages(images) {
  setWindowTitle(LoadStr(str::drawwizard::Caption));
  AddPage(EventPage());
  AddPage(SecondStagePage());
  AddPage(QualifiersPage());
  AddPage(SeparationPage());
  AddPage(ResultPage());
  AddPage(SavingPage());
  FillEvents();
  ShowSeparation();
  ShowPage();
  resize(600, 500);
}

QWidget* TfrmAutoLoot::EventPage() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);
  lvEvents = AutoLootList(page, "lvEvents", {QStringLiteral("Event")});
  lvStages = AutoLootList(page, "lvStages", {QStringLiteral("Stage"), QStringLiteral("Entries"), QStringLiteral("Draws")});
  // The stage's name and its two counts side by side in the half page.
  lvStages->setColumnWidth(0, 120);
  lvStages->setColumnWidth(1, 70);
  lvStages->setColumnWidth(2, 60);
  lvDraws = AutoLootList(page, "lvDraws", {QStringLiteral("Draw"), QStringLiteral("Size")});
  cbConsolation = new QCheckBox(QStringLiteral("Consolation"), page);
  cbConsolation->setObjectName(QStringLiteral("cbConsolation"));
  layout->addWidget(lvEvents, 0, 0, 2, 1);
  layout->addWidget(lvStages, 0, 1);
  layout->addWidget(lvDraws, 1, 1);
  layout->addWidget(cbConsolation, 2, 0);
  connect(lvEvents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (FFilling || !item)
      return;
    FForm.SelectEvent(FForm.Events[size_t(lvEvents->indexOfTopLevelItem(item))]);
    FillStages();
    ShowPage();
  });
  connect(lvStages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (FFilling || !item)
      return;
    FForm.SelectStage(FForm.Stages[size_t(lvStages->indexOfTopLevelItem(item))].Stage);
    FillStages();
    ShowPage();
  });
  connect(cbConsolation, &QCheckBox::toggled, this, [this](bool checked) { FForm.ConsolationChecked = checked; });
  return page;
}

QWidget* TfrmAutoLoot::SecondStagePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(QStringLiteral("Separation after groups:"), page));
  rbStandard = new QRadioButton(QStringLiteral("Standard Draw"), page);
  rbStandard->setObjectName(QStringLiteral("rbStandard"));
  rbStandard->setChecked(true);
  rbSecondStage = new QRadioButton(QStringLiteral("Second Stage Draw"), page);
  rbSecondStage->setObjectName(QStringLiteral("rbSecondStage"));
  cbSecondStage = new QComboBox(page);
  cbSecondStage->setObjectName(QStringLiteral("cbSecondStage"));
  layout->addWidget(rbStandard);
  layout->addWidget(rbSecondStage);
  layout->addWidget(cbSecondStage);
  layout->addStretch();
  connect(rbSecondStage, &QRadioButton::toggled, this, [this](bool checked) {
    FForm.ChooseSecondStageDraw(checked);
    AutoLootFillItems(cbSecondStage, FForm.SecondStageItems, FForm.SelectedSecondStage);
    cbSecondStage->setEnabled(checked);
  });
  connect(cbSecondStage, &QComboBox::currentIndexChanged, this,
          [this](int index) { FForm.SelectedSecondStage = index; });
  AutoLootFillItems(cbSecondStage, FForm.SecondStageItems, 0);
  cbSecondStage->setEnabled(false);
  return page;
}

QWidget* TfrmAutoLoot::QualifiersPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* qll = new QHBoxLayout;
  lblQLL = new QLabel(QStringLiteral("Number of Q/LL:"), page);
  edQLL = new QSpinBox(page);
  edQLL->setObjectName(QStringLiteral("edQLL"));
  edQLL->setRange(0, 256);
  qll->addWidget(lblQLL);
  qll->addWidget(edQLL);
  qll->addStretch();
  layout->addLayout(qll);
  lvLinks = AutoLootList(page, "lvLinks", {QStringLiteral("Link"), QStringLiteral("Status"), QStringLiteral("Team"),
                                          QStringLiteral("Target")});
  lvLinks->setColumnWidth(0, 150);
  layout->addWidget(lvLinks, 1);
  cbSeparateQualifiers = new QCheckBox(QStringLiteral("Separate Qualifiers"), page);
  cbSeparateQualifiers->setObjectName(QStringLiteral("cbSeparateQualifiers"));
  layout->addWidget(cbSeparateQualifiers);
  connect(edQLL, &QSpinBox::valueChanged, this, [this](int value) { FForm.QLLCount = value; });
  connect(lvLinks, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    const int row = lvLinks->indexOfTopLevelItem(item);
    if (!FFilling && column == 0 && row >= 0 && row < int(FForm.LinkRows.size()))
      FForm.LinkRows[size_t(row)].Checked = item->checkState(0) == Qt::Checked;
  });
  connect(cbSeparateQualifiers, &QCheckBox::toggled, this, [this](bool checked) { FForm.SeparateQualifiers = checked; });
  return page;
}

QWidget* TfrmAutoLoot::SeparationPage() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);
  auto* separation = new QGroupBox(QStringLiteral("Separation:"), page);
  auto* separationLayout = new QVBoxLayout(separation);
  auto* group = new QButtonGroup(page);
  for (size_t i = 0; i < rbSeparation.size(); ++i) {
    rbSeparation[i] = new QRadioButton(FForm.SeparationButtons[i].Text, separation);
    rbSeparation[i]->setObjectName(QStringLiteral("rbSeparation%1").arg(i));
    group->addButton(rbSeparation[i], int(i));
    separationLayout->addWidget(rbSeparation[i]);
  }
  layout->addWidget(separation, 0, 0, 2, 1);
  auto* optimization = new QGroupBox(QStringLiteral("Optimization:"), page);
  auto* optimizationLayout = new QVBoxLayout(optimization);
  rbOptimal = new QRadioButton(QStringLiteral("Optimal separation"), optimization);
  rbOptimal->setObjectName(QStringLiteral("rbOptimal"));
  rbFirstRound = new QRadioButton(QStringLiteral("Separate first round only"), optimization);
  rbFirstRound->setObjectName(QStringLiteral("rbFirstRound"));
  optimizationLayout->addWidget(rbOptimal);
  optimizationLayout->addWidget(rbFirstRound);
  layout->addWidget(optimization, 0, 1);
  auto* options = new QVBoxLayout;
  cbOddCouples = new QCheckBox(page);
  cbOddCouples->setObjectName(QStringLiteral("cbOddCouples"));
  cbPartners = new QCheckBox(QStringLiteral("Separate doubles partners"), page);
  cbPartners->setObjectName(QStringLiteral("cbPartners"));
  cbTopX = new QComboBox(page);
  cbTopX->setObjectName(QStringLiteral("cbTopX"));
  cbTopXType = new QComboBox(page);
  cbTopXType->setObjectName(QStringLiteral("cbTopXType"));
  cbSeedGroups = new QCheckBox(QStringLiteral("Use group seeding (3/4, 5/8 etc)"), page);
  cbSeedGroups->setObjectName(QStringLiteral("cbSeedGroups"));
  for (QWidget* widget : std::initializer_list<QWidget*>{cbOddCouples, cbPartners, cbTopX, cbTopXType, cbSeedGroups})
    options->addWidget(widget);
  options->addStretch();
  layout->addLayout(options, 1, 1);
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    TakeControls();
    FForm.ChooseSeparation(id);
    ShowSeparation();
  });
  connect(rbOptimal, &QRadioButton::clicked, this, [this] { FForm.ChooseOptimization(2); });
  connect(rbFirstRound, &QRadioButton::clicked, this, [this] { FForm.ChooseOptimization(1); });
  return page;
}

QWidget* TfrmAutoLoot::ResultPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  lvLottery = NewLotteryList(page, {QStringLiteral("Line"), QStringLiteral("Seed"), QStringLiteral("Team"),
                                    QStringLiteral("Separation")},
                             {70, 60, 200, 120});
  layout->addWidget(lvLottery, 1);
  auto* row = new QHBoxLayout;
  btnRemake = new QPushButton(QStringLiteral("Re-make Draw"), page);
  btnRemake->setObjectName(QStringLiteral("btnRemake"));
  btnTest = new QPushButton(QStringLiteral("Test"), page);
  btnTest->setObjectName(QStringLiteral("btnTest"));
  btnTest->setVisible(false);
  lblTest = new QLabel(page);
  lblTest->setObjectName(QStringLiteral("lblTest"));
  lblTest->setVisible(false);
  lblTest->setWordWrap(true);
  row->addWidget(btnRemake, 0, Qt::AlignLeft);
  row->addWidget(btnTest, 0, Qt::AlignLeft);
  row->addWidget(lblTest, 1);
  layout->addLayout(row);
  connect(btnRemake, &QPushButton::clicked, this, [this] {
    RunGuarded(FUI, [this] { FForm.Remake(); });
    ShowPage();
  });
  connect(btnTest, &QPushButton::clicked, this, [this] { RunTestCounter(); });
  return page;
}

QWidget* TfrmAutoLoot::SavingPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  lblStatus = new QLabel(QStringLiteral("Status:"), page);
  pbSave = new QProgressBar(page);
  pbSave->setObjectName(QStringLiteral("pbSave"));
  pbSave->setRange(0, 0);
  layout->addWidget(lblStatus);
  layout->addWidget(pbSave);
  layout->addStretch();
  return page;
}

void TfrmAutoLoot::SetDraw(TDraw* draw) {
  FForm.SetDraw(draw);
  FillEvents();
  ShowPage();
}

void TfrmAutoLoot::SetStage(TStage* stage) {
  FForm.SetStage(stage);
  FillEvents();
  ShowPage();
}

void TfrmAutoLoot::FillEvents() {
  FFilling = true;
  lvEvents->clear();
  for (size_t i = 0; i < FForm.Events.size(); ++i) {
    auto* item = new QTreeWidgetItem(lvEvents, {FForm.Events[i]->Name});
    if (FImages)
      item->setIcon(0, QPixmap::fromImage(FImages->Image(GetEventStatusImageIndex(FForm.Events[i]->Status()))));
    if (FForm.Events[i] == FForm.Event) {
      lvEvents->setCurrentItem(item);
      lvEvents->scrollToItem(item);
    }
  }
  FFilling = false;
  FillStages();
}

void TfrmAutoLoot::FillStages() {
  FFilling = true;
  lvStages->clear();
  for (const TAutoLootForm::TStageRow& row : FForm.Stages) {
    auto* item = new QTreeWidgetItem(
        lvStages, {row.Stage->Name, QString::number(row.Entries), QString::number(row.Draws)});
    if (FImages)
      item->setIcon(0, QPixmap::fromImage(FImages->Image(GetEventStatusImageIndex(row.Stage->Status()))));
    if (row.Stage == FForm.Stage)
      lvStages->setCurrentItem(item);
  }
  lvDraws->clear();
  for (const TDraw* draw : FForm.Draws)
    new QTreeWidgetItem(lvDraws, {draw->Name, QString::number(draw->DrawSize)});
  cbConsolation->setVisible(FForm.ConsolationVisible);
  FFilling = false;
}

void TfrmAutoLoot::FillLinks() {
  FFilling = true;
  lvLinks->clear();
  for (const TAutoLootForm::TLinkRow& row : FForm.LinkRows) {
    auto* item = new QTreeWidgetItem(lvLinks, {row.Name, row.Status, row.Team, row.Target});
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FFilling = false;
}

void TfrmAutoLoot::ShowSeparation() {
  FFilling = true;
  for (size_t i = 0; i < rbSeparation.size(); ++i)
    rbSeparation[i]->setChecked(int32_t(i) == FForm.Separation);
  rbSeparation[TAutoLootForm::sbLevel]->setVisible(FForm.LevelVisible);
  rbOptimal->setChecked(FForm.Optimization != 1);
  rbFirstRound->setChecked(FForm.Optimization == 1);
  rbOptimal->setEnabled(FForm.OptimalEnabled);
  rbFirstRound->setEnabled(FForm.FirstRoundEnabled);
  cbOddCouples->setText(FForm.OddCouplesCaption.isEmpty() ? LoadStr(str::autoloot::OddCouplesStart)
                                                          : FForm.OddCouplesCaption);
  cbOddCouples->setVisible(FForm.OddCouplesVisible);
  cbOddCouples->setChecked(FForm.OddCouplesChecked);
  cbOddCouples->setEnabled(FForm.OddCouplesEnabled);
  cbPartners->setVisible(FForm.PartnersVisible);
  cbPartners->setChecked(FForm.PartnersChecked);
  AutoLootFillItems(cbTopX, FForm.TopXItems, FForm.SelectedTopX);
  AutoLootFillItems(cbTopXType, FForm.TopXTypeItems, FForm.SelectedTopXType);
  cbTopX->setVisible(FForm.TopXVisible);
  cbTopXType->setVisible(FForm.TopXVisible);
  cbTopX->setEnabled(FForm.TopXEnabled);
  cbTopXType->setEnabled(FForm.TopXTypeEnabled);
  cbSeedGroups->setVisible(FForm.SeedGroupsVisible);
  cbSeedGroups->setChecked(FForm.SeedGroupsChecked);
  lblQLL->setVisible(FForm.QLLVisible);
  edQLL->setVisible(FForm.QLLVisible);
  FFilling = false;
}

// The check boxes and lists of the separation page into the form.
void TfrmAutoLoot::TakeControls() {
  FForm.OddCouplesChecked = cbOddCouples->isChecked();
  FForm.PartnersChecked = cbPartners->isChecked();
  FForm.SelectedTopX = cbTopX->currentIndex();
  FForm.SelectedTopXType = cbTopXType->currentIndex();
  FForm.SeedGroupsChecked = cbSeedGroups->isChecked();
}

void TfrmAutoLoot::SetPageHelp(std::function<void(int32_t)> showHelp) {
  FShowHelp = std::move(showHelp);
  ShowPage();
}

void TfrmAutoLoot::ShowPage() {
  ApplyPage(FForm.Page, FForm.PageInfo());
  const int32_t context = TAutoLootForm::HelpContext(FForm.Page);
  SetHelp(context != 0 ? FShowHelp : std::function<void(int32_t)>(), context);
  if (FForm.Page == 2)
    FillLinks();
  if (FForm.Page == 3)
    ShowSeparation();
  FillLotteryList(lvLottery, FForm.LotteryRows);
}

void TfrmAutoLoot::FormBack() {
  RunGuarded(FUI, [this] { FForm.Back(); });
}

bool TfrmAutoLoot::FormNext() {
  if (FForm.Page == 3)
    TakeControls();
  bool close = false;
  RunGuarded(FUI, [this, &close] { close = FForm.Next(); });
  return close;
}

void TfrmAutoLoot::RunTestCounter() {
  // The member of player 1 of the stage's first entry.
  const TStage* stage = FForm.Stage;
  const TStageEntry* first = stage && !stage->StageEntries().IsEmpty() ? stage->StageEntries().First() : nullptr;
  const QString member =
      first && first->Entry() && first->Entry()->Player1() ? first->Entry()->Player1()->MemberID : QString();
  std::vector<int32_t> counts;
  RunGuarded(FUI, [this, &counts, &member] { counts = FForm.CountLines(10000, member); });
  lblTest->setText(TAutoLootForm::CountText(counts));
  ShowPage();
}

void TfrmAutoLoot::keyPressEvent(QKeyEvent* event) {
  const auto all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if (event->modifiers() == all && event->key() == Qt::Key_S) {
    RunGuarded(FUI, [this] {
      SaveDrawLogFile(FUI, LoadStr(str::drawwizard::LogTitle), QStringLiteral("Drawlog.txt"),
                      DrawMakerLogLines(FForm.Maker(), false));
    });
    return;
  }
  if (event->modifiers() == all && event->key() == Qt::Key_F5) {
    btnTest->setVisible(true);
    lblTest->setVisible(true);
    return;
  }
  TfrmWizardBase::keyPressEvent(event);
}
