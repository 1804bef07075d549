#include "scheduling/gui/judodialogs.h"

#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* JudoList(QWidget* parent, const char* name, const QStringList& columns) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels(columns);
  return list;
}

// OK and Cancel at the bottom right; OK runs `ok`.
void JudoButtons(QDialog& dialog, QBoxLayout& layout, const std::function<void()>& ok) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* okButton = new QPushButton(QStringLiteral("OK"), &dialog);
  okButton->setObjectName(QStringLiteral("btnOK"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  QObject::connect(okButton, &QPushButton::clicked, &dialog, ok);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  row->addWidget(okButton);
  row->addWidget(cancel);
  layout.addLayout(row);
}

Qt::CheckState CheckOf(bool checked) {
  return checked ? Qt::Checked : Qt::Unchecked;
}

}  // namespace

// ---- block properties -----------------------------------------------------------------------

TfrmBlockProperties::TfrmBlockProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui) {
  setObjectName(QStringLiteral("frmBlockProperties"));
  setWindowTitle(QStringLiteral("Block Properties"));
  edtStart = new QLineEdit(this);
  edtStart->setObjectName(QStringLiteral("edtStart"));
  edtWeighStart = new QLineEdit(this);
  edtWeighStart->setObjectName(QStringLiteral("edtWeighStart"));
  edtWeighFinish = new QLineEdit(this);
  edtWeighFinish->setObjectName(QStringLiteral("edtWeighFinish"));
  cbDay = new QComboBox(this);
  cbDay->setObjectName(QStringLiteral("cbDay"));
  for (const TTournamentDay* day : FForm.Days)
    cbDay->addItem(FormatDayDate(day->Date));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Start:"), edtStart);
  form->addRow(new QLabel(QStringLiteral("Weigh-in"), this));
  form->addRow(QStringLiteral("Start:"), edtWeighStart);
  form->addRow(QStringLiteral("End:"), edtWeighFinish);
  form->addRow(QStringLiteral("Day:"), cbDay);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  auto* apply = new QPushButton(QStringLiteral("Apply"), this);
  apply->setObjectName(QStringLiteral("btnApply"));
  connect(apply, &QPushButton::clicked, this, [this] { ApplyBlock(); });
  layout->addWidget(apply, 0, Qt::AlignRight);
  JudoButtons(*this, *layout, [this] {
    if (ApplyBlock())
      accept();
  });
}

void TfrmBlockProperties::SetBlock(TEventScheduleBlock* block) {
  FForm.SetBlock(block);
  edtStart->setText(FForm.Start);
  edtWeighStart->setText(FForm.WeighStart);
  edtWeighFinish->setText(FForm.WeighFinish);
  cbDay->setCurrentIndex(FForm.DayIndex);
}

bool TfrmBlockProperties::ApplyBlock() {
  FForm.Start = edtStart->text();
  FForm.WeighStart = edtWeighStart->text();
  FForm.WeighFinish = edtWeighFinish->text();
  FForm.DayIndex = cbDay->currentIndex();
  if (FForm.Apply())
    return true;
  QLineEdit* edits[] = {edtStart, edtWeighStart, edtWeighFinish};
  if (FForm.FailedField >= 0)
    edits[FForm.FailedField]->setFocus();
  return false;
}

int EditJudoBlock(TTournament& tournament, IUserInterface& ui, TEventScheduleBlock* block, QWidget* parent) {
  TfrmBlockProperties dialog(tournament, ui, parent);
  dialog.SetBlock(block);
  return dialog.exec();
}

// ---- event schedule properties --------------------------------------------------------------

TfrmEventScheduleProperties::TfrmEventScheduleProperties(TTournament& tournament, IUserInterface& ui,
                                                         QWidget* parent)
    : QDialog(parent), FTournament(tournament), FUI(ui) {
  setObjectName(QStringLiteral("frmEventScheduleProperties"));
  setWindowTitle(QStringLiteral("Event Schedule Properties"));
  lblName = new QLabel(this);
  lblName->setObjectName(QStringLiteral("lblName"));
  lvBlock = JudoList(this, "lvBlock", {QStringLiteral("Start"), QStringLiteral("End")});
  auto* add = new QPushButton(QStringLiteral("Add"), this);
  auto* remove = new QPushButton(QStringLiteral("Delete"), this);
  auto* edit = new QPushButton(QStringLiteral("Edit"), this);
  const auto editBlock = [this] {
    TEventScheduleBlock* block = SelectedBlock();
    if (!block || EditJudoBlock(FTournament, FUI, block, this) != QDialog::Accepted)
      return;
    ListBlocks();
    for (int i = 0; i < lvBlock->topLevelItemCount(); ++i)
      if (lvBlock->topLevelItem(i)->data(0, Qt::UserRole).value<void*>() == block) {
        lvBlock->setCurrentItem(lvBlock->topLevelItem(i));
        lvBlock->scrollToItem(lvBlock->topLevelItem(i));
      }
  };
  connect(add, &QPushButton::clicked, this, [this] {
    if (!FSchedule)
      return;
    TEventScheduleBlock* block = FTournament.EventScheduleBlocks().Add();
    block->SetEventSchedule(FSchedule);
    block->Save();
    // The block stays also when its dialog is cancelled.
    EditJudoBlock(FTournament, FUI, block, this);
    ListBlocks();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (TEventScheduleBlock* block = SelectedBlock()) {
      block->Delete();
      ListBlocks();
    }
  });
  connect(edit, &QPushButton::clicked, this, editBlock);
  connect(lvBlock, &QTreeWidget::itemDoubleClicked, this, editBlock);
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(remove);
  side->addWidget(edit);
  side->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(lvBlock, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblName);
  layout->addLayout(body, 1);
  JudoButtons(*this, *layout, [this] { accept(); });
}

void TfrmEventScheduleProperties::SetEventSchedule(TEventSchedule* schedule) {
  FSchedule = schedule;
  lblName->setText(schedule && schedule->TournamentDay ? schedule->TournamentDay->AsString() : QString());
  ListBlocks();
}

void TfrmEventScheduleProperties::ListBlocks() {
  lvBlock->clear();
  if (!FSchedule)
    return;
  for (TEventScheduleBlock* block : FSchedule->Blocks()) {
    auto* item = new QTreeWidgetItem(lvBlock, {FormatShortTime(block->StartTime), QString()});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(block));
  }
}

TEventScheduleBlock* TfrmEventScheduleProperties::SelectedBlock() const {
  const QTreeWidgetItem* item = lvBlock->currentItem();
  return item ? static_cast<TEventScheduleBlock*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// ---- select events --------------------------------------------------------------------------

TfrmSelectJudoEvents::TfrmSelectJudoEvents(TTournament& tournament, TSettings* settings, QWidget* parent)
    : QDialog(parent), FForm(tournament, settings) {
  setObjectName(QStringLiteral("frmSelectJudoEvents"));
  setWindowTitle(QStringLiteral("Select Event"));
  lvEvent = JudoList(this, "lvEvent",
                     {QStringLiteral("Event"), QStringLiteral("Entries"), QStringLiteral("Approved"),
                      QStringLiteral("Time")});
  lvEvent->header()->setSectionsClickable(true);
  lvEvent->header()->setSortIndicatorShown(true);
  lvBlock = JudoList(this, "lvBlock", {QStringLiteral("Block")});
  for (const TSelectJudoEventsForm::TBlockRow& row : FForm.Blocks) {
    auto* item = new QTreeWidgetItem(lvBlock, {row.Caption});
    item->setCheckState(0, Qt::Unchecked);
  }
  cbMakeDrawType = new QComboBox(this);
  cbMakeDrawType->setObjectName(QStringLiteral("cbMakeDrawType"));
  cbMakeDrawType->addItem(LoadStr(str::judodialogs::Normal), jmdNormal);
  cbMakeDrawType->addItem(LoadStr(str::judodialogs::SeparateDistrict), jmdSeparateDistrict);
  cbMakeDrawType->addItem(LoadStr(str::judodialogs::GroupByWeight), jmdGroupByWeight);
  cbMakeDrawType->setCurrentIndex(std::max(0, cbMakeDrawType->findData(FForm.Type)));
  lblGroupSize = new QLabel(QStringLiteral("Max:"), this);
  udGroupSize = new QSpinBox(this);
  udGroupSize->setObjectName(QStringLiteral("udGroupSize"));
  udGroupSize->setRange(3, 5);
  udGroupSize->setValue(FForm.GroupSize);
  chkPrintDraws = new QCheckBox(QStringLiteral("Print Draws"), this);
  chkPrintDraws->setObjectName(QStringLiteral("chkPrintDraws"));
  chkPrintDraws->setChecked(FForm.PrintDraws);
  const auto typeChanged = [this] {
    FForm.Type = cbMakeDrawType->currentData().toInt();
    lblGroupSize->setVisible(FForm.GroupSizeVisible());
    udGroupSize->setVisible(FForm.GroupSizeVisible());
  };
  connect(cbMakeDrawType, &QComboBox::currentIndexChanged, this, typeChanged);
  typeChanged();
  connect(lvBlock, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (FFilling)
      return;
    TakeChecks();
    FForm.SetBlockChecked(lvBlock->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    FillEvents();
  });
  connect(lvEvent->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    TakeChecks();
    FDescending = column == FSortColumn ? !FDescending : false;
    FSortColumn = column;
    FForm.SortBy(column, FDescending);
    FillEvents();
  });
  connect(lvEvent, &QTreeWidget::itemDoubleClicked, this, [this] { OkClick(); });
  auto* all = new QPushButton(QStringLiteral("All"), this);
  auto* none = new QPushButton(QStringLiteral("None"), this);
  connect(all, &QPushButton::clicked, this, [this] {
    FForm.CheckAll(true);
    FillEvents();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    FForm.CheckAll(false);
    FillEvents();
  });
  auto* lists = new QHBoxLayout;
  lists->addWidget(lvEvent, 3);
  lists->addWidget(lvBlock, 1);
  auto* options = new QHBoxLayout;
  options->addWidget(all);
  options->addWidget(none);
  options->addStretch(1);
  options->addWidget(cbMakeDrawType);
  options->addWidget(lblGroupSize);
  options->addWidget(udGroupSize);
  options->addWidget(chkPrintDraws);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(options);
  JudoButtons(*this, *layout, [this] { OkClick(); });
  FillEvents();
  resize(720, 480);
}

void TfrmSelectJudoEvents::FillEvents() {
  FFilling = true;
  lvEvent->clear();
  for (const TSelectJudoEventsForm::TEventRow& row : FForm.Events) {
    auto* item = new QTreeWidgetItem(lvEvent, {row.Caption, row.Entries, row.Approved, row.Time});
    item->setCheckState(0, CheckOf(row.Checked));
  }
  FFilling = false;
}

void TfrmSelectJudoEvents::TakeChecks() {
  for (int i = 0; i < lvEvent->topLevelItemCount() && i < int(FForm.Events.size()); ++i)
    FForm.Events[size_t(i)].Checked = lvEvent->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void TfrmSelectJudoEvents::SetEvent(const TEvent* event) {
  TakeChecks();
  const int32_t row = FForm.SetEvent(event);
  FillEvents();
  if (row >= 0)
    lvEvent->scrollToItem(lvEvent->topLevelItem(row));
}

void TfrmSelectJudoEvents::OkClick() {
  TakeChecks();
  FForm.Type = cbMakeDrawType->currentIndex() >= 0 ? cbMakeDrawType->currentData().toInt() : jmdNormal;
  FForm.GroupSize = udGroupSize->value();
  FForm.PrintDraws = chkPrintDraws->isChecked();
  if (FForm.Ok())
    accept();
}

bool TfrmSelectJudoEvents::Choose(const std::vector<TEvent*>& events, std::vector<TEvent*>& checked,
                                  int32_t& type) {
  for (const TEvent* event : events)
    SetEvent(event);
  if ((RunDialog ? RunDialog(*this) : exec()) != QDialog::Accepted)
    return false;
  checked = FForm.CheckedEvents();
  type = FForm.Type;
  return true;
}

// ---- generate schedule ----------------------------------------------------------------------

TfrmGenerateScheduleJudo::TfrmGenerateScheduleJudo(TTournament& tournament, TSettings* settings, QWidget* parent)
    : QDialog(parent), FForm(tournament, settings) {
  setObjectName(QStringLiteral("frmGenerateScheduleJudo"));
  setWindowTitle(QStringLiteral("Generate Schedule"));
  lvBlocks = JudoList(this, "lvBlocks",
                      {QStringLiteral("Block"), QStringLiteral("Day"), QStringLiteral("Duration"),
                       QStringLiteral("Start"), QStringLiteral("End")});
  udMaxDuration = new QSpinBox(this);
  udMaxDuration->setObjectName(QStringLiteral("udMaxDuration"));
  udMaxDuration->setRange(15, 1200);
  udMaxDuration->setSingleStep(5);
  udMaxDuration->setValue(FForm.MaxDuration);
  auto* row = new QFormLayout;
  row->addRow(QStringLiteral("Max duration per event per mat:"), udMaxDuration);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvBlocks, 1);
  layout->addLayout(row);
  JudoButtons(*this, *layout, [this] { OkClick(); });
  resize(560, 360);
}

void TfrmGenerateScheduleJudo::SetEventSchedule(TEventSchedule* schedule) {
  FForm.SetEventSchedule(schedule);
  lvBlocks->clear();
  for (const TGenerateScheduleJudoForm::TRow& r : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvBlocks, {r.Caption, r.Day, r.Duration, r.Start, r.End});
    item->setCheckState(0, CheckOf(r.Checked));
  }
}

void TfrmGenerateScheduleJudo::OkClick() {
  for (int i = 0; i < lvBlocks->topLevelItemCount(); ++i)
    FForm.Rows[size_t(i)].Checked = lvBlocks->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.MaxDuration = udMaxDuration->value();
  FForm.Ok();
  accept();
}

// ---- category location ----------------------------------------------------------------------

TfrmLeagueLocation::TfrmLeagueLocation(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui) {
  setObjectName(QStringLiteral("frmLeagueLocation"));
  setWindowTitle(QStringLiteral("Category Location"));
  lvLeague = JudoList(this, "lvLeague", {QStringLiteral("Category"), QStringLiteral("Location")});
  for (size_t i = 0; i < FForm.Leagues.size(); ++i)
    new QTreeWidgetItem(lvLeague, {FForm.Leagues[i]->Name, FForm.LocationText(int32_t(i))});
  lvLocation = JudoList(this, "lvLocation", {QStringLiteral("Location")});
  for (const TLocation* location : FForm.LocationList)
    new QTreeWidgetItem(lvLocation, {location->Name});
  if (lvLocation->topLevelItemCount() > 0)
    lvLocation->setCurrentItem(lvLocation->topLevelItem(0));
  auto* assign = new QPushButton(QStringLiteral("<<"), this);
  assign->setObjectName(QStringLiteral("btnAssign"));
  auto* clear = new QPushButton(QStringLiteral("Clear"), this);
  clear->setObjectName(QStringLiteral("btnClear"));
  const auto leagueRow = [this] {
    return lvLeague->currentItem() ? lvLeague->indexOfTopLevelItem(lvLeague->currentItem()) : -1;
  };
  connect(assign, &QPushButton::clicked, this, [this, leagueRow] {
    const int row = leagueRow();
    const int location = lvLocation->currentItem() ? lvLocation->indexOfTopLevelItem(lvLocation->currentItem()) : -1;
    if (FForm.Assign(row, location))
      lvLeague->topLevelItem(row)->setText(1, FForm.LocationText(row));
  });
  connect(clear, &QPushButton::clicked, this, [this, leagueRow] {
    const int row = leagueRow();
    FForm.Clear(row);
    if (row >= 0)
      lvLeague->topLevelItem(row)->setText(1, QString());
  });
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(assign);
  middle->addWidget(clear);
  middle->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(lvLeague, 2);
  body->addLayout(middle);
  body->addWidget(lvLocation, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  JudoButtons(*this, *layout, [this] {
    FForm.Ok();
    accept();
  });
  resize(560, 360);
}
