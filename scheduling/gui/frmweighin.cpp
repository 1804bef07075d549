#include "scheduling/gui/frmweighin.h"

#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/vocabulary/formatting.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A Windows colour value (red in the low byte) as a colour.
QColor WindowsColor(uint32_t value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

const char* const kWeighInColumns[] = {"",      "Player",     "Entry Weight", "Weight 1",  "Weight 2",
                                       "Event", "Auto Event", "Club",         "Starttime"};

}  // namespace

// ---- players model --------------------------------------------------------------------------

int TWeighInModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(FForm.FilteredPlayerList().size());
}

int TWeighInModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(std::size(kWeighInColumns));
}

QVariant TWeighInModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < int(std::size(kWeighInColumns)))
    return QString::fromLatin1(kWeighInColumns[section]);
  return {};
}

QVariant TWeighInModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  // Rows are read as they are painted: the list may hold thousands of players.
  const TWeighInForm::TPlayerRow row = FForm.Row(index.row());
  if (role == Qt::CheckStateRole && index.column() == 0)
    return row.Checked ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    switch (index.column()) {
      case 1: return row.Player;
      case 2: return row.EntryWeight;
      case 3: return row.Weight1;
      case 4: return row.Weight2;
      case 5: return row.Event;
      case 6: return row.AutoEvent;
      case 7: return row.Club;
      case 8: return row.Starttime;
      default: return {};
    }
  }
  if (role == Qt::BackgroundRole) {
    const bool misfit = (index.column() == 3 && row.Weight1Misfit) || (index.column() == 4 && row.Weight2Misfit) ||
                        (index.column() == 5 && row.EventMisfit) || (index.column() == 6 && row.AutoEventMisfit);
    if (misfit)
      return WindowsColor(WeighInMisfitColor);
  }
  return {};
}

Qt::ItemFlags TWeighInModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 0)
    flags |= Qt::ItemIsUserCheckable;
  if (index.column() == TWeighInForm::colWeight1 || index.column() == TWeighInForm::colWeight2)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool TWeighInModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid())
    return false;
  if (role == Qt::CheckStateRole && index.column() == 0) {
    const bool checked = value.toInt() == Qt::Checked;
    if (TPlayer* player = FForm.RowPlayer(index.row()); player && player->WeightChecked != checked)
      FForm.ToggleApproval(index.row());
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
  }
  if (role == Qt::EditRole) {
    if (!FForm.CommitWeight(FForm.RowPlayer(index.row()), index.column(), value.toString()))
      return false;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
  }
  return false;
}

void TWeighInModel::Reset() {
  beginResetModel();
  endResetModel();
}

void TWeightDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  QStyledItemDelegate::setModelData(editor, model, index);
  auto* view = qobject_cast<QAbstractItemView*>(parent());
  // A text that is no number: the message was shown, the editor opens again on that cell.
  if (view && model->data(index, Qt::EditRole).toString() != editor->property("text").toString() &&
      !editor->property("text").toString().trimmed().isEmpty()) {
    const QString text = editor->property("text").toString();
    bool numeric = false;
    text.trimmed().toDouble(&numeric);
    if (!numeric)
      QTimer::singleShot(0, view, [view, index] { view->edit(index); });
  }
}

// ---- overview -------------------------------------------------------------------------------

void TWeightUsage::SetTournament(const TTournament* tournament) {
  beginResetModel();
  FData.SetTournament(tournament);
  endResetModel();
}

void TWeightUsage::SetWeightUsageType(TWeightUsageType type) {
  beginResetModel();
  FType = type;
  endResetModel();
}

int TWeightUsage::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FData.RowCount();
}

int TWeightUsage::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FData.ColCount();
}

QVariant TWeightUsage::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  if (role == Qt::DisplayRole)
    return FData.CellText(index.column(), index.row(), FType);
  if (role == Qt::BackgroundRole)
    return WindowsColor(FData.CellColor(index.column(), index.row(), FType));
  if (role == Qt::TextAlignmentRole && index.row() > 0 && index.column() > 0)
    return int(Qt::AlignCenter);
  return {};
}

// ---- frame ----------------------------------------------------------------------------------

TFrame_WeighIn::TFrame_WeighIn(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QWidget(parent), FTournament(tournament), FUI(ui), FForm(tournament, ui) {
  setObjectName(QStringLiteral("Frame_WeighIn"));
  edtSearchName = new QLineEdit(this);
  edtSearchName->setObjectName(QStringLiteral("edtSearchName"));
  edtSearchName->setPlaceholderText(QStringLiteral("Search"));
  cbClubFilter = new QComboBox(this);
  cbClubFilter->setObjectName(QStringLiteral("cbClubFilter"));
  chkNotapproved = new QCheckBox(QStringLiteral("Not approved"), this);
  chkNotapproved->setObjectName(QStringLiteral("chkNotapproved"));
  auto* top = new QHBoxLayout;
  top->addWidget(edtSearchName);
  top->addWidget(new QLabel(QStringLiteral("Club-filter:"), this));
  top->addWidget(cbClubFilter);
  top->addWidget(chkNotapproved);
  top->addStretch(1);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Players.
  auto* players = new QWidget;
  lvPlayer = new QTableView(players);
  lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
  FModel = new TWeighInModel(FForm, lvPlayer);
  lvPlayer->setModel(FModel);
  lvPlayer->setItemDelegate(new TWeightDelegate(lvPlayer));
  lvPlayer->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvPlayer->setSelectionMode(QAbstractItemView::SingleSelection);
  lvPlayer->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
  lvPlayer->verticalHeader()->hide();
  lvPlayer->verticalHeader()->setDefaultSectionSize(17);
  lvPlayer->setColumnWidth(0, 22);
  lvPlayer->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* all = new QPushButton(QStringLiteral("All"), players);
  all->setObjectName(QStringLiteral("btnApproveAll"));
  auto* none = new QPushButton(QStringLiteral("None"), players);
  none->setObjectName(QStringLiteral("btnApproveNone"));
  auto* classify = new QPushButton(QStringLiteral("Classify"), players);
  classify->setObjectName(QStringLiteral("btnCorrectEvent"));
  auto* playerButtons = new QHBoxLayout;
  playerButtons->addWidget(all);
  playerButtons->addWidget(none);
  playerButtons->addStretch(1);
  playerButtons->addWidget(classify);
  auto* playersLayout = new QVBoxLayout(players);
  playersLayout->addWidget(lvPlayer, 1);
  playersLayout->addLayout(playerButtons);
  PageControl1->addTab(players, QStringLiteral("Players"));
  // Events.
  auto* events = new QWidget;
  lvEvent = new QListWidget(events);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  auto* eventsAll = new QPushButton(QStringLiteral("All"), events);
  auto* eventsNone = new QPushButton(QStringLiteral("None"), events);
  chkWeightMen = new QCheckBox(QStringLiteral("Men"), events);
  chkWeightWomen = new QCheckBox(QStringLiteral("Women"), events);
  auto* filter = new QVBoxLayout;
  filter->addWidget(new QLabel(QStringLiteral("Gender"), events));
  filter->addWidget(chkWeightMen);
  filter->addWidget(chkWeightWomen);
  filter->addWidget(new QLabel(QStringLiteral("Block"), events));
  FBlockBoxes = new QVBoxLayout;
  filter->addLayout(FBlockBoxes);
  filter->addStretch(1);
  auto* eventButtons = new QHBoxLayout;
  eventButtons->addWidget(eventsAll);
  eventButtons->addWidget(eventsNone);
  eventButtons->addStretch(1);
  auto* eventList = new QVBoxLayout;
  eventList->addWidget(lvEvent, 1);
  eventList->addLayout(eventButtons);
  auto* eventsLayout = new QHBoxLayout(events);
  eventsLayout->addLayout(eventList, 1);
  eventsLayout->addLayout(filter);
  PageControl1->addTab(events, QStringLiteral("Events"));
  // Overview.
  auto* overview = new QWidget;
  WeightUsage1 = new QTableView(overview);
  WeightUsage1->setObjectName(QStringLiteral("WeightUsage1"));
  FUsage = new TWeightUsage(WeightUsage1);
  WeightUsage1->setModel(FUsage);
  WeightUsage1->horizontalHeader()->hide();
  WeightUsage1->verticalHeader()->hide();
  WeightUsage1->verticalHeader()->setDefaultSectionSize(17);
  WeightUsage1->horizontalHeader()->setDefaultSectionSize(60);
  TabSet1 = new QTabBar(overview);
  TabSet1->setObjectName(QStringLiteral("TabSet1"));
  TabSet1->addTab(QStringLiteral("Approved"));
  TabSet1->addTab(QStringLiteral("Not approved"));
  TabSet1->addTab(QStringLiteral("Entered"));
  lvEntries = new QTreeWidget(overview);
  lvEntries->setObjectName(QStringLiteral("lvEntries"));
  lvEntries->setRootIsDecorated(false);
  lvEntries->setHeaderLabels(
      {QStringLiteral("Name"), QStringLiteral("EntryWeight"), QStringLiteral("DOB"), QStringLiteral("Club")});
  auto* overviewLayout = new QVBoxLayout(overview);
  overviewLayout->addWidget(WeightUsage1, 2);
  overviewLayout->addWidget(TabSet1);
  overviewLayout->addWidget(lvEntries, 1);
  PageControl1->addTab(overview, QStringLiteral("Overview"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(PageControl1, 1);

  connect(edtSearchName, &QLineEdit::textChanged, this, [this](const QString& text) {
    FForm.ApplySearch(text);
    FModel->Reset();
  });
  connect(cbClubFilter, &QComboBox::currentIndexChanged, this, [this] {
    if (!FFilling)
      RefreshPlayers();
  });
  connect(chkNotapproved, &QCheckBox::toggled, this, [this] { RefreshPlayers(); });
  connect(all, &QPushButton::clicked, this, [this] {
    FForm.SetAllApproved(true);
    FModel->Reset();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    FForm.SetAllApproved(false);
    FModel->Reset();
  });
  connect(classify, &QPushButton::clicked, this, [this] {
    FForm.ClassifyAll();
    FModel->Reset();
  });
  connect(lvPlayer, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (popupWeighIn)
      popupWeighIn->popup(lvPlayer->viewport()->mapToGlobal(at));
  });
  connect(lvPlayer, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() != TWeighInForm::colWeight1 && index.column() != TWeighInForm::colWeight2 && OnEditPlayer)
      if (TPlayer* player = SelectedPlayer())
        OnEditPlayer(player);
  });
  connect(eventsAll, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < lvEvent->count(); ++i)
      lvEvent->item(i)->setCheckState(Qt::Checked);
  });
  connect(eventsNone, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < lvEvent->count(); ++i)
      lvEvent->item(i)->setCheckState(Qt::Unchecked);
  });
  connect(chkWeightMen, &QCheckBox::toggled, this, [this] { ApplyEventFilter(); });
  connect(chkWeightWomen, &QCheckBox::toggled, this, [this] { ApplyEventFilter(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 0)
      RefreshPlayers();
    else if (page == 1)
      CreateBlockFilters();
    else
      FUsage->SetTournament(&FTournament);
  });
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int tab) {
    FUsage->SetWeightUsageType(TWeightUsageType(std::clamp(tab, 0, 2)));
    ShowEntries();
  });
  connect(WeightUsage1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowEntries(); });
}

TFrame_WeighIn::~TFrame_WeighIn() = default;

void TFrame_WeighIn::InitFrame() {
  FillClubFilter();
  FillEventFilter();
  RefreshPlayers();
}

void TFrame_WeighIn::FillClubFilter() {
  FFilling = true;
  cbClubFilter->clear();
  cbClubFilter->addItem(LoadStr(str::weighin::AllClubs));
  for (TClub* club : FForm.FilterClubs())
    cbClubFilter->addItem(club->Name, QVariant::fromValue<void*>(club));
  cbClubFilter->setCurrentIndex(0);
  FFilling = false;
}

void TFrame_WeighIn::FillEventFilter() {
  FForm.FillEventFilter();
  lvEvent->clear();
  for (const TWeighInForm::TEventFilterRow& row : FForm.EventRows) {
    auto* item = new QListWidgetItem(row.Caption, lvEvent);
    item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
  }
}

void TFrame_WeighIn::TakeEventChecks() {
  for (int i = 0; i < lvEvent->count() && i < int(FForm.EventRows.size()); ++i)
    FForm.EventRows[size_t(i)].Checked = lvEvent->item(i)->checkState() == Qt::Checked;
}

void TFrame_WeighIn::CreateBlockFilters() {
  for (QCheckBox* box : BlockCheckList)
    delete box;
  BlockCheckList.clear();
  FForm.CreateBlockFilters();
  for (const TWeighInForm::TBlockFilter& filter : FForm.BlockFilters) {
    auto* box = new QCheckBox(filter.Caption, this);
    box->setFixedWidth(160);
    connect(box, &QCheckBox::toggled, this, [this] { ApplyEventFilter(); });
    FBlockBoxes->addWidget(box);
    BlockCheckList.push_back(box);
  }
}

void TFrame_WeighIn::ApplyEventFilter() {
  TakeEventChecks();
  FForm.Men = chkWeightMen->isChecked();
  FForm.Women = chkWeightWomen->isChecked();
  for (size_t i = 0; i < BlockCheckList.size() && i < FForm.BlockFilters.size(); ++i)
    FForm.BlockFilters[i].Checked = BlockCheckList[i]->isChecked();
  FForm.ApplyEventFilter();
  for (int i = 0; i < lvEvent->count() && i < int(FForm.EventRows.size()); ++i)
    lvEvent->item(i)->setCheckState(FForm.EventRows[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
}

void TFrame_WeighIn::RefreshPlayers() {
  TakeEventChecks();
  FForm.ClubFilter = static_cast<TClub*>(cbClubFilter->currentData().value<void*>());
  FForm.NotApproved = chkNotapproved->isChecked();
  FForm.RefreshPlayers();
  FModel->Reset();
}

TPlayer* TFrame_WeighIn::SelectedPlayer() const {
  const QModelIndex current = lvPlayer->currentIndex();
  return current.isValid() ? FForm.RowPlayer(current.row()) : nullptr;
}

void TFrame_WeighIn::ClassifyPlayerSelection() {
  FForm.ClassifyPlayerSelection(SelectedPlayer());
  RefreshPlayers();
}

void TFrame_WeighIn::Repaint() {
  lvPlayer->viewport()->update();
}

void TFrame_WeighIn::ShowEntries() {
  lvEntries->clear();
  const QModelIndex current = WeightUsage1->currentIndex();
  const TEvent* event = current.isValid() ? FUsage->Data().EventAt(current.column(), current.row()) : nullptr;
  for (const TPlayer* player : TWeightUsageData::EntryPlayers(event, FUsage->WeightUsageType()))
    new QTreeWidgetItem(lvEntries, {player->LFName(),
                                    player->entryWeight != 0 ? FormatDecimal1(player->entryWeight) : QString(),
                                    player->GetStringValue(12), player->GetStringValue(15)});
}
