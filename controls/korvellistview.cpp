#include "controls/korvellistview.h"

#include "controls/celltypes.h"
#include "controls/imagelist.h"
#include "foundation/exceptions.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <numeric>

namespace {
const QColor kSortColumnColor = ColorFromBGR(0xF7F7F7);
constexpr int32_t kPlainHeaderHeight = 13;  // above it the header loses its themed look

// A device line: every point from the start up to, not including, the end.
void DeviceLine(QImage& image, QPoint from, QPoint to, const QColor& color) {
  const int dx = std::abs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
  const int dy = -std::abs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
  int error = dx + dy;
  QPoint p = from;
  while (p != to) {
    if (image.rect().contains(p))
      image.setPixelColor(p, color);
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      p.rx() += sx;
    }
    if (e2 <= dx) {
      error += dx;
      p.ry() += sy;
    }
  }
}

// Every property set, so that painting it on the header does not take the header's size.
QFont Resolved(QFont font) {
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

void Pixel(QImage& image, QPoint p, const QColor& color) {
  if (image.rect().contains(p))
    image.setPixelColor(p, color);
}
}  // namespace

// ---- the model behind the view ------------------------------------------------------------------

class TKorvelListModel : public QAbstractTableModel {
 public:
  explicit TKorvelListModel(TKorvelListview* list) : QAbstractTableModel(list), FList(list) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FList->ItemCount(); }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : std::max<int>(1, int(FList->Columns().size()));
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid())
      return {};
    const int row = index.row(), column = index.column();
    switch (role) {
      case Qt::DisplayRole: {
        const TListItem& item = FList->Item(row);
        if (column == 0)
          return item.Caption;
        return column - 1 < item.SubItems.size() ? item.SubItems[column - 1] : QString();
      }
      case Qt::CheckStateRole:
        if (column == 0 && FList->Checkboxes)
          return FList->Item(row).Checked ? Qt::Checked : Qt::Unchecked;
        return {};
      case Qt::DecorationRole:
        if (column == 0 && FList->SmallImages) {
          QImage image = FList->SmallImages->Image(FList->Item(row).ImageIndex);
          if (!image.isNull())
            return QPixmap::fromImage(image);
        }
        return {};
      case Qt::BackgroundRole:
        return FList->CellDrawState(row, column).Brush;
      case Qt::ForegroundRole:
        return FList->CellDrawState(row, column).FontColor;
      case Qt::FontRole: {
        if (!FList->CellDrawState(row, column).Bold)
          return {};
        QFont font = FList->font();
        font.setBold(true);
        return font;
      }
      case Qt::TextAlignmentRole:
        if (column < int(FList->Columns().size()))
          return int(FList->Columns()[size_t(column)].Alignment | Qt::AlignVCenter);
        return {};
      default:
        return {};
    }
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::CheckStateRole || index.column() != 0)
      return false;
    FList->SetChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 && FList->Checkboxes)
      result |= Qt::ItemIsUserCheckable;
    return result;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section >= int(FList->Columns().size()))
      return {};
    if (role == Qt::DisplayRole)
      return FList->Columns()[size_t(section)].Caption;
    if (role == Qt::TextAlignmentRole)
      return int(FList->Columns()[size_t(section)].Alignment | Qt::AlignVCenter);
    return {};
  }

  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void Appended(int row) {
    beginInsertRows({}, row, row);
    endInsertRows();
  }
  void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount({}) - 1)); }

 private:
  TKorvelListview* FList;
};

// ---- header ----------------------------------------------------------------------------------------

TKorvelListviewHeader::TKorvelListviewHeader(TKorvelListview* list)
    : QHeaderView(Qt::Horizontal, list), FList(list) {
  setSectionsClickable(true);
  setSectionsMovable(true);
  setHighlightSections(false);
}

// A caption wider than its column ends in an ellipsis rather than losing its start or end
// (the style would only clip it).
void TKorvelListviewHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
  int room = sectionSize(logicalIndex) - 2 * margin;
  // The style's own sort arrow takes half the header's height and a margin on each side.
  if (option->sortIndicator != QStyleOptionHeader::None)
    room -= height() / 2 + 2 * margin;
  room = std::max(room, 0);
  option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, room);
}

void TKorvelListviewHeader::mousePressEvent(QMouseEvent* event) {
  FPressed = true;
  QHeaderView::mousePressEvent(event);
}

void TKorvelListviewHeader::mouseReleaseEvent(QMouseEvent* event) {
  QHeaderView::mouseReleaseEvent(event);
  FPressed = false;
}

void TKorvelListviewHeader::SetThemed(bool value) {
  FThemed = value;
  viewport()->update();
}

void TKorvelListviewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid())
    return;
  if (FList->HeaderOwnerDraw()) {
    // Items at or beyond the columns paint nothing.
    if (logicalIndex >= int(FList->Columns().size()))
      return;
    painter->save();
    painter->fillRect(rect, clBtnFace);
    painter->setPen(clBtnShadow);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    QStyle::State state = QStyle::State_Enabled;
    FList->DrawHeaderItem(*painter, rect, logicalIndex, state);
    painter->restore();
    return;
  }
  // The themed look is the style's, its own sort arrow included, over the whole section: a
  // section cut short for a picture beside it reads as a column of its own.
  if (FThemed) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  // The plain look: the list's arrow at the right, once the list has shown it (a sort or a
  // column dragged wider), so a list that is never sorted carries no stray arrow.
  const bool sorted = isSortIndicatorShown() && logicalIndex == FList->SortColumn && !FList->UpBmp().isNull();
  const QImage& arrow = FList->SortAscending ? FList->UpBmp() : FList->DownBmp();
  QRect styled = rect;
  if (sorted)
    styled.setRight(rect.right() - arrow.width() - 4);
  painter->save();
  painter->fillRect(rect, clBtnFace);
  painter->setPen(clBtnShadow);
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->setFont(font());
  painter->setPen(Qt::black);
  const QVariant alignment = model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole);
  const QRect box = styled.adjusted(4, 0, -4, 0);
  const QString caption = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
  painter->drawText(box, alignment.isValid() ? alignment.toInt() : Qt::AlignVCenter,
                    painter->fontMetrics().elidedText(caption, Qt::ElideRight, box.width()));
  painter->restore();
  if (sorted)
    painter->drawImage(
        QPoint(rect.right() - arrow.width() - 2, rect.top() + (rect.height() - arrow.height()) / 2), arrow);
}

// ---- list ---------------------------------------------------------------------------------------------

TKorvelListview::TKorvelListview(QWidget* parent) : QTreeView(parent) {
  FModel = new TKorvelListModel(this);
  FHeader = new TKorvelListviewHeader(this);
  setHeader(FHeader);
  setModel(FModel);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The list sorts on its own column clicks; Qt's sorting would also make the header
  // unclickable.
  setSortingEnabled(false);
  FHeader->setSectionsClickable(true);
  FHeaderFont = Resolved(font());
  CreateSortBitmaps();

  connect(FHeader, &QHeaderView::sectionClicked, this, [this](int section) {
    if (!FWMNotifyBusy)
      ForceHeaderReOrganize = false;
    ColumnClick(section);
  });
  connect(FHeader, &QHeaderView::sectionHandleDoubleClicked, this, [this](int) { HeaderNotification(true); });
  connect(FHeader, &QHeaderView::sectionResized, this, [this](int, int, int) {
    HeaderNotification(false);
    // A width dragged by the user, not one the form sets.
    if (FHeader->Pressed())
      ShowSortArrow();
  });
  connect(FHeader, &QHeaderView::sectionMoved, this, [this](int, int, int) {
    if (FWMNotifyBusy)
      return;
    HeaderReorganizeNeeded = true;
    ShowSortArrow();
  });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (!current.isValid())
              return;
            if (OnSelectItem)
              OnSelectItem(this, current.row());
            if (OnChange)
              OnChange(this, current.row());
          });
}

TKorvelListview::~TKorvelListview() = default;

// Sized once from the font the list has when it is made, so later font changes leave them.
void TKorvelListview::CreateSortBitmaps() {
  const int height = QFontMetrics(font()).height();
  FUpBmp = SortBitmap(height, true);
  FDownBmp = SortBitmap(height, false);
}

QImage TKorvelListview::SortBitmap(int textHeight, bool up) {
  int s = textHeight - 6;
  if (s < 1)
    return {};
  if (textHeight % 2 != 0)
    s = textHeight - 5;
  const int m = s / 2;
  QImage bitmap(s, s, QImage::Format_RGB32);
  bitmap.fill(clBtnFace);
  if (up) {
    DeviceLine(bitmap, {0, s - 1}, {m - 1, 0}, clBtnShadow);
    DeviceLine(bitmap, {m, 0}, {s - 1, s - 1}, clBtnHighlight);
    DeviceLine(bitmap, {s - 1, s - 1}, {-1, s - 1}, clBtnHighlight);
    Pixel(bitmap, {m, 0}, clBtnFace);
  } else {
    DeviceLine(bitmap, {m, s - 2}, {s - 1, 0}, clBtnHighlight);
    Pixel(bitmap, {s - 1, 0}, clBtnHighlight);
    DeviceLine(bitmap, {s - 2, 0}, {0, 0}, clBtnShadow);
    DeviceLine(bitmap, {0, 0}, {m - 1, s - 2}, clBtnShadow);
    Pixel(bitmap, {m - 1, s - 2}, clBtnShadow);
  }
  return bitmap;
}

void TKorvelListview::SetColumns(const std::vector<TListColumn>& columns) {
  FColumns = columns;
  FModel->Reset();
  for (size_t i = 0; i < FColumns.size(); ++i)
    setColumnWidth(int(i), FColumns[i].Width);
}

int32_t TKorvelListview::ItemCount() const {
  return FOwnerData ? FOwnerCount : int32_t(FItems.size());
}

TListItem& TKorvelListview::Item(int32_t index) {
  if (index < 0 || index >= ItemCount())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  if (!FOwnerData)
    return FItems[size_t(index)];
  FDataItem = TListItem{};
  if (OnData)
    OnData(this, index, FDataItem);
  return FDataItem;
}

int32_t TKorvelListview::AddItem(const TListItem& item) {
  FItems.push_back(item);
  const int32_t row = int32_t(FItems.size()) - 1;
  if (!FOwnerData && FUpdateCount == 0)
    FModel->Appended(row);
  return row;
}

void TKorvelListview::ClearItems() {
  FItems.clear();
  if (FUpdateCount == 0)
    FModel->Reset();
}

void TKorvelListview::SetOwnerData(bool value) {
  FOwnerData = value;
  FModel->Reset();
}

void TKorvelListview::SetItemCount(int32_t count) {
  FOwnerCount = std::max(count, 0);
  if (FUpdateCount == 0)
    FModel->Reset();
}

int32_t TKorvelListview::Selected() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  int32_t first = -1;
  for (const QModelIndex& index : rows)
    if (first < 0 || index.row() < first)
      first = index.row();
  return first;
}

void TKorvelListview::SetSelected(int32_t index) {
  selectionModel()->clearSelection();
  if (index < 0 || index >= ItemCount())
    return;
  const QModelIndex at = FModel->index(index, 0);
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TKorvelListview::SetChecked(int32_t index, bool checked) {
  TListItem& item = Item(index);
  const bool old = item.Checked;
  item.Checked = checked;
  FModel->RowChanged(index);
  if (!FOwnerData || old != checked)
    ItemCheckChanged(index, old);
}

// The new check state first, then the list's change.
void TKorvelListview::ItemCheckChanged(int32_t row, bool oldChecked) {
  const bool checked = FOwnerData ? !oldChecked : Item(row).Checked;
  if (checked != oldChecked && OnCheckItem)
    OnCheckItem(this, row, checked);
  if (OnChange)
    OnChange(this, row);
}

// ---- sorting -----------------------------------------------------------------------------------------

void TKorvelListview::ColumnClick(int32_t column) {
  if (column == SortColumn) {
    SortAscending = !SortAscending;
  } else {
    SortColumn = column;
    SortAscending = true;
  }
  if (FOwnerData) {
    if (OnSort)
      OnSort(this);
    FModel->Reset();
  } else {
    AlphaSort();
  }
  ShowSortArrow();
  if (OnColumnClick)
    OnColumnClick(this, column);
}

// By the form's OnCompare, else by caption; the selection moves with its items.
void TKorvelListview::AlphaSort() {
  if (FOwnerData)
    return;
  std::vector<size_t> order(FItems.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    if (OnCompare)
      return OnCompare(this, FItems[a], FItems[b]) < 0;
    return QString::localeAwareCompare(FItems[a].Caption, FItems[b].Caption) < 0;
  });
  std::vector<bool> wasSelected(FItems.size(), false);
  for (const QModelIndex& index : selectionModel()->selectedRows())
    wasSelected[size_t(index.row())] = true;
  std::vector<TListItem> sorted;
  sorted.reserve(FItems.size());
  for (size_t i : order)
    sorted.push_back(std::move(FItems[i]));
  FItems = std::move(sorted);
  FModel->Reset();
  for (size_t i = 0; i < order.size(); ++i)
    if (wasSelected[order[i]])
      selectionModel()->select(FModel->index(int(i), 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TKorvelListview::ShowSortArrow() {
  FHeader->setSortIndicatorShown(true);
  FHeader->setSortIndicator(SortColumn, SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  FHeader->viewport()->update();
}

// ---- header ------------------------------------------------------------------------------------------

void TKorvelListview::SetHeaderFont(const QFont& font) {
  FHeaderFont = Resolved(font);
}

void TKorvelListview::SetHeaderOwnerDraw(bool value) {
  FHeaderOwnerDraw = value;
  HeaderReorganizeNeeded = true;
}

void TKorvelListview::SetHeaderHeight(int32_t value) {
  FHeaderHeight = value;
  HeaderReorganizeNeeded = true;
}

void TKorvelListview::ReorganizeHeader() {
  SetHeaderFontHeight(FHeaderOwnerDraw ? FHeaderHeight : kPlainHeaderHeight);
}

// A height above the plain one switches the themed look off for good; the header sizes
// itself to a font whose character cell is `height` pixels.
void TKorvelListview::SetHeaderFontHeight(int32_t height) {
  if (height > kPlainHeaderHeight)
    FHeader->SetThemed(false);
  QFont font = FHeaderFont;
  int pixels = std::max(height, 1);
  font.setPixelSize(pixels);
  while (pixels > 1 && QFontMetrics(font).height() > height)
    font.setPixelSize(--pixels);
  FHeaderHeightFont = font;
  FHeader->setFont(font);
  FHeader->updateGeometry();
  updateGeometries();
  viewport()->update();
}

void TKorvelListview::HeaderNotification(bool reorganize) {
  if (FWMNotifyBusy)
    return;
  if (reorganize || HeaderReorganizeNeeded) {
    FWMNotifyBusy = true;
    ReorganizeHeader();
    FWMNotifyBusy = false;
    if (!reorganize)
      HeaderReorganizeNeeded = ForceHeaderReOrganize;
  }
}

void TKorvelListview::DrawHeaderItem(QPainter& painter, const QRect& rect, int32_t column,
                                     QStyle::State state) {
  if (OnDrawHeaderItem) {
    QRect box = rect;
    OnDrawHeaderItem(this, painter, box, column, state);
  } else {
    DefaultDrawHeaderItem(painter, rect, column, state);
  }
}

// Captions in the header font, the sort arrow at the right (the down arrow for an ascending
// sort), several lines where a carriage return cuts the caption. The background is left.
void TKorvelListview::DefaultDrawHeaderItem(QPainter& painter, QRect rect, int32_t column,
                                            QStyle::State state) {
  QRect box = rect.adjusted(4, 0, -4, 0);
  if (state & QStyle::State_Sunken)
    box.translate(1, 1);
  painter.setFont(FHeaderFont);
  painter.setPen(Qt::black);
  const TListColumn& info = FColumns[size_t(column)];
  int flags = Qt::AlignVCenter;
  if (info.Alignment & Qt::AlignRight)
    flags |= Qt::AlignRight;
  else if (info.Alignment & Qt::AlignHCenter)
    flags |= Qt::AlignHCenter;
  else
    flags |= Qt::AlignLeft;
  const QImage& arrow = SortAscending ? FDownBmp : FUpBmp;
  if (column == SortColumn && !arrow.isNull() && 2 * arrow.width() < box.width()) {
    painter.drawImage(QPoint(box.right() + 1 - 2 * arrow.width() + arrow.width() / 2,
                             box.top() + (box.height() - arrow.height()) / 2),
                      arrow);
    box.setRight(box.right() - 2 * arrow.width());
  }
  const QFontMetrics metrics(FHeaderFont);
  if (FHeaderOwnerDraw && HeaderMultiLine) {
    int top = box.top();
    for (const QString& line : info.Caption.split(u'\r')) {
      const QString text = metrics.elidedText(line, Qt::ElideRight, box.width());
      const QRect lineBox(box.left(), top, box.width(), metrics.height());
      painter.drawText(lineBox, (flags & ~Qt::AlignVCenter) | Qt::AlignTop | Qt::TextSingleLine, text);
      top = lineBox.bottom() + 1;
    }
  } else {
    painter.drawText(box, flags | Qt::TextSingleLine,
                     metrics.elidedText(info.Caption, Qt::ElideRight, box.width()));
  }
}

// ---- updates and drawing ------------------------------------------------------------------------------

void TKorvelListview::BeginUpdate() {
  if (FUpdateCount == 0)
    setUpdatesEnabled(false);
  ++FUpdateCount;
}

// Unbalanced ends are ignored; the outermost one shows what changed and re-organises the
// header.
void TKorvelListview::EndUpdate() {
  if (FUpdateCount < 1)
    return;
  if (--FUpdateCount > 0)
    return;
  FModel->Reset();
  setUpdatesEnabled(true);
  ReorganizeHeader();
}

// The item's own custom draw comes first and its brush is then set by the sort column; a
// cell of another column gets the sort column's brush before its handler may change it.
TListDrawState TKorvelListview::CellDrawState(int32_t row, int32_t column) {
  TListDrawState state;
  if (OnCustomDrawItem)
    OnCustomDrawItem(this, row, 0, state);
  if (column == 0) {
    state.Brush = SortColumn == 0 ? kSortColumnColor : clWhite;
    return state;
  }
  state.Brush = column == SortColumn ? kSortColumnColor : clWhite;
  if (OnCustomDrawSubItem)
    OnCustomDrawSubItem(this, row, column, state);
  return state;
}

void TKorvelListview::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeView::mouseDoubleClickEvent(event);
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && OnDblClick)
    OnDblClick(this, at.row());
}

// An owner-drawn list paints each row through OnDrawItem.
void TKorvelListview::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (!OwnerDraw || !OnDrawItem) {
    QTreeView::drawRow(painter, option, index);
    return;
  }
  auto* self = const_cast<TKorvelListview*>(this);
  OnDrawItem(self, *painter, index.row(), option.rect, selectionModel()->isRowSelected(index.row(), {}));
}
