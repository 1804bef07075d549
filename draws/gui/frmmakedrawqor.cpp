#include "draws/gui/frmmakedrawqor.h"

#include "draws/drawmaker.h"
#include "draws/gui/lotterylist.h"
#include "foundation/commandguard.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/country.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel* QorLabel(QWidget* parent, const char* name, bool wrap = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(wrap);
  return label;
}

QString QorCountry(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}

}  // namespace

TfrmMakeDrawQOR::TfrmMakeDrawQOR(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                                 TSettings* settings, QWidget* parent)
    : TfrmWizardBase(QStringLiteral("frmMakeDrawQOR"), QStringLiteral("wizard\\eventwizard.bmp"), parent),
      FUI(ui),
      FForm(tournament, random, ui, settings) {
  setWindowTitle(LoadStr(str::drawwizard::Caption));

  auto* page0 = new QWidget(this);
  auto* layout0 = new QVBoxLayout(page0);
  lblIntro = QorLabel(page0, "lblIntro", true);
  lblNote = QorLabel(page0, "lblNote", true);
  layout0->addWidget(lblIntro);
  layout0->addWidget(lblNote);
  layout0->addStretch();
  AddPage(page0);

  auto* page1 = new QWidget(this);
  auto* layout1 = new QVBoxLayout(page1);
  lblExplanation = QorLabel(page1, "lblExplanation", true);
  lblExplanation->setText(LoadStr(str::makedrawqor::Explanation));
  layout1->addWidget(lblExplanation);
  auto* numbers = new QFormLayout;
  lblQLL = QorLabel(page1, "lblQLL");
  lblQLL->setText(QStringLiteral("Number of Q/LL:"));
  edQLL = new QSpinBox(page1);
  edQLL->setObjectName(QStringLiteral("edQLL"));
  numbers->addRow(lblQLL, edQLL);
  lblDrawSize = QorLabel(page1, "lblDrawSize");
  lblEntries = QorLabel(page1, "lblEntries");
  lblByes = QorLabel(page1, "lblByes");
  numbers->addRow(QStringLiteral("DrawSize:"), lblDrawSize);
  numbers->addRow(QStringLiteral("Entries:"), lblEntries);
  numbers->addRow(QStringLiteral("Byes:"), lblByes);
  layout1->addLayout(numbers);
  lblRules = QorLabel(page1, "lblRules", true);
  lblRules->setFrameShape(QFrame::StyledPanel);
  lblRules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout1->addWidget(lblRules, 1);
  AddPage(page1);

  auto* page2 = new QWidget(this);
  auto* layout2 = new QVBoxLayout(page2);
  lvEntries = new QTreeWidget(page2);
  lvEntries->setObjectName(QStringLiteral("lvEntries"));
  lvEntries->setRootIsDecorated(false);
  lvEntries->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Seed"), QStringLiteral("Nationality"),
                              FForm.PointsColumn ? QStringLiteral("Points") : QStringLiteral("Ranking")});
  const int widths[] = {20, 160, 60, 68, 70};
  for (int i = 0; i < 5; ++i)
    lvEntries->setColumnWidth(i, widths[i]);
  layout2->addWidget(lvEntries, 1);
  AddPage(page2);

  auto* page3 = new QWidget(this);
  auto* layout3 = new QVBoxLayout(page3);
  lvLottery = NewLotteryList(page3, {QStringLiteral("Line"), QStringLiteral("Seed"), QStringLiteral("Players"),
                                     QStringLiteral("Separation")},
                             {70, 80, 180, 95});
  layout3->addWidget(lvLottery, 1);
  auto* row3 = new QHBoxLayout;
  btnRemake = new QPushButton(QStringLiteral("Re-make Draw"), page3);
  btnRemake->setObjectName(QStringLiteral("btnRemake"));
  cbShowTopX = new QCheckBox(QStringLiteral("Show Top X"), page3);
  cbShowTopX->setObjectName(QStringLiteral("cbShowTopX"));
  row3->addWidget(btnRemake);
  row3->addWidget(cbShowTopX);
  row3->addStretch();
  layout3->addLayout(row3);
  AddPage(page3);

  auto* page4 = new QWidget(this);
  auto* layout4 = new QVBoxLayout(page4);
  lblStatus = QorLabel(page4, "lblStatus");
  lblStatus->setText(QStringLiteral("Status:"));
  pbSave = new QProgressBar(page4);
  pbSave->setObjectName(QStringLiteral("pbSave"));
  layout4->addWidget(lblStatus);
  layout4->addWidget(pbSave);
  layout4->addStretch();
  AddPage(page4);

  btnRemake->setVisible(FForm.RemakeVisible);
  cbShowTopX->setVisible(false);
  FForm.OnProgress = [this] {
    pbSave->setMaximum(std::max(FForm.ProgressMax, 1));
    pbSave->setValue(FForm.ProgressPosition);
  };
  connect(edQLL, &QSpinBox::valueChanged, this, [this](int value) {
    if (FFilling)
      return;
    FForm.SetQLLCount(value);
    ShowPage();
  });
  connect(lvEntries, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const int row = lvEntries->indexOfTopLevelItem(item);
    if (row < 0 || row >= int(FForm.SeedRows.size()))
      return;
    RunGuarded(FUI, [this, row] { FForm.EditSeed(FForm.SeedRows[size_t(row)]); });
    FillSeeds();
  });
  connect(btnRemake, &QPushButton::clicked, this, [this] {
    RunGuarded(FUI, [this] { FForm.Remake(); });
    ShowPage();
  });
  connect(cbShowTopX, &QCheckBox::toggled, this, [this](bool checked) {
    FForm.ShowTopX = checked;
    if (!FForm.LotteryRows.empty())
      FForm.ShowLottery();
    ShowPage();
  });
  ShowPage();
  resize(560, 480);
}

void TfrmMakeDrawQOR::SetStage(TStage* stage) {
  FForm.SetStage(stage);
  ShowPage();
}

void TfrmMakeDrawQOR::FillSeeds() {
  lvEntries->clear();
  int number = 0;
  for (const TStageEntry* stageEntry : FForm.SeedRows) {
    const TEntry* entry = stageEntry->Entry();
    auto* item = new QTreeWidgetItem(lvEntries);
    item->setText(0, QString::number(++number));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    QStringList names, countries, rankings;
    for (int32_t player = 1; player <= 2; ++player) {
      const TPlayer* p = player == 1 ? entry->Player1() : entry->Player2();
      if (!p)
        continue;
      names << p->FormatName();
      countries << QorCountry(p);
      rankings << FForm.RankingText(entry, player);
    }
    item->setText(1, names.join(QLatin1Char('\n')));
    item->setText(2, stageEntry->Seed());
    item->setText(3, countries.join(QLatin1Char('\n')));
    item->setText(4, rankings.join(QLatin1Char('\n')));
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TfrmMakeDrawQOR::ShowPage() {
  ApplyPage(FForm.Page, FForm.PageInfo());
  lblIntro->setText(FForm.IntroText);
  lblNote->setText(FForm.NoteText);
  lblNote->setVisible(!FForm.NoteText.isEmpty());
  lblRules->setText(FForm.RulesMemo);
  {
    const QSignalBlocker block(edQLL);
    FFilling = true;
    edQLL->setMaximum(std::max(FForm.QLLMax, 0));
    edQLL->setValue(FForm.QLLCount);
    FFilling = false;
  }
  for (QWidget* widget : {static_cast<QWidget*>(edQLL), static_cast<QWidget*>(lblQLL),
                          static_cast<QWidget*>(lblExplanation)}) {
    widget->setVisible(FForm.QLLVisible);
    widget->setEnabled(FForm.QLLVisible);
  }
  lblDrawSize->setText(QString::number(FForm.Capacity));
  lblEntries->setText(QString::number(FForm.NumEntries));
  lblByes->setText(QString::number(FForm.NumByes));
  if (FForm.Page == 2)
    FillSeeds();
  FillLotteryList(lvLottery, FForm.LotteryRows);
}

void TfrmMakeDrawQOR::FormBack() {
  RunGuarded(FUI, [this] { FForm.Back(); });
}

bool TfrmMakeDrawQOR::FormNext() {
  bool close = false;
  RunGuarded(FUI, [this, &close] { close = FForm.Next(); });
  return close;
}

void TfrmMakeDrawQOR::keyPressEvent(QKeyEvent* event) {
  const auto all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if (event->modifiers() == all && event->key() == Qt::Key_S) {
    RunGuarded(FUI, [this] {
      SaveDrawLogFile(FUI, LoadStr(str::drawwizard::LogTitle), QStringLiteral("Drawlog.txt"),
                      DrawMakerLogLines(FForm.Maker(), true));
    });
    return;
  }
  if (event->modifiers() == all && event->key() == Qt::Key_F5) {
    btnRemake->setVisible(true);
    cbShowTopX->setVisible(true);
    return;
  }
  TfrmWizardBase::keyPressEvent(event);
}
