#include "controls/customkorvelgrid.h"

#include "controls/cellmath.h"

#include <algorithm>

namespace {
constexpr int32_t kBorder = 4;  // the sunken edge on both sides
}  // namespace

int32_t TKorvelGridCell::Col() const {
  return Index() % Collection()->Owner()->Columns();
}

int32_t TKorvelGridCell::Row() const {
  return Index() / Collection()->Owner()->Columns();
}

// The cells exist before the sizes: until Columns or Rows is assigned the width and height
// lists are empty and every column and row has the default size.
TCustomKorvelGrid::TCustomKorvelGrid() : FKorvelGridCells(this) {
  FSelectionColor = BlendColorToWhite(clHighlight, 70);
  RebuildCells();
}

TCustomKorvelGrid::~TCustomKorvelGrid() = default;

// ---- columns, rows and cells ----------------------------------------------------------------

void TCustomKorvelGrid::RebuildCells() {
  FKorvelGridCells.Clear();
  const int32_t count = CheckedMul(std::max(FRows, 0), std::max(FColumns, 0));
  FKorvelGridCells.Reserve(count);
  for (int32_t i = 0; i < count; ++i)
    FKorvelGridCells.Add();
}

void TCustomKorvelGrid::SetColumns(int32_t value) {
  FColumns = value;
  while (FColWidths.Count() < value)
    FColWidths.Add(FDefaultColWidth);
  UpdateScrollRange();
  RebuildCells();
  if (FLeftCol > FColumns - 1)
    FLeftCol = FColumns - 1;
  Invalidate();
}

void TCustomKorvelGrid::SetRows(int32_t value) {
  FRows = value;
  while (FRowHeights.Count() < value)
    FRowHeights.Add(FDefaultRowHeight);
  UpdateScrollRange();
  RebuildCells();
  if (FTopRow > FRows - 1)
    FTopRow = FRows - 1;
  Invalidate();
}

void TCustomKorvelGrid::LayOutCells(int32_t columns, int32_t rows,
                                    std::initializer_list<int32_t> leadingWidths, int32_t width,
                                    std::initializer_list<int32_t> leadingHeights, int32_t height) {
  BeginUpdate();
  SetRows(rows);
  SetColumns(columns);
  for (int32_t c = 0; c < columns; ++c)
    SetColWidth(c, c < int32_t(leadingWidths.size()) ? leadingWidths.begin()[c] : width);
  for (int32_t r = 0; r < rows; ++r)
    SetRowHeight(r, r < int32_t(leadingHeights.size()) ? leadingHeights.begin()[r] : height);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      TKorvelGridCell* cell = GetCell(c, r);
      cell->Items().Add();
      cell->FrameRight = true;
      cell->FrameBottom = true;
    }
  // A grid that had fewer rows or columns before may have scrolled into its fixed ones.
  if (FTopRow < FFixedRows && FRows > FFixedRows)
    SetTopRow(FFixedRows);
  if (FLeftCol < FFixedCols && FColumns > FFixedCols)
    SetLeftCol(FFixedCols);
  EndUpdate();
}

TKorvelGridCell* TCustomKorvelGrid::GetCell(int32_t C, int32_t R) const {
  if (C < 0 || R < 0)
    throw ERangeError(QStringLiteral("Grid cell (%1, %2) out of range").arg(C).arg(R));
  if (C > FColumns - 1 || R > FRows - 1)
    return nullptr;
  return FKorvelGridCells.Items(CheckedAdd(CheckedMul(R, FColumns), C));
}

void TCustomKorvelGrid::SetCell(int32_t C, int32_t R, const TKorvelGridCell* Value) {
  if (TKorvelGridCell* cell = GetCell(C, R))
    cell->Assign(Value);
}

int32_t TCustomKorvelGrid::ColWidth(int32_t Index) const {
  return Index >= 0 && Index < FColWidths.Count() ? FColWidths[Index] : FDefaultColWidth;
}

int32_t TCustomKorvelGrid::RowHeight(int32_t Index) const {
  return Index >= 0 && Index < FRowHeights.Count() ? FRowHeights[Index] : FDefaultRowHeight;
}

// A width for a column the list has no entry for yet (before Columns was assigned) first
// fills the list with defaults up to it.
void TCustomKorvelGrid::SetColWidth(int32_t Index, int32_t Value) {
  if (Index < 0 || Index >= FColumns || Value == ColWidth(Index))
    return;
  while (FColWidths.Count() <= Index)
    FColWidths.Add(FDefaultColWidth);
  FColWidths.SetInteger(Index, Value);
  Invalidate();
}

void TCustomKorvelGrid::SetRowHeight(int32_t Index, int32_t Value) {
  if (Index < 0 || Index >= FRows || Value == RowHeight(Index))
    return;
  while (FRowHeights.Count() <= Index)
    FRowHeights.Add(FDefaultRowHeight);
  FRowHeights.SetInteger(Index, Value);
  Invalidate();
}

void TCustomKorvelGrid::SetDefaultColWidth(int32_t value) {
  FDefaultColWidth = value;
  Invalidate();
}

void TCustomKorvelGrid::SetFixedCols(int32_t value) {
  if (value == FFixedCols || value < 0 || value > FColumns)
    return;
  FFixedCols = value;
  UpdateScrollRange();
  Invalidate();
}

void TCustomKorvelGrid::SetFixedRows(int32_t value) {
  if (value == FFixedRows || value < 0 || value > FRows)
    return;
  FFixedRows = value;
  UpdateScrollRange();
  Invalidate();
}

int32_t TCustomKorvelGrid::TotalColWidth() const {
  int32_t sum = 0;
  for (int32_t c = 0; c < FColumns; ++c)
    sum = CheckedAdd(sum, ColWidth(c));
  return sum;
}

int32_t TCustomKorvelGrid::TotalRowHeight() const {
  int32_t sum = 0;
  for (int32_t r = 0; r < FRows; ++r)
    sum = CheckedAdd(sum, RowHeight(r));
  return sum;
}

// ---- geometry -------------------------------------------------------------------------------

// Fixed columns and those from LeftCol on take their place in order; a scrolled column left
// of LeftCol lies hidden left of the scrolled area.
int32_t TCustomKorvelGrid::ColLeft(int32_t C) const {
  int32_t x = 0;
  for (int32_t i = 0; i < FFixedCols && i < C; ++i)
    x = CheckedAdd(x, ColWidth(i));
  if (C > FLeftCol)
    for (int32_t i = FLeftCol; i < C; ++i)
      x = CheckedAdd(x, ColWidth(i));
  if (C >= FFixedCols && C < FLeftCol)
    for (int32_t i = C; i < FLeftCol; ++i)
      x = CheckedSub(x, ColWidth(i));
  return x;
}

int32_t TCustomKorvelGrid::RowTop(int32_t R) const {
  int32_t y = 0;
  for (int32_t i = 0; i < FFixedRows && i < R; ++i)
    y = CheckedAdd(y, RowHeight(i));
  if (R > FTopRow)
    for (int32_t i = FTopRow; i < R; ++i)
      y = CheckedAdd(y, RowHeight(i));
  if (R >= FFixedRows && R < FTopRow)
    for (int32_t i = R; i < FTopRow; ++i)
      y = CheckedSub(y, RowHeight(i));
  return y;
}

int32_t TCustomKorvelGrid::AvailableWidth(int32_t border) const {
  int32_t width = CheckedSub(Width(), border);
  if (FVert.InUse())
    width = CheckedSub(width, ScrollBarSize);
  return width;
}

// Rows are compared with the control's height itself, without border or bar.
TCustomKorvelGrid::TVisibleRange TCustomKorvelGrid::GetVisibleRange() const {
  TVisibleRange range;
  const int32_t width = AvailableWidth(kBorder);
  int32_t x = 0;
  for (int32_t c = 0; c < FFixedCols && c < FColumns; ++c) {
    if (x < width)
      range.LastFixedCol = c;
    x = CheckedAdd(x, ColWidth(c));
  }
  range.LastCol = FLeftCol - 1;
  for (int32_t c = FLeftCol; c < FColumns && x < width; ++c) {
    range.LastCol = c;
    x = CheckedAdd(x, ColWidth(c));
  }
  int32_t y = 0;
  for (int32_t r = 0; r < FFixedRows && r < FRows; ++r) {
    if (y < Height())
      range.LastFixedRow = r;
    y = CheckedAdd(y, RowHeight(r));
  }
  range.LastRow = FTopRow - 1;
  for (int32_t r = FTopRow; r < FRows && y < Height(); ++r) {
    range.LastRow = r;
    y = CheckedAdd(y, RowHeight(r));
  }
  return range;
}

// Fixed rows by scrolled columns, scrolled rows by fixed columns, then the scrolled cells
// column by column; the fixed corner is never searched.
TKorvelGridCell* TCustomKorvelGrid::ItemAt(int32_t X, int32_t Y) const {
  const TVisibleRange range = GetVisibleRange();
  auto hit = [&](int32_t c, int32_t r) {
    const int32_t left = ColLeft(c);
    const int32_t top = RowTop(r);
    return left <= X && X < CheckedAdd(left, ColWidth(c)) && top <= Y && Y < CheckedAdd(top, RowHeight(r));
  };
  for (int32_t r = 0; r <= range.LastFixedRow; ++r)
    for (int32_t c = FLeftCol; c <= range.LastCol; ++c)
      if (hit(c, r))
        return GetCell(c, r);
  for (int32_t r = FTopRow; r <= range.LastRow; ++r)
    for (int32_t c = 0; c <= range.LastFixedCol; ++c)
      if (hit(c, r))
        return GetCell(c, r);
  for (int32_t c = FLeftCol; c <= range.LastCol; ++c)
    for (int32_t r = FTopRow; r <= range.LastRow; ++r)
      if (hit(c, r))
        return GetCell(c, r);
  return nullptr;
}

int32_t TCustomKorvelGrid::RowAt(int32_t Y) const {
  const TVisibleRange range = GetVisibleRange();
  auto inside = [&](int32_t r) {
    const int32_t top = RowTop(r);
    return top <= Y && Y <= CheckedAdd(top, RowHeight(r));
  };
  for (int32_t r = 0; r <= range.LastFixedRow; ++r)
    if (inside(r))
      return r;
  for (int32_t r = FTopRow; r <= range.LastRow; ++r)
    if (inside(r))
      return r;
  return -1;
}

// ---- the current cell -----------------------------------------------------------------------

// Columns scroll in until the current one fits; a column once left of LeftCol becomes
// LeftCol. A fixed column is always in view, so it scrolls nothing.
void TCustomKorvelGrid::SetCol(int32_t Value) {
  FCol = std::min(Value, FColumns - 1);
  const int32_t available = AvailableWidth(2);
  while (FLeftCol <= FCol && CheckedAdd(ColLeft(FCol), ColWidth(FCol)) > available)
    ++FLeftCol;
  if (FCol < FLeftCol && FCol >= FFixedCols)
    FLeftCol = FCol;
  Selection = TRect{FCol, FRow, FCol, FRow};
  Change();
  Invalidate();
  UpdateScrollPos();
}

void TCustomKorvelGrid::SetRow(int32_t Value) {
  FRow = std::max(std::min(Value, FRows - 1), 1);
  int32_t available = CheckedSub(Height(), 2);
  if (FHorz.InUse())
    available = CheckedSub(available, ScrollBarSize);
  while (FTopRow <= FRow && CheckedAdd(RowTop(FRow), RowHeight(FRow)) > available)
    ++FTopRow;
  if (FRow < FTopRow && FRow >= FFixedRows)
    FTopRow = FRow;
  if (FTopRow < 1)
    FTopRow = 1;
  Selection = TRect{FCol, FRow, FCol, FRow};
  Change();
  Invalidate();
  UpdateScrollPos();
}

void TCustomKorvelGrid::SetLeftCol(int32_t Value) {
  if (Value >= 0)
    FLeftCol = Value;
  if (FLeftCol <= FFixedCols)
    FLeftCol = FFixedCols;
  Invalidate();
}

void TCustomKorvelGrid::SetTopRow(int32_t Value) {
  if (Value > 0)
    FTopRow = Value;
  if (FTopRow <= FFixedRows)
    FTopRow = FFixedRows;
  Invalidate();
}

void TCustomKorvelGrid::SelectCell(TKorvelGridCell* Cell) {
  if (!Cell || !CanSelectCell(Cell) || (Cell->Col() == FCol && Cell->Row() == FRow))
    return;
  BeginUpdate();
  try {
    SetCol(Cell->Col());
    SetRow(Cell->Row());
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

bool TCustomKorvelGrid::IsCellSelected(TKorvelGridCell* KorvelGridCell) {
  return KorvelGridCell->Col() == FCol && KorvelGridCell->Row() == FRow;
}

void TCustomKorvelGrid::MoveUp() {
  if (FRow > FFixedRows)
    SetRow(FRow - 1);
}

void TCustomKorvelGrid::MoveDown() {
  if (FRow < FRows - 1)
    SetRow(FRow + 1);
}

void TCustomKorvelGrid::MoveLeft() {
  if (FCol > FFixedCols)
    SetCol(FCol - 1);
}

// On the last column SetCol gets Columns, lowers it again and still reports a change.
void TCustomKorvelGrid::MoveRight() {
  if (FCol < FColumns)
    SetCol(FCol + 1);
}

// ---- updates and settings -------------------------------------------------------------------

void TCustomKorvelGrid::ChangeEvent() {
  if (OnChange)
    OnChange(this);
}

// ---- the window -----------------------------------------------------------------------------

// A page is as many columns, from the last one leftwards, as fit beside the fixed ones.
void TCustomKorvelGrid::ComputeScrollRanges(bool horizontal, bool vertical) {
  if (horizontal) {
    int32_t space = AvailableWidth(kBorder);
    for (int32_t c = 0; c < FFixedCols; ++c)
      space = CheckedSub(space, ColWidth(c));
    int32_t used = 0, page = 0;
    for (int32_t c = FColumns - 1; c >= FFixedCols; --c) {
      used = CheckedAdd(used, ColWidth(c));
      if (used > space)
        break;
      ++page;
    }
    FHorz.SetInfo(FFixedCols, FColumns - 1, page);
  }
  if (vertical) {
    int32_t space = CheckedSub(Height(), kBorder);
    if (FHorz.InUse())
      space = CheckedSub(space, ScrollBarSize);
    for (int32_t r = 0; r < FFixedRows; ++r)
      space = CheckedSub(space, RowHeight(r));
    int32_t used = 0, page = 0;
    for (int32_t r = FRows - 1; r >= FFixedRows; --r) {
      used = CheckedAdd(used, RowHeight(r));
      if (used > space)
        break;
      ++page;
    }
    FVert.SetInfo(FFixedRows, FRows - 1, page);
  }
  MoveBarsToLeftTop();
}

bool TCustomKorvelGrid::MoveBarsToLeftTop() {
  bool moved = false;
  if (FHorz.Position != FLeftCol)
    moved |= FHorz.SetPosition(FLeftCol);
  if (FVert.Position != FTopRow)
    moved |= FVert.SetPosition(FTopRow);
  return moved;
}

void TCustomKorvelGrid::UpdateScrollPos() {
  if (MoveBarsToLeftTop())
    ScrollBarsChanged();
}

void TCustomKorvelGrid::ScrollMessage(TScrollBarKind kind, TScrollCode code, int32_t trackPosition) {
  TScrollBarState& bar = kind == sbHorizontal ? FHorz : FVert;
  const int32_t position = bar.Target(code, trackPosition, 1);
  bar.SetPosition(position);
  if (kind == sbHorizontal)
    SetLeftCol(bar.Position);
  else
    SetTopRow(bar.Position);
  ScrollBarsChanged();
}

// ---- input ----------------------------------------------------------------------------------

// Page Up, Page Down and End do nothing; Home goes to column 1 whatever FixedCols.
void TCustomKorvelGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  if (Key == Qt::Key_Home)
    SetCol(1);
  else
    ArrowKey(Key);
}

void TCustomKorvelGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  if (!RightClickSelect && Button != Qt::LeftButton) {
    if (OnMouseDown)
      OnMouseDown(this, Button, Shift, X, Y);
    return;
  }
  TKorvelGridCell* cell = ItemAt(X, Y);
  if (!cell)
    return;
  SelectCell(cell);
  if (MultiSelect)
    FMouseIsDown = true;
  Selection = TRect{cell->Col(), cell->Row(), cell->Col(), cell->Row()};
  Invalidate();
  if (OnMouseDown)
    OnMouseDown(this, Button, Shift, X, Y);
}

// A drag stretches the selection from the current cell and scrolls by one column or row
// when it reaches an edge of the scrolled area.
void TCustomKorvelGrid::MouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  if (!FMouseIsDown)
    return;
  TKorvelGridCell* cell = ItemAt(X, Y);
  if (!cell)
    return;
  const int32_t c = cell->Col();
  const int32_t r = cell->Row();
  if (c < FFixedCols || r < FFixedRows)
    return;
  const TVisibleRange range = GetVisibleRange();
  if (c < FLeftCol)
    SetLeftCol(FLeftCol - 1);
  if (r < FTopRow)
    SetTopRow(FTopRow - 1);
  if (c >= range.LastCol && range.LastCol != FColumns - 1)
    SetLeftCol(FLeftCol + 1);
  Selection = TRect{FCol, FRow, c, r};
  UpdateScrollPos();
  Invalidate();
}

void TCustomKorvelGrid::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  FMouseIsDown = false;
}

bool TCustomKorvelGrid::MouseWheel(int32_t WheelDelta) {
  if (WheelDelta <= 0)
    MoveDown();
  else
    MoveUp();
  return true;
}

void TCustomKorvelGrid::DblClick() {
  if (OnDblClick)
    OnDblClick(this);
}

void TCustomKorvelGrid::DragOver(QObject* Source, int32_t X, int32_t Y, bool& Accept) {
  if (OnDragOver)
    OnDragOver(this, Source, X, Y, Accept);
}

void TCustomKorvelGrid::DragDrop(QObject* Source, int32_t X, int32_t Y) {
  if (OnDragDrop)
    OnDragDrop(this, Source, X, Y);
}
