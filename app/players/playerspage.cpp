#include "app/players/playerspage.h"

#include "controls/imagelist.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The sort column's shade on rows that are not selected.
const QColor SortColumnShade(247, 247, 247);
}  // namespace

TPlayersPage::TPlayersPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* find = new QHBoxLayout;
  find->addWidget(new QLabel(QStringLiteral("Find:"), this));
  FSearch = new QLineEdit(this);
  FSearch->setObjectName(QStringLiteral("edtPlayerSearch"));
  find->addWidget(FSearch, 1);
  layout->addLayout(find);
  FList = new TKorvelListview(this);
  FList->setObjectName(QStringLiteral("lvPlayer"));
  FList->SetOwnerData(true);
  FList->OwnerDraw = true;
  FList->SmallImages = &listpictures::Images();
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setSelectionBehavior(QAbstractItemView::SelectRows);
  FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(FList, 1);
  FList->OnSort = [this](TKorvelListview*) { LoadPlayers(); };
  FList->OnDrawItem = [this](TKorvelListview*, QPainter& painter, int32_t row, const QRect& rect,
                             bool selected) { DrawRow(painter, row, rect, selected); };
  FList->OnDblClick = [this](TKorvelListview*, int32_t row) {
    DoubleClick(row, FList->columnAt(FLastClick.x()));
  };
  connect(FSearch, &QLineEdit::textChanged, this, [this] { SearchChanged(); });
  FSearch->installEventFilter(this);
  FList->installEventFilter(this);
  FList->viewport()->installEventFilter(this);
}

void TPlayersPage::SetTournament(TTournament* tournament) {
  // The columns follow the tournament's set-up: built again for the next one.
  if (tournament != FTournament)
    FColumns.clear();
  FTournament = tournament;
  if (!tournament)
    Clear();
}

void TPlayersPage::InitPlayerColumns() {
  const int32_t organization = FTournament ? FTournament->Organization() : 0;
  FColumns = FTournament ? ::InitPlayerColumns(Edition(), organization, TPlayerListSwitches::Of(*FTournament))
                         : ::InitPlayerColumns(Edition(), organization, TPlayerListSwitches{});
  FUseValidation = OrganizationProfile().UsePlayerValidation;
  std::vector<TListColumn> columns;
  for (const TPlayerListColumn& column : FColumns)
    columns.push_back(
        {column.Caption, ShownColumnWidth(column), column.RightAligned ? Qt::AlignRight : Qt::AlignLeft});
  FList->SetColumns(columns);
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (FColumns[i].Fixed)
      FList->header()->setSectionResizeMode(int(i), QHeaderView::Fixed);
  // The list opens sorted by name.
  for (size_t i = 0; i < FColumns.size(); ++i)
    if (FColumns[i].Tag == 2)
      FList->SortColumn = int32_t(i);
  FList->ShowSortArrow();
}

// The widths are those of a small font: a column grows to show its caption, and the date of
// birth column a whole date, in the list's own font. Cells keep 4 pixels on each side.
int32_t TPlayersPage::ShownColumnWidth(const TPlayerListColumn& column) const {
  int32_t width = column.Width;
  if (!column.Caption.isEmpty()) {
    QStyleOptionHeader option;
    option.initFrom(FList->header());
    const int margin =
        FList->header()->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, FList->header());
    width = std::max(
        width, int32_t(FList->header()->fontMetrics().horizontalAdvance(column.Caption) + 2 * margin + 2));
  }
  if (column.Tag == 12)
    for (int month = 1; month <= 12; ++month) {
      const QString date = FormatDisplayDate(EncodeDate(2000, month, 28));
      width = std::max(width, int32_t(FList->fontMetrics().horizontalAdvance(date)) + 8 + 2);
    }
  return width;
}

int32_t TPlayersPage::ColumnTag(int32_t column) const {
  return column >= 0 && size_t(column) < FColumns.size() ? FColumns[size_t(column)].Tag : 0;
}

TPlayer* TPlayersPage::PlayerAt(int32_t row) const {
  if (!FTournament || row < 0 || row >= FTournament->PlayersList().Count())
    return nullptr;
  return FTournament->PlayersList()[row];
}

void TPlayersPage::LoadPlayers() {
  if (!FTournament)
    return;
  if (FColumns.empty())
    InitPlayerColumns();
  TPlayer* remembered = SelectedPlayer();
  TPlayerList& players = FTournament->PlayersList();
  players.SortAscending = FList->SortAscending;
  SortPlayersByTag(players, ColumnTag(FList->SortColumn));
  FList->SetItemCount(players.Count());
  FList->viewport()->update();
  if (remembered)
    SelectPlayerRow(remembered);
  if (CountChanged)
    CountChanged();
}

void TPlayersPage::Clear() {
  FList->SetItemCount(0);
}

TPlayer* TPlayersPage::SelectedPlayer() const {
  const QModelIndex current = FList->currentIndex();
  if (current.isValid() && FList->selectionModel()->isRowSelected(current.row(), {}))
    return PlayerAt(current.row());
  const std::vector<TPlayer*> players = SelectedPlayers();
  return players.empty() ? nullptr : players.front();
}

std::vector<TPlayer*> TPlayersPage::SelectedPlayers() const {
  std::vector<int> rows;
  for (const QModelIndex& index : FList->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  std::vector<TPlayer*> players;
  for (int row : rows)
    if (TPlayer* player = PlayerAt(row))
      players.push_back(player);
  return players;
}

void TPlayersPage::ShowRow(int32_t row) {
  FList->SetSelected(row);
  if (row < 0)
    return;
  FList->scrollTo(FList->model()->index(row, 0));
  FList->setFocus();
}

bool TPlayersPage::SelectPlayerRow(const TPlayer* player) {
  const int32_t row = FTournament ? FTournament->PlayersList().IndexOf(player) : -1;
  if (row < 0 || row >= FList->ItemCount())
    return false;
  ShowRow(row);
  return true;
}

void TPlayersPage::SetPlayerCount(int32_t count) {
  FList->SetItemCount(count);
  FList->viewport()->update();
}

void TPlayersPage::SelectFocusedRow() {
  const QModelIndex current = FList->currentIndex();
  if (current.isValid())
    FList->SetSelected(current.row());
}

void TPlayersPage::FocusSearch() {
  FSearch->setFocus();
  FSearch->selectAll();
}

std::vector<std::pair<QString, TMatch*>> TPlayersPage::PlayerDrawViews(TPlayer* player) const {
  return DrawViews ? DrawViews(player) : std::vector<std::pair<QString, TMatch*>>{};
}

void TPlayersPage::ShowMatchInDraw(TMatch* match) {
  if (MatchInDraw)
    MatchInDraw(match);
}

void TPlayersPage::ShowPlayerInEntryList(TEntry* entry, TStageEntry* stageEntry) {
  if (EntryInList)
    EntryInList(entry, stageEntry);
}

TPlayer* TPlayersPage::StepPlayer(int32_t delta) {
  const QModelIndex current = FList->currentIndex();
  if (!current.isValid() || !FList->selectionModel()->isRowSelected(current.row(), {}))
    return nullptr;
  const int32_t row = current.row() + delta;
  if (row < 0 || row >= FList->ItemCount())
    return nullptr;
  ShowRow(row);
  return PlayerAt(row);
}

void TPlayersPage::DoubleClick(int32_t row, int32_t column) {
  TPlayer* player = PlayerAt(row);
  if (!player)
    return;
  if (ColumnTag(column) == 103) {
    if (ShowPlayerFlags)
      ShowPlayerFlags(player);
    FList->viewport()->update();
  } else if (PlayerProperties) {
    PlayerProperties(player);
  }
}

void TPlayersPage::DrawRow(QPainter& painter, int32_t row, const QRect& rect, bool selected) {
  const TPlayer* player = PlayerAt(row);
  const QPalette& palette = FList->palette();
  const QColor background = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
  const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
  painter.fillRect(rect, background);
  if (!player)
    return;
  const TImageList& images = listpictures::Images();
  for (size_t c = 0; c < FColumns.size(); ++c) {
    const int x = FList->header()->sectionViewportPosition(int(c));
    QRect cell(x, rect.top(), FList->header()->sectionSize(int(c)), rect.height());
    if (!selected && int32_t(c) == FList->SortColumn)
      painter.fillRect(cell, SortColumnShade);
    const TPlayerCell content = PlayerCell(*player, FColumns[c].Tag, FUseValidation);
    painter.setPen(text);
    if (content.Fill) {
      painter.fillRect(cell, *content.Fill);
      if (content.BlackText || FColumns[c].Tag == 14)
        painter.setPen(Qt::black);
    }
    // Flag pictures are not in the small images; the country's code says enough.
    if (content.Image >= 0 && !content.FlagImage) {
      const QImage image = images.Image(content.Image);
      if (!image.isNull())
        painter.drawImage(QRect(cell.left() + 2, cell.top(), images.Width, images.Height), image);
      cell.setLeft(cell.left() + images.Width);
    }
    if (!content.Text.isEmpty()) {
      const QRect inner = cell.adjusted(4, 0, -4, 0);
      const QString shown = painter.fontMetrics().elidedText(content.Text, Qt::ElideRight, inner.width());
      const Qt::Alignment align = FColumns[c].RightAligned ? Qt::AlignRight : Qt::AlignLeft;
      painter.drawText(inner, int(align | Qt::AlignTop | Qt::TextSingleLine), shown);
    }
  }
}

void TPlayersPage::SearchChanged() {
  if (!FTournament)
    return;
  const int32_t row = FindPlayerRow(FTournament->PlayersList(), FSearch->text());
  if (row < 0)
    return;
  ShowRow(row);
  FSearch->setFocus();
}

bool TPlayersPage::SearchKey(int key) {
  const QModelIndex current = FList->currentIndex();
  if (!current.isValid() || !FList->selectionModel()->isRowSelected(current.row(), {}))
    return false;
  const int32_t row = current.row();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Execute)
        Execute(QStringLiteral("PlayerProperties"));
      return true;
    case Qt::Key_Up:
      FList->SetSelected(std::max(row - 1, 0));
      FList->scrollTo(FList->currentIndex());
      return true;
    case Qt::Key_Down:
      FList->SetSelected(std::min(row + 1, FList->ItemCount() - 1));
      FList->scrollTo(FList->currentIndex());
      return true;
    default:
      return false;
  }
}

bool TPlayersPage::ListKey(int key, Qt::KeyboardModifiers modifiers) {
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Execute) {
    Execute(QStringLiteral("PlayerProperties"));
    return true;
  }
  if (key == Qt::Key_Period && Execute) {
    Execute(QStringLiteral("PlayerDelete"));
    return true;
  }
  if (key == Qt::Key_A && (modifiers & Qt::ControlModifier)) {
    FList->selectAll();
    return true;
  }
  return false;
}

bool TPlayersPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FSearch && event->type() == QEvent::KeyPress) {
    if (SearchKey(static_cast<QKeyEvent*>(event)->key()))
      return true;
  } else if (watched == FSearch && event->type() == QEvent::KeyRelease) {
    // After any other key the found row stays selected and in view.
    const QModelIndex current = FList->currentIndex();
    if (current.isValid() && FList->selectionModel()->isRowSelected(current.row(), {}))
      FList->scrollTo(current);
  } else if (watched == FList && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (ListKey(key->key(), key->modifiers()))
      return true;
  } else if (watched == FList->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      FLastClick = mouse->position().toPoint();
      TPlayer* player = PlayerAt(FList->indexAt(FLastClick).row());
      if (event->type() == QEvent::MouseButtonPress && player && PlayerMouseDown)
        PlayerMouseDown(player);
      if (event->type() == QEvent::MouseButtonPress && player && mouse->button() == Qt::RightButton &&
          Popup) {
        // The row under the cursor is the one the menu acts on.
        if (!FList->selectionModel()->isRowSelected(FList->indexAt(FLastClick).row(), {}))
          ShowRow(FList->indexAt(FLastClick).row());
        Popup(mouse->globalPosition().toPoint());
        return true;
      }
    } else if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const TPlayer* player = PlayerAt(FList->indexAt(help->pos()).row());
      const std::optional<QString> tip =
          player ? PlayerTip(*player, ColumnTag(FList->columnAt(help->pos().x()))) : std::nullopt;
      if (tip) {
        QToolTip::showText(help->globalPos(), *tip, FList->viewport());
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
