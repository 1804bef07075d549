#include "draws/gui/frmmakealldraws.h"

#include "controls/korvellistview.h"
#include "controls/wizardtitle.h"
#include "draws/gui/frmmakedrawssettings.h"
#include "draws/stagedrawmaker.h"
#include "foundation/commandguard.h"
#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/events/seedingrule.h"
#include "model/events/stage.h"
#include "model/formats/drawformat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QPushButton* MakeAllButton(QWidget* parent, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

template <class T>
void FillNamedCombo(QComboBox* combo, const std::vector<T*>& items, int32_t selected) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const T* item : items)
    combo->addItem(item->Name);
  combo->setCurrentIndex(selected);
}

}  // namespace

TfrmMakeAllDraws::TfrmMakeAllDraws(TTournament& tournament, TDM& dm, IRandomSource& random,
                                   IUserInterface& ui, int32_t capacity, IDrawFormatEditor* formatEditor,
                                   TSettings* settings, const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament, dm, random, ui), FUI(ui), FCapacity(capacity) {
  using namespace str::makealldraws;
  setObjectName(QStringLiteral("frmMakeAllDraws"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(
      WizardTitleArea(this, QStringLiteral("wizard\\makedrawwizard.bmp"), lblPageTitle, lblPageSubtitle));
  lblPageTitle->setText(LoadStr(Title));
  lblPageSubtitle->setText(LoadStr(Subtitle));
  auto* grid = new QGridLayout;
  cbDrawFormat = new QComboBox(this);
  cbDrawFormat->setObjectName(QStringLiteral("cbDrawFormat"));
  cbSeeding = new QComboBox(this);
  cbSeeding->setObjectName(QStringLiteral("cbSeeding"));
  grid->addWidget(new QLabel(LoadStr(str::frmmakealldraws::DrawFormatLabel), this), 0, 0);
  grid->addWidget(cbDrawFormat, 0, 1);
  grid->addWidget(new QLabel(LoadStr(str::frmmakealldraws::SeedingLabel), this), 1, 0);
  grid->addWidget(cbSeeding, 1, 1);
  lblStages = new QLabel(this);
  lblStages->setObjectName(QStringLiteral("lblStages"));
  lblMatches = new QLabel(this);
  lblMatches->setObjectName(QStringLiteral("lblMatches"));
  lblCapacity = new QLabel(this);
  lblCapacity->setObjectName(QStringLiteral("lblCapacity"));
  grid->addWidget(new QLabel(LoadStr(str::frmmakealldraws::Stages), this), 0, 2);
  grid->addWidget(lblStages, 0, 3);
  grid->addWidget(new QLabel(LoadStr(str::frmmakealldraws::Matches), this), 1, 2);
  grid->addWidget(lblMatches, 1, 3);
  grid->addWidget(new QLabel(LoadStr(str::frmmakealldraws::Capacity), this), 2, 2);
  grid->addWidget(lblCapacity, 2, 3);
  layout->addLayout(grid);
  lvStage = new TKorvelListview(this);
  lvStage->setObjectName(QStringLiteral("lvStage"));
  lvStage->Checkboxes = true;
  lvStage->SmallImages = const_cast<TImageList*>(images);
  lvStage->SetColumns({{LoadStr(str::frmmakealldraws::Event), 100},
                       {LoadStr(str::frmmakealldraws::Stage), 80},
                       {LoadStr(str::frmmakealldraws::Entries), 60, Qt::AlignRight},
                       {LoadStr(str::frmmakealldraws::Drawtype), 140},
                       {LoadStr(str::frmmakealldraws::Seeds), 50, Qt::AlignRight},
                       {LoadStr(str::frmmakealldraws::Matches), 70, Qt::AlignRight}});
  layout->addWidget(lvStage, 1);
  auto* buttons = new QHBoxLayout;
  btnGenerate = MakeAllButton(this, LoadStr(GenerateDraws), "btnGenerate");
  btnSettings = MakeAllButton(this, LoadStr(str::frmmakealldraws::Settings), "btnSettings");
  btnAll = MakeAllButton(this, LoadStr(str::frmmakealldraws::All), "btnAll");
  btnNone = MakeAllButton(this, LoadStr(str::frmmakealldraws::None), "btnNone");
  btnDeleteDraws = MakeAllButton(this, LoadStr(DeleteDraws), "btnDeleteDraws");
  btnResetSeeds = MakeAllButton(this, LoadStr(str::frmmakealldraws::ResetSeeds), "btnResetSeeds");
  btnClose = MakeAllButton(this, LoadStr(str::frmmakealldraws::Close), "btnClose");
  for (QPushButton* button : {btnGenerate, btnSettings, btnAll, btnNone, btnDeleteDraws, btnResetSeeds})
    buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);

  FForm.OpenSettings = [this, &tournament, &ui, formatEditor, settings] {
    TfrmMakeDrawsSettings dialog(tournament, ui, formatEditor, settings, this);
    dialog.exec();
  };
  FillCombos();
  FillList();

  connect(cbDrawFormat, &QComboBox::currentIndexChanged, this,
          [this](int index) { Run([this, index] { FForm.SelectDrawFormat(index); }); });
  connect(cbSeeding, &QComboBox::currentIndexChanged, this,
          [this](int index) { Run([this, index] { FForm.SelectSeedingRule(index); }); });
  lvStage->OnCheckItem = [this](TKorvelListview*, int32_t row, bool checked) {
    if (!FFilling && row >= 0 && row < int32_t(FForm.Rows.size()))
      FForm.Rows[row].Checked = checked;
  };
  connect(btnGenerate, &QPushButton::clicked, this, [this] { Run([this] { FForm.Generate(FProgress); }); });
  connect(btnSettings, &QPushButton::clicked, this, [this] {
    Run([this] { FForm.Settings(); });
    FillCombos();
  });
  connect(btnAll, &QPushButton::clicked, this, [this] { Run([this] { FForm.CheckAll(); }); });
  connect(btnNone, &QPushButton::clicked, this, [this] { Run([this] { FForm.CheckNone(); }); });
  connect(btnDeleteDraws, &QPushButton::clicked, this,
          [this] { Run([this] { FForm.DeleteDraws(FProgress); }); });
  connect(btnResetSeeds, &QPushButton::clicked, this, [this] { Run([this] { FForm.ResetSeeds(); }); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 520);
}

TfrmMakeAllDraws::~TfrmMakeAllDraws() = default;

void TfrmMakeAllDraws::Run(const std::function<void()>& action) {
  if (FFilling)
    return;
  TakeTicks();
  RunGuarded(FUI, action);
  FillList();
}

void TfrmMakeAllDraws::TakeTicks() {
  for (int32_t i = 0; i < lvStage->ItemCount() && i < int32_t(FForm.Rows.size()); ++i)
    FForm.Rows[i].Checked = lvStage->Item(i).Checked;
}

void TfrmMakeAllDraws::FillCombos() {
  FillNamedCombo(cbDrawFormat, FForm.DrawFormats, FForm.SelectedDrawFormat);
  FillNamedCombo(cbSeeding, FForm.SeedingRules, FForm.SelectedSeedingRule);
}

void TfrmMakeAllDraws::FillList() {
  FFilling = true;
  lvStage->BeginUpdate();
  lvStage->ClearItems();
  for (const TMakeAllDrawsForm::TRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Event;
    item.SubItems << row.Stage << row.Entries << row.DrawType << row.Seeds << row.Matches;
    item.Checked = row.Checked;
    item.Data = row.Maker;
    item.ImageIndex = GetEventStatusImageIndex(row.Maker->Stage->Event()->Status());
    lvStage->AddItem(item);
  }
  lvStage->EndUpdate();
  FFilling = false;
  ShowFigures();
}

void TfrmMakeAllDraws::ShowFigures() {
  lblStages->setText(QString::number(FForm.NumStages));
  lblMatches->setText(QString::number(FForm.TotalMatches));
  lblCapacity->setText(QString::number(FCapacity));
}

void TfrmMakeAllDraws::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_S &&
      event->modifiers() == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
    RunGuarded(FUI, [this] { FForm.SaveLog(); });
    return;
  }
  QDialog::keyPressEvent(event);
}
