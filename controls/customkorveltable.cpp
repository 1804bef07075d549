#include "controls/customkorveltable.h"

#include "controls/cellmath.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t kLineStep = 16;    // pixels a scroll bar's arrow moves
constexpr int32_t kTableBorder = 4;  // the sunken edge on both sides

}  // namespace

TCustomKorvelTable::TCustomKorvelTable() : FKorvelTableRows(this) {
  FSelectionColor = ColorFromBGR(0xEFD3B7);  // a light blue
}

TCustomKorvelTable::~TCustomKorvelTable() = default;

// ---- rows and cells -------------------------------------------------------------------------

void TCustomKorvelTable::SetRows(int32_t value) {
  value = std::max(value, 0);
  while (FKorvelTableRows.Count() < value)
    FKorvelTableRows.Add();
  while (FKorvelTableRows.Count() > value)
    FKorvelTableRows.Delete(FKorvelTableRows.Count() - 1);
  UpdateScrollRange();
  Invalidate();
}

TKorvelTableCell* TCustomKorvelTable::GetCell(int32_t C, int32_t R) const {
  if (R < 0 || R >= Rows())
    return nullptr;
  const TKorvelTableCells& cells = FKorvelTableRows.At(R)->KorvelTableCells();
  if (C < 0 || C >= cells.Count())
    return nullptr;
  return cells.At(C);
}

void TCustomKorvelTable::SetCell(int32_t C, int32_t R, const TKorvelTableCell* Value) {
  if (TKorvelTableCell* cell = GetCell(C, R))
    cell->Assign(Value);
}

void TCustomKorvelTable::SetFixedRows(int32_t value) {
  if (value == FFixedRows || value < 0 || value > Rows())
    return;
  FFixedRows = value;
  UpdateScrollRange();
  Invalidate();
}

int32_t TCustomKorvelTable::TotalColWidth() const {
  int32_t result = 0;
  for (int32_t r = 0; r < Rows(); ++r)
    result = std::max(result, FKorvelTableRows.At(r)->Width());
  return result;
}

int32_t TCustomKorvelTable::TotalRowHeight() const {
  int32_t result = 0;
  for (int32_t r = 0; r < Rows(); ++r)
    result = CheckedAdd(result, FKorvelTableRows.At(r)->Height);
  return result;
}

int32_t TCustomKorvelTable::CellCount(int32_t ARow) const {
  return ARow >= 0 && ARow < Rows() ? FKorvelTableRows.At(ARow)->Cols() : 0;
}

// ---- geometry -------------------------------------------------------------------------------

int32_t TCustomKorvelTable::HOffset() const {
  if (!HasParent() || IsPrinting)
    return 0;
  return Unzoomed(FHorz.Position);
}

int32_t TCustomKorvelTable::VOffset() const {
  if (!HasParent() || IsPrinting)
    return 0;
  return Unzoomed(FVert.Position);
}

int32_t TCustomKorvelTable::RowTop(int32_t ARow) const {
  int32_t y = 0;
  for (int32_t r = 0; r < FFixedRows && r < ARow && r < Rows(); ++r)
    y = CheckedAdd(y, FKorvelTableRows.At(r)->Height);
  if (ARow >= FFixedRows) {
    y = CheckedSub(y, VOffset());
    for (int32_t r = FFixedRows; r < ARow && r < Rows(); ++r)
      y = CheckedAdd(y, FKorvelTableRows.At(r)->Height);
  }
  return y;
}

TRect TCustomKorvelTable::CellRect(int32_t ACol, int32_t ARow) const {
  TRect rect;
  const TKorvelTableCell* cell = GetCell(ACol, ARow);
  if (!cell)
    return rect;
  const TKorvelTableRow* row = FKorvelTableRows.At(ARow);
  rect.Left = row->ColLeft(ACol);
  rect.Right = CheckedAdd(rect.Left, cell->Width());
  rect.Top = RowTop(ARow);
  rect.Bottom = CheckedAdd(rect.Top, row->Height);
  return rect;
}

TKorvelTableCell* TCustomKorvelTable::ItemAt(int32_t X, int32_t Y) const {
  const int32_t x = Unzoomed(X);
  const int32_t y = Unzoomed(Y);
  for (int32_t r = 0; r < Rows(); ++r) {
    const TKorvelTableRow* row = FKorvelTableRows.At(r);
    const int32_t top = RowTop(r);
    if (y < top || y > CheckedAdd(top, row->Height))
      continue;
    const TKorvelTableCells& cells = row->KorvelTableCells();
    for (int32_t c = 0; c < cells.Count(); ++c) {
      const int32_t left = row->ColLeft(c);
      if (left <= x && x <= CheckedAdd(left, cells.At(c)->Width()))
        return cells.At(c);
    }
  }
  return nullptr;
}

bool TCustomKorvelTable::SelectCellAt(int32_t X, int32_t Y) {
  TKorvelTableCell* cell = ItemAt(X, Y);
  if (!cell)
    return false;
  SetColRow(cell->Col(), cell->Row());
  Invalidate();
  return true;
}

// ---- the current cell -----------------------------------------------------------------------

int32_t TCustomKorvelTable::Zoomed(int32_t pixels) const {
  return RoundRange(double(CheckedMul(pixels, FZoom)) / 100);
}

int32_t TCustomKorvelTable::Unzoomed(int32_t pixels) const {
  return RoundRange(double(CheckedMul(pixels, 100)) / FZoom);
}

// A cell or row that does not exist counts 0: the cursor may stand on a row that is too
// short or gone.
int32_t TCustomKorvelTable::ZoomedCellWidths(int32_t ARow, int32_t from, int32_t to) const {
  int32_t sum = 0;
  for (int32_t c = std::max(from, 0); c < to; ++c)
    if (const TKorvelTableCell* cell = GetCell(c, ARow))
      sum = CheckedAdd(sum, Zoomed(cell->Width()));
  return sum;
}

int32_t TCustomKorvelTable::ZoomedRowHeights(int32_t from, int32_t to) const {
  int32_t sum = 0;
  for (int32_t r = std::max(from, 0); r < to && r < Rows(); ++r)
    sum = CheckedAdd(sum, Zoomed(FKorvelTableRows.At(r)->Height));
  return sum;
}

void TCustomKorvelTable::SetCol(int32_t Value) {
  FCol = std::max(std::min(Value, CellCount(FRow) - 1), FFixedCols);
  int32_t visible = CheckedSub(Width(), kTableBorder);
  if (FVert.InUse())
    visible = CheckedSub(visible, ScrollBarSize);
  visible = CheckedSub(visible, ZoomedCellWidths(FRow, 0, FFixedCols));
  const int32_t left = ZoomedCellWidths(FRow, FFixedCols, FCol);
  const int32_t right = CheckedAdd(left, ZoomedCellWidths(FRow, FCol, FCol + 1));
  int32_t position = FHorz.Position;
  if (CheckedAdd(visible, position) < right)
    position = right - visible;
  if (left < position)
    position = left;
  SetScrollPosition(FHorz, position);
  Change();
  Invalidate();
}

void TCustomKorvelTable::SetRow(int32_t Value) {
  FRow = std::max(std::min(Value, Rows() - 1), FFixedRows);
  int32_t visible = CheckedSub(Height(), kTableBorder);
  if (FHorz.InUse())
    visible = CheckedSub(visible, ScrollBarSize);
  visible = CheckedSub(visible, ZoomedRowHeights(0, FFixedRows));
  const int32_t top = ZoomedRowHeights(FFixedRows, FRow);
  const int32_t bottom = CheckedAdd(top, ZoomedRowHeights(FRow, FRow + 1));
  int32_t position = FVert.Position;
  if (CheckedAdd(visible, position) < bottom)
    position = bottom - visible;
  if (top < position)
    position = top;
  SetScrollPosition(FVert, position);
  Change();
  Invalidate();
}

void TCustomKorvelTable::SetColRow(int32_t ACol, int32_t ARow) {
  BeginUpdate();
  try {
    SetCol(ACol);
    SetRow(ARow);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCustomKorvelTable::SelectCell(TKorvelTableCell* Cell) {
  if (!CanSelectCell(Cell))
    return;
  BeginUpdate();
  try {
    SetColRow(Cell->Col(), Cell->Row());
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCustomKorvelTable::ResetRowCol() {
  FCol = 0;
  FRow = 0;
}

void TCustomKorvelTable::InitCursor() {
  QPoint home = GetHomeCell();
  FCol = home.x();
  FRow = home.y();
}

void TCustomKorvelTable::DoHome() {
  QPoint home = GetHomeCell();
  SetCol(home.x());
  SetRow(home.y());
}

void TCustomKorvelTable::DoEnd() {
  QPoint end = GetEndCell();
  SetCol(end.x());
  SetRow(end.y());
}

QPoint TCustomKorvelTable::GetHomeCell() {
  return QPoint(1, 1);
}

// Column "number of rows - 1" of row 0: SetCol and SetRow clamp it.
QPoint TCustomKorvelTable::GetEndCell() {
  return QPoint(Rows() - 1, 0);
}

void TCustomKorvelTable::MoveUp() {
  if (FRow > FFixedRows)
    SetRow(FRow - 1);
}

void TCustomKorvelTable::MoveDown() {
  if (FRow < Rows() - 1)
    SetRow(FRow + 1);
}

void TCustomKorvelTable::MoveLeft() {
  if (FCol > FFixedCols)
    SetCol(FCol - 1);
}

void TCustomKorvelTable::MoveRight() {
  if (FCol < CellCount(FRow) - 1)
    SetCol(FCol + 1);
}

bool TCustomKorvelTable::IsCellSelected(TKorvelTableCell* KorvelTableCell) {
  return KorvelTableCell->Row() == FRow && KorvelTableCell->Col() == FCol;
}

// The block of cells around the current one that share its Tag: first and last row in the
// current column, first and last column in the current row.
void TCustomKorvelTable::ScrollCellBlockIntoView() {
  const TKorvelTableCell* cell = GetCell(FCol, FRow);
  if (!cell || cell->Tag == 0)
    return;
  const int32_t tag = cell->Tag;
  auto sameTag = [&](int32_t c, int32_t r) {
    const TKorvelTableCell* other = GetCell(c, r);
    return other && other->Tag == tag;
  };
  int32_t firstRow = FRow, lastRow = FRow, firstCol = FCol, lastCol = FCol;
  while (sameTag(FCol, firstRow - 1))
    --firstRow;
  while (sameTag(FCol, lastRow + 1))
    ++lastRow;
  while (sameTag(firstCol - 1, FRow))
    --firstCol;
  while (sameTag(lastCol + 1, FRow))
    ++lastCol;

  const int32_t fixedWidth = ZoomedCellWidths(firstRow, 0, FFixedCols);
  int32_t visible = CheckedSub(Width(), kTableBorder);
  if (FVert.InUse())
    visible = CheckedSub(visible, ScrollBarSize);
  visible = CheckedSub(visible, fixedWidth);
  const int32_t left = firstCol <= FFixedCols ? 0 : ZoomedCellWidths(firstRow, FFixedCols, firstCol);
  const int32_t right = CheckedAdd(left, ZoomedCellWidths(FRow, firstCol, lastCol + 1));
  int32_t position = FHorz.Position;
  if (CheckedAdd(visible, position) < right)
    position = right - visible;
  if (CheckedAdd(fixedWidth, position) > left)
    position = left;
  SetScrollPosition(FHorz, position);

  const int32_t fixedHeight = ZoomedRowHeights(0, FFixedRows);
  visible = CheckedSub(Height(), kTableBorder);
  if (FHorz.InUse())
    visible = CheckedSub(visible, ScrollBarSize);
  visible = CheckedSub(visible, fixedHeight);
  const int32_t top = firstRow <= FFixedRows ? 0 : ZoomedRowHeights(FFixedRows, firstRow);
  const int32_t bottom = CheckedAdd(top, ZoomedRowHeights(firstRow, lastRow + 1));
  position = FVert.Position;
  if (CheckedAdd(visible, position) < bottom)
    position = bottom - visible;
  if (CheckedAdd(fixedHeight, position) > top)
    position = top;
  SetScrollPosition(FVert, position);
  Invalidate();
}

// ---- updates --------------------------------------------------------------------------------

void TCustomKorvelTable::ChangeEvent() {
  if (OnChange)
    OnChange(this);
}

// ---- settings -------------------------------------------------------------------------------

void TCustomKorvelTable::SetZoom(int32_t value) {
  FZoom = std::clamp(value, 10, 100);
  UpdateScrollRange();
  Invalidate();
}

// ---- the window -----------------------------------------------------------------------------

// Ranges in zoomed pixels of the scrolled area. The style is off meanwhile so that the resize
// a bar's appearing causes does not come back here.
void TCustomKorvelTable::ComputeScrollRanges(bool horizontal, bool vertical) {
  if (horizontal) {
    int32_t page = CheckedSub(Width(), kTableBorder);
    if (FVert.InUse())
      page = CheckedSub(page, ScrollBarSize);
    int32_t fixedWidth = 0;
    for (int32_t c = 0; c < FFixedCols; ++c)
      if (const TKorvelTableCell* cell = GetCell(c, 0))
        fixedWidth = CheckedAdd(fixedWidth, cell->Width());
    const int32_t fixed = RoundRange(double(CheckedMul(FZoom, fixedWidth)) / 100);
    page = std::max(0, page - fixed);
    FHorz.SetInfo(0, CheckedSub(Zoomed(TotalColWidth()), fixed), page);
  }
  if (vertical) {
    int32_t page = CheckedSub(Height(), kTableBorder);
    if (FHorz.InUse())
      page = CheckedSub(page, ScrollBarSize);
    int32_t fixedHeight = 0;
    for (int32_t r = 0; r < FFixedRows && r < Rows(); ++r)
      fixedHeight = CheckedAdd(fixedHeight, FKorvelTableRows.At(r)->Height);
    const int32_t fixed = RoundRange(double(CheckedMul(FZoom, fixedHeight)) / 100);
    page = std::max(0, page - fixed);
    FVert.SetInfo(0, CheckedSub(Zoomed(TotalRowHeight()), fixed), page);
  }
}

void TCustomKorvelTable::ScrollMessage(TScrollBarKind kind, TScrollCode code, int32_t trackPosition) {
  TScrollBarState& bar = kind == sbHorizontal ? FHorz : FVert;
  const int32_t position = bar.Target(code, trackPosition, kLineStep);
  SetScrollPosition(bar, position);
  Invalidate();
}

// ---- input ----------------------------------------------------------------------------------

void TCustomKorvelTable::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  const bool keypad = Shift.testFlag(Qt::KeypadModifier);
  switch (Key) {
    case Qt::Key_PageUp:
      if (HasParent())
        SetScrollPosition(FVert, std::max(FVert.Min, CheckedSub(FVert.Position, FVert.Page)));
      break;
    case Qt::Key_PageDown:
      if (HasParent())
        SetScrollPosition(FVert, std::min(FVert.Max, CheckedAdd(FVert.Position, FVert.Page)));
      break;
    case Qt::Key_End:
      DoEnd();
      break;
    case Qt::Key_Home:
      DoHome();
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      SetZoom(FZoom + 10);
      break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      SetZoom(FZoom - 10);
      break;
    default:
      if (!keypad && Key >= Qt::Key_0 && Key <= Qt::Key_9)
        SetZoom(Key == Qt::Key_0 ? 100 : (Key - Qt::Key_0) * 10);
      else
        ArrowKey(Key);
      break;
  }
  if (OnKeyDown)
    OnKeyDown(this, Key, Shift);
}

// A click selects through CanSelectCell, but the clicked cell becomes the Selection and
// OnMouseDown fires either way.
void TCustomKorvelTable::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X,
                                   int32_t Y) {
  if (TKorvelTableCell* cell = ItemAt(X, Y)) {
    SelectCell(cell);
    FSelection = TRect{cell->Col(), cell->Row(), cell->Col(), cell->Row()};
    Invalidate();
  }
  if (OnMouseDown)
    OnMouseDown(this, Button, Shift, X, Y);
}

void TCustomKorvelTable::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {
  FMouseIsDown = false;
}

bool TCustomKorvelTable::MouseWheel(int32_t WheelDelta) {
  if (WheelDelta <= 0)
    MoveDown();
  else
    MoveUp();
  return true;
}

void TCustomKorvelTable::DragOver(QObject* Source, int32_t X, int32_t Y, bool& Accept) {
  if (OnDragOver)
    OnDragOver(this, Source, X, Y, Accept);
}

void TCustomKorvelTable::DragDrop(QObject* Source, int32_t X, int32_t Y) {
  if (OnDragDrop)
    OnDragDrop(this, Source, X, Y);
}
