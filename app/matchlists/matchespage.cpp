#include "app/matchlists/matchespage.h"

#include "app/icons/smallimages.h"
#include "app/matchlists/matchlistmodel.h"
#include "app/roster/locationfilters.h"
#include "controls/listpictures.h"
#include "controls/korveldraw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QIcon HighlightSwatch(int32_t kind) {
  QPixmap pixmap(16, 16);
  pixmap.fill(TKorvelDraw::GetHighlightColor(kind, false));
  return QIcon(pixmap);
}
}  // namespace

TMatchesPage::TMatchesPage(TTournament& tournament, QWidget* parent)
    : QWidget(parent), FTournament(tournament) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* locationBar = new QHBoxLayout;
  FLocationBar = locationBar;
  locationBar->addWidget(new QLabel(QStringLiteral("Location:"), this));
  FLocation = new QComboBox(this);
  FLocation->setObjectName(QStringLiteral("cbMatchLocation"));
  locationBar->addWidget(FLocation);
  locationBar->addStretch(1);
  layout->addLayout(locationBar);
  connect(FLocation, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0)
      return;
    auto* location = static_cast<TLocation*>(FLocation->itemData(index).value<void*>());
    FTournament.SetLocationFilter(location);
    if (LocationChanged)
      LocationChanged(location);
    Refresh();
  });
  FSearchBar = new QWidget(this);
  FSearchBar->setObjectName(QStringLiteral("pnlSearchMatch"));
  auto* searchLayout = new QHBoxLayout(FSearchBar);
  FSearch = new QLineEdit(FSearchBar);
  FSearch->setObjectName(QStringLiteral("edtMatchSearch"));
  FSearch->setPlaceholderText(QStringLiteral("Search"));
  auto* previous = new QPushButton(QStringLiteral("Previous"), FSearchBar);
  previous->setObjectName(QStringLiteral("btnMatchSearchPrevious"));
  auto* next = new QPushButton(QStringLiteral("Next"), FSearchBar);
  next->setObjectName(QStringLiteral("btnMatchSearchNext"));
  searchLayout->addWidget(FSearch, 1);
  searchLayout->addWidget(previous);
  searchLayout->addWidget(next);
  FSearchBar->hide();
  layout->addWidget(FSearchBar);
  connect(FSearch, &QLineEdit::textChanged, this, [this] { FindInMatchList(0); });
  connect(previous, &QPushButton::clicked, this, [this] { FindInMatchList(-1); });
  connect(next, &QPushButton::clicked, this, [this] { FindInMatchList(1); });

  FDelegate = new TMatchListDelegate(tournament, FLook, this);
  FStack = new QStackedWidget(this);
  for (int32_t kind = 0; kind < 3; ++kind) {
    FModels[size_t(kind)] = new TMatchListModel(tournament, TMatchListKind(kind), this);
    auto* view = new QTableView(FStack);
    view->setObjectName(QStringLiteral("lvMatch%1").arg(kind + 1));
    view->setModel(FModels[size_t(kind)]);
    view->setItemDelegate(FDelegate);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setHighlightSections(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->installEventFilter(this);
    connect(view, &QTableView::doubleClicked, this, [this] { OpenSelected(); });
    connect(view, &QTableView::customContextMenuRequested, this,
            [this, view](const QPoint& position) { ShowMenu(view, position); });
    if (kind == mlScheduled) {
      view->setDragEnabled(true);
      view->setDragDropMode(QAbstractItemView::DragOnly);
    }
    FViews[size_t(kind)] = view;
    FStack->addWidget(view);
  }
  layout->addWidget(FStack, 1);
  FTabs = new QTabBar(this);
  FTabs->setObjectName(QStringLiteral("TabSetMatches"));
  FTabs->setShape(QTabBar::RoundedSouth);
  for (int32_t kind = 0; kind < 3; ++kind)
    FTabs->addTab(MatchTabCaption(TMatchListKind(kind), 0));
  layout->addWidget(FTabs);
  connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
    FStack->setCurrentIndex(index);
    if (TabChanged)
      TabChanged(FTabs->tabText(index));
  });
  // Break clocks, playing and presence colours follow the clock without a model change.
  FTimer = new QTimer(this);
  FTimer->setInterval(30000);
  connect(FTimer, &QTimer::timeout, this, [this] { RepaintScheduled(); });
  FTimer->start();
  SetSport(tournament.Sport());
}

void TMatchesPage::SetSport(int32_t sport) {
  for (int32_t kind = 0; kind < 3; ++kind) {
    TMatchListModel* model = FModels[size_t(kind)];
    model->SetColumns(MatchColumns(sport, TMatchListKind(kind)));
    QTableView* view = FViews[size_t(kind)];
    for (size_t column = 0; column < model->Columns().size(); ++column) {
      const TMatchColumn& c = model->Columns()[column];
      view->setColumnWidth(int(column), c.Width);
      if (c.Fixed)
        view->horizontalHeader()->setSectionResizeMode(int(column), QHeaderView::Fixed);
    }
  }
}

void TMatchesPage::AddToLocationBar(QWidget* widget) {
  widget->setParent(this);
  // Before the bar's closing stretch, so it stands right of the location box.
  FLocationBar->insertWidget(FLocationBar->count() - 1, widget);
}

void TMatchesPage::AddCourtStrip(QWidget* strip) {
  strip->setParent(this);
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, strip);
}

void TMatchesPage::SetSearchBarVisible(bool visible, bool focus) {
  FSearchBar->setVisible(visible);
  if (visible && focus)
    FSearch->setFocus();
}

void TMatchesPage::Refresh(int32_t kind) {
  for (int32_t k = 0; k < 3; ++k) {
    if (kind >= 0 && kind != k)
      continue;
    FModels[size_t(k)]->Refresh();
    FTabs->setTabText(k, MatchTabCaption(TMatchListKind(k), FModels[size_t(k)]->rowCount()));
  }
}

void TMatchesPage::RepaintScheduled() {
  FViews[0]->viewport()->update();
}

void TMatchesPage::Clear() {
  for (TMatchListModel* model : FModels)
    model->Refresh();
}

int32_t TMatchesPage::ActiveKind() const {
  return FTabs->currentIndex() < 0 ? 0 : FTabs->currentIndex();
}

TMatch* TMatchesPage::SelectedMatch() const {
  const int32_t kind = ActiveKind();
  const QModelIndex current = FViews[size_t(kind)]->currentIndex();
  return current.isValid() && FViews[size_t(kind)]->selectionModel()->isRowSelected(current.row(), {})
             ? FModels[size_t(kind)]->MatchAt(current.row())
             : nullptr;
}

void TMatchesPage::Select(int32_t kind, int row) {
  QTableView* view = FViews[size_t(kind)];
  const QModelIndex index = FModels[size_t(kind)]->index(row, 0);
  view->setCurrentIndex(index);
  view->selectRow(row);
  view->scrollTo(index);
}

bool TMatchesPage::ShowMatch(const TMatch* match) {
  for (int32_t kind = 0; kind < 3; ++kind) {
    const int row = FModels[size_t(kind)]->RowOf(match);
    if (row < 0)
      continue;
    FTabs->setCurrentIndex(kind);
    Select(kind, row);
    FViews[size_t(kind)]->setFocus();
    return true;
  }
  return false;
}

void TMatchesPage::FindInMatchList(int32_t direction) {
  FLook.SearchText = FSearch->text().trimmed();
  const int32_t kind = ActiveKind();
  QTableView* view = FViews[size_t(kind)];
  if (FModels[size_t(kind)]->rowCount() > 0) {
    const QModelIndex current = view->currentIndex();
    const int selected =
        current.isValid() && view->selectionModel()->isRowSelected(current.row(), {}) ? current.row() : -1;
    const int row = FindMatchRow(FilteredMatchList(FTournament, TMatchListKind(kind)), selected, direction,
                                 FLook.SearchText);
    if (row >= 0)
      Select(kind, row);
  }
  view->viewport()->update();
}

void TMatchesPage::OpenSelected() {
  const int32_t kind = ActiveKind();
  TMatch* match = SelectedMatch();
  if (!match)
    return;
  match->Properties();
  // The result may have moved the match within its list.
  Refresh();
  const int row = FModels[size_t(kind)]->RowOf(match);
  if (row >= 0)
    Select(kind, row);
}

void TMatchesPage::TriggerAction(const char* name) {
  if (QAction* action = ActionByName ? ActionByName(QString::fromLatin1(name)) : nullptr)
    if (action->isEnabled())
      action->trigger();
}

bool TMatchesPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QTableView*>(watched)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      OpenSelected();
      return true;
    }
    if (ctrl && key->key() == Qt::Key_Up) {
      TriggerAction("MatchMoveUp");
      return true;
    }
    if (ctrl && key->key() == Qt::Key_Down) {
      TriggerAction("MatchMoveDown");
      return true;
    }
    if (key->key() == Qt::Key_F6)
      TriggerAction("MatchShowInDraw");
    else if (key->key() == Qt::Key_F7)
      TriggerAction("MatchSchedule");
  }
  return QWidget::eventFilter(watched, event);
}

void TMatchesPage::SetLiveResultHeld(std::function<bool(const TMatch&)> held) {
  FDelegate->LiveResultHeld = std::move(held);
}

void TMatchesPage::ShowMenu(QTableView* view, const QPoint& position) {
  const int32_t kind = ActiveKind();
  const QModelIndex index = view->indexAt(position);
  TMatch* match = index.isValid() ? FModels[size_t(kind)]->MatchAt(index.row()) : nullptr;
  if (!match)
    return;
  // The row under the pointer becomes the selected one: check-in and highlight act on it.
  Select(kind, index.row());
  // Items made for this menu live with it and go when it is gone.
  QMenu menu(this);
  QMenu* checkIn = nullptr;
  QMenu* highlight = nullptr;
  for (const TMatchMenuItem& item : MatchMenuItems(FTournament, *match, TMatchListKind(kind))) {
    switch (item.Kind) {
      case TMatchMenuItemKind::CheckInMenu:
        checkIn = menu.addMenu(item.Name);
        break;
      case TMatchMenuItemKind::CheckInPlayer: {
        QAction* action = checkIn->addAction(item.Name);
        action->setCheckable(true);
        action->setChecked(item.Checked);
        const int32_t position = item.Value;
        connect(action, &QAction::triggered, this, [this, position] {
          if (TMatch* selected = SelectedMatch()) {
            ToggleCheckIn(FTournament, *selected, position);
            Refresh();
          }
        });
        break;
      }
      case TMatchMenuItemKind::Player: {
        QAction* action = menu.addAction(item.Name);
        if (item.HasNoteImage)
          action->setIcon(smallimages::Icon(smallimages::Memo));
        TPlayer* player = item.Player;
        connect(action, &QAction::triggered, this, [this, player] {
          if (PlayerProperties)
            PlayerProperties(player);
        });
        break;
      }
      case TMatchMenuItemKind::Action:
        if (item.BeginGroup)
          menu.addSeparator();
        if (QAction* action = ActionByName ? ActionByName(item.Name) : nullptr)
          menu.addAction(action);
        break;
      case TMatchMenuItemKind::HighlightMenu:
        highlight = menu.addMenu(item.Name);
        break;
      case TMatchMenuItemKind::HighlightKind: {
        QAction* action = highlight->addAction(QString());
        if (item.Value > 0)
          action->setIcon(HighlightSwatch(item.Value));
        action->setCheckable(true);
        action->setChecked(item.Checked);
        const int32_t value = item.Value;
        connect(action, &QAction::triggered, this, [this, value] {
          if (TMatch* selected = SelectedMatch()) {
            SetMatchHighlight(*selected, value);
            FViews[size_t(ActiveKind())]->viewport()->update();
          }
        });
        break;
      }
    }
  }
  menu.exec(view->viewport()->mapToGlobal(position));
}

std::vector<int32_t> TMatchesPage::ColumnWidths(int32_t kind) const {
  std::vector<int32_t> widths;
  if (kind < 0 || kind > 2)
    return widths;
  for (int column = 0; column < FModels[size_t(kind)]->columnCount(); ++column)
    widths.push_back(FViews[size_t(kind)]->columnWidth(column));
  return widths;
}

void TMatchesPage::SetColumnWidths(int32_t kind, const std::vector<int32_t>& widths) {
  if (kind < 0 || kind > 2)
    return;
  QTableView* view = FViews[size_t(kind)];
  for (size_t i = 0; i < widths.size() && int(i) < FModels[size_t(kind)]->columnCount(); ++i) {
    if (widths[i] < 0)
      view->resizeColumnToContents(int(i));
    else
      view->setColumnWidth(int(i), widths[i]);
  }
}

void TMatchesPage::FillLocationFilter(const std::vector<TLocationFilterItem>& items, int32_t index) {
  const QSignalBlocker block(FLocation);
  FLocation->clear();
  for (const TLocationFilterItem& item : items)
    FLocation->addItem(item.ImageIndex >= 0 ? listpictures::Icon(item.ImageIndex) : QIcon(), item.Caption,
                       QVariant::fromValue(static_cast<void*>(item.Location)));
  FLocation->setCurrentIndex(index);
}
