#include "draws/gui/livedrawdialog.h"

#include "model/events/draw.h"
#include "model/events/stageentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QPointer<TfrmLiveDraw> TheLiveDraw;
}  // namespace

TfrmLiveDraw::TfrmLiveDraw(TTournament& tournament, IUserInterface& ui, ILiveDrawTV& tv, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), FForm(tournament, ui, tv) {
  using namespace str::livedraw;
  setWindowTitle(LoadStr(Caption));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  FStages = new QComboBox(this);
  FSearch = new QLineEdit(this);
  FSearch->setPlaceholderText(LoadStr(Search));
  layout->addWidget(FStages);
  layout->addWidget(FSearch);
  auto* lists = new QHBoxLayout;
  FEntries = new QTreeWidget(this);
  FEntries->setRootIsDecorated(false);
  FEntries->setHeaderLabels({QString(), LoadStr(SeedColumn), LoadStr(CountryColumn), LoadStr(NameColumn),
                             LoadStr(NameColumn), LoadStr(DrawColumn)});
  FEntries->header()->setStretchLastSection(false);
  FEntries->setColumnWidth(0, 20);
  FEntries->setColumnWidth(1, 36);
  FEntries->setColumnWidth(2, 44);
  FEntries->header()->setSectionResizeMode(3, QHeaderView::Stretch);
  FEntries->header()->setSectionResizeMode(4, QHeaderView::Stretch);
  FEntries->setColumnWidth(5, 80);
  FDraws = new QTreeWidget(this);
  FDraws->setRootIsDecorated(false);
  FDraws->setHeaderLabels({QString(), LoadStr(NameColumn)});
  FDraws->setColumnWidth(0, 20);
  lists->addWidget(FEntries, 3);
  lists->addWidget(FDraws, 1);
  layout->addLayout(lists, 1);
  auto* buttons = new QGridLayout;
  const TStringEntry* captions[] = {&Profile, &ShowDraws, &CopyInDraw, &Remove, &Update, &ShowDraw};
  int index = 0;
  for (const TStringEntry* caption : captions) {
    auto* button = new QPushButton(LoadStr(*caption), this);
    button->setObjectName(QString::fromLatin1(caption->Text));
    buttons->addWidget(button, index / 3, index % 3);
    ++index;
  }
  FAutoShowDraw = new QCheckBox(LoadStr(AutoShowDraw), this);
  FAutoShowDraw->setChecked(true);
  buttons->addWidget(FAutoShowDraw, 2, 0, 1, 3);
  layout->addLayout(buttons);

  FForm.Create();
  for (const TLiveDrawForm::TStageItem& item : FForm.StageItems)
    FStages->addItem(item.Caption);
  FillLists();

  connect(FStages, &QComboBox::currentIndexChanged, this, [this](int index) {
    FForm.SetStage(index);
    FillLists();
  });
  connect(FSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
    FForm.SetSearchText(text);
    FillLists();
    FSearch->setFocus();
  });
  connect(FEntries, &QTreeWidget::itemSelectionChanged, this, &TfrmLiveDraw::TakeSelections);
  connect(FDraws, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (FFilling)
      return;
    TakeSelections();
    FForm.SelectDraw(FForm.SelectedDraw);
  });
  connect(FAutoShowDraw, &QCheckBox::toggled, this, [this](bool checked) { FForm.AutoShowDraw = checked; });
  const auto run = [this](void (TLiveDrawForm::*action)()) {
    return [this, action] {
      TakeSelections();
      (FForm.*action)();
      FillLists();
    };
  };
  connect(Button(Profile), &QPushButton::clicked, this, run(&TLiveDrawForm::Profile));
  connect(Button(ShowDraws), &QPushButton::clicked, this, run(&TLiveDrawForm::ShowDraws));
  connect(Button(Remove), &QPushButton::clicked, this, run(&TLiveDrawForm::Remove));
  connect(Button(Update), &QPushButton::clicked, this, run(&TLiveDrawForm::Update));
  connect(Button(ShowDraw), &QPushButton::clicked, this, run(&TLiveDrawForm::ShowDraw));
  connect(Button(CopyInDraw), &QPushButton::clicked, this, [this] {
    TakeSelections();
    FForm.CopyInDraw();
    FSearch->clear();
    FillLists();
    FSearch->setFocus();
  });
  connect(FEntries, &QTreeWidget::itemDoubleClicked, this, run(&TLiveDrawForm::Profile));
  connect(FDraws, &QTreeWidget::itemDoubleClicked, this, run(&TLiveDrawForm::ShowDraw));
  resize(620, 440);
}

QPushButton* TfrmLiveDraw::Button(const TStringEntry& caption) const {
  return findChild<QPushButton*>(QString::fromLatin1(caption.Text));
}

void TfrmLiveDraw::TakeSelections() {
  if (FFilling)
    return;
  const QList<QTreeWidgetItem*> entries = FEntries->selectedItems();
  FForm.SelectedStageEntry =
      entries.isEmpty() ? nullptr
                        : static_cast<TStageEntry*>(entries.first()->data(0, Qt::UserRole).value<void*>());
  const QList<QTreeWidgetItem*> draws = FDraws->selectedItems();
  FForm.SelectedDraw =
      draws.isEmpty() ? nullptr : static_cast<TDraw*>(draws.first()->data(0, Qt::UserRole).value<void*>());
}

void TfrmLiveDraw::FillLists() {
  FFilling = true;
  FEntries->clear();
  for (const TLiveDrawForm::TEntryRow& row : FForm.EntryRows) {
    auto* item =
        new QTreeWidgetItem(FEntries, {QString(), row.Seed, row.Country, row.Name1, row.Name2, row.Draw});
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(row.StageEntry)));
    item->setSelected(row.StageEntry == FForm.SelectedStageEntry);
  }
  FDraws->clear();
  for (TDraw* draw : FForm.DrawRows) {
    auto* item = new QTreeWidgetItem(FDraws, {QString(), draw->Name});
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(draw)));
    item->setSelected(draw == FForm.SelectedDraw);
  }
  FFilling = false;
}

TfrmLiveDraw* ShowLiveDraw(TTournament& tournament, IUserInterface& ui, ILiveDrawTV& tv, QWidget* parent) {
  if (!TheLiveDraw) {
    TheLiveDraw = new TfrmLiveDraw(tournament, ui, tv, parent);
    TheLiveDraw->setAttribute(Qt::WA_DeleteOnClose);
  }
  TheLiveDraw->show();
  TheLiveDraw->raise();
  return TheLiveDraw;
}

TfrmLiveDraw* LiveDrawWindow() {
  return TheLiveDraw;
}
