#include "draws/gui/frmautoseed.h"

#include "draws/gui/entryrows.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/people/entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int32_t SeedButtonNumbers[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512};

void FillSeedCombo(QComboBox* combo, const std::vector<TAutoSeed::TItem>& items) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const TAutoSeed::TItem& item : items)
    combo->addItem(item.Text, item.Value);
}

QSpinBox* SeedSpin(QWidget* parent, const char* name, int32_t low, int32_t high, int32_t value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// The text of a cell by its entry column: names with the partner-wanted line, the seed of
// the stage entry, the entry's own values on the first line, each player's values on his.
QString SeedCellText(const TStageEntry* se, int32_t id, int32_t line, int32_t row) {
  const TEntry* entry = se->Entry();
  const TPlayer* player = line == 0 ? entry->Player1() : entry->Player2();
  switch (id) {
    case 1:
      return line == 0 ? QString::number(row + 1) : QString();
    case 2:
      return {};
    case 4:
      if (line == 1 && !player && entry->PartnerWanted)
        return LoadStr(str::entry::PartnerWanted);
      return player ? entry->GetStringValue(id, player, se->Stage()) : QString();
    case 202:
      return line == 0 ? se->Seed() : QString();
    case 84:
    case 121:
    case 122:
    case 123:
      return line == 0 ? entry->GetStringValue(id, entry->Player1(), se->Stage()) : QString();
    default:
      return player ? entry->GetStringValue(id, player, se->Stage()) : QString();
  }
}

}  // namespace

TfrmAutoSeed::TfrmAutoSeed(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                           TSettings* settings, QWidget* parent)
    : QDialog(parent), FForm(tournament, random, settings), FBind(ui) {
  setObjectName(QStringLiteral("frmAutoSeed"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  cbStage = new QComboBox(this);
  cbStage->setObjectName(QStringLiteral("cbStage"));
  cbSeed = new QComboBox(this);
  cbSeed->setObjectName(QStringLiteral("cbSeed"));
  cbSeedType = new QComboBox(this);
  cbSeedType->setObjectName(QStringLiteral("cbSeedType"));
  chkBlanks = new QCheckBox(LoadStr(str::frmautoseed::DoNotSeedBlanks), this);
  chkBlanks->setObjectName(QStringLiteral("chkBlanks"));
  grid->addWidget(cbStage, 0, 0, 1, 2);
  grid->addWidget(new QLabel(LoadStr(str::frmautoseed::OrderLabel), this), 1, 0);
  grid->addWidget(cbSeed, 1, 1);
  grid->addWidget(new QLabel(LoadStr(str::frmautoseed::TypeLabel), this), 2, 0);
  grid->addWidget(cbSeedType, 2, 1);
  grid->addWidget(chkBlanks, 3, 0, 1, 2);
  auto* tops = new QHBoxLayout;
  for (int32_t n : SeedButtonNumbers) {
    auto* button = new QPushButton(QString::number(n), this);
    button->setObjectName(QStringLiteral("btnSeed%1").arg(n));
    button->setMaximumWidth(44);
    tops->addWidget(button);
    FBind.OnClick(button, [this, n] {
      FForm.SeedTopN(n);
      lvEntries->viewport()->update();
    });
  }
  grid->addLayout(tops, 4, 0, 1, 4);
  udNumSeedsRR = SeedSpin(this, "udNumSeedsRR", 0, 128, FForm.NumSeedsRR);
  udNumGroups = SeedSpin(this, "udNumGroups", 1, 128, FForm.NumGroups);
  btnSeed = new QPushButton(LoadStr(str::frmautoseed::Seed), this);
  btnSeed->setObjectName(QStringLiteral("btnSeed"));
  grid->addWidget(new QLabel(LoadStr(str::frmautoseed::SeedsLabel), this), 1, 2);
  grid->addWidget(udNumSeedsRR, 1, 3);
  grid->addWidget(new QLabel(LoadStr(str::frmautoseed::GroupsLabel), this), 2, 2);
  grid->addWidget(udNumGroups, 2, 3);
  grid->addWidget(btnSeed, 3, 3);
  layout->addLayout(grid);
  lblPage = new QLabel(this);
  lblPage->setObjectName(QStringLiteral("lblPage"));
  layout->addWidget(lblPage);

  lvEntries = NewEntryList(this, tournament, FForm.Columns, FRows);
  layout->addWidget(lvEntries, 1);
  btnClose = new QPushButton(LoadStr(str::frmautoseed::Close), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btnClose);
  layout->addLayout(bottom);

  FillSeedCombo(cbSeed, FForm.SeedItems);
  FillSeedCombo(cbSeedType, FForm.SeedTypeItems);

  lvEntries->OnDrawItem = [this](TKorvelListview* list, QPainter& canvas, int32_t row, const QRect& rect,
                                 bool selected) {
    // By the row's own stage entry: the list may have been sorted under the form.
    const auto* se = static_cast<const TStageEntry*>(list->Item(row).Data);
    if (!se)
      return;
    const bool doubles = FForm.Event() && FForm.Event()->IsDoubles();
    PaintEntryRow(canvas, *list, rect, selected, doubles ? 2 : 1, 17, [&](int32_t column, int32_t line) {
      return SeedCellText(se, FForm.Columns[column], line, row);
    });
  };
  lvEntries->OnColumnClick = [this](TKorvelListview*, int32_t column) {
    FBind.Run([this, column] {
      FForm.ColumnClick(column);
      FillList();
    });
  };
  lvEntries->OnDblClick = [this](TKorvelListview* list, int32_t row) {
    if (row < 0 || row >= list->ItemCount())
      return;
    static_cast<TStageEntry*>(list->Item(row).Data)->Entry()->Properties();
    lvEntries->viewport()->update();
  };
  connect(cbStage, &QComboBox::currentIndexChanged, this, [this](int index) {
    FBind.Run([this, index] {
      FForm.SelectStage(index);
      FillList();
    });
  });
  connect(cbSeed, &QComboBox::currentIndexChanged, this, [this](int index) {
    FBind.Run([this, index] {
      FForm.SelectSeed(index);
      FillList();
    });
  });
  connect(cbSeedType, &QComboBox::currentIndexChanged, this, [this](int index) {
    FBind.Run([this, index] {
      FForm.SelectSeedType(index);
      FillList();
    });
  });
  connect(chkBlanks, &QCheckBox::toggled, this,
          [this](bool checked) { FBind.Run([this, checked] { FForm.Blanks = checked; }); });
  connect(udNumSeedsRR, &QSpinBox::valueChanged, this,
          [this](int value) { FBind.Run([this, value] { FForm.NumSeedsRR = value; }); });
  connect(udNumGroups, &QSpinBox::valueChanged, this,
          [this](int value) { FBind.Run([this, value] { FForm.NumGroups = value; }); });
  FBind.OnClick(btnSeed, [this] {
    FForm.SeedRoundRobin();
    lvEntries->viewport()->update();
  });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  FBind.AddRefresh([this] { ShowState(); });
  FBind.Refresh();
  resize(760, 520);
}

TfrmAutoSeed::~TfrmAutoSeed() = default;

QPushButton* TfrmAutoSeed::TopButton(int32_t n) const {
  return findChild<QPushButton*>(QStringLiteral("btnSeed%1").arg(n));
}

void TfrmAutoSeed::SetEvent(TEvent* event) {
  FBind.Run([this, event] {
    FForm.SetEvent(event);
    FRows->SetHeight(event && event->IsDoubles() ? 33 : 16);
    const QSignalBlocker block(cbStage);
    cbStage->clear();
    for (TStage* stage : FForm.Stages)
      cbStage->addItem(stage->Name);
    FillList();
  });
}

void TfrmAutoSeed::SetStage(TStage* stage) {
  FBind.Run([this, stage] {
    FForm.SetStage(stage);
    FillList();
  });
}

void TfrmAutoSeed::FillList() {
  lvEntries->BeginUpdate();
  lvEntries->ClearItems();
  for (TStageEntry* se : FForm.Items) {
    TListItem item;
    item.Caption = se->Entry()->Caption(false);
    item.Data = se;
    lvEntries->AddItem(item);
  }
  lvEntries->SortColumn = FForm.SortColumn;
  lvEntries->SortAscending = FForm.Ascending;
  lvEntries->EndUpdate();
  lvEntries->ShowSortArrow();
  lvEntries->viewport()->update();
}

void TfrmAutoSeed::ShowState() {
  setWindowTitle(FForm.Caption);
  for (auto [combo, index] : {std::pair{cbStage, FForm.SelectedStage},
                              {cbSeed, FForm.SelectedSeed},
                              {cbSeedType, FForm.SelectedSeedType}}) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
  }
  const QSignalBlocker blanks(chkBlanks);
  chkBlanks->setText(FForm.BlanksCaption.isEmpty() ? chkBlanks->text() : FForm.BlanksCaption);
  chkBlanks->setChecked(FForm.Blanks);
  lblPage->setText(FForm.PageCaption);
}
