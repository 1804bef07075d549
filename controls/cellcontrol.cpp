#include "controls/cellcontrol.h"

#include "foundation/gui/reportcanvas.h"

TCellControl::~TCellControl() {
  if (OnDestroyed)
    OnDestroyed();
}

void TCellControl::SetBounds(int32_t width, int32_t height, int32_t clientWidth, int32_t clientHeight) {
  if (width == FWidth && height == FHeight && clientWidth == FClientWidth && clientHeight == FClientHeight)
    return;
  FWidth = width;
  FHeight = height;
  FClientWidth = clientWidth;
  FClientHeight = clientHeight;
  UpdateScrollRange();
  Invalidate();
}

void TCellControl::SetShowing(bool value) {
  const bool was = Showing();
  FShowing = value;
  if (!was && Showing())
    UpdateScrollRange();
}

void TCellControl::SetScrollBars(TScrollStyle value) {
  if (value == FScrollBars)
    return;
  FScrollBars = value;
  ScrollBarsChanged();
}

void TCellControl::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle)
    return;
  FBorderStyle = value;
  ScrollBarsChanged();
}

void TCellControl::SetBorderWidth(int32_t value) {
  FBorderWidth = value;
  Invalidate();
}

void TCellControl::MouseLeave() {
  HintVisible = false;
}

void TCellControl::DoEnter() {
  FFocused = true;
  Invalidate();
}

void TCellControl::DoExit() {
  FFocused = false;
  HintVisible = false;
  Invalidate();
}

void TCellControl::Invalidate() {
  if (OnInvalidate)
    OnInvalidate();
}

void TCellControl::ScrollBarsChanged() {
  if (OnScrollBarsChanged)
    OnScrollBarsChanged();
}

void TCellControl::SetScrollPosition(TScrollBarState& bar, int32_t position) {
  if (bar.SetPosition(position))
    ScrollBarsChanged();
}

void TCellControl::UpdateScrollRange() {
  if (FScrollBars == ssNone || !FHasParent || !Showing())
    return;
  const TScrollStyle saved = FScrollBars;
  FScrollBars = ssNone;
  try {
    ComputeScrollRanges(saved == ssHorizontal || saved == ssBoth, saved == ssVertical || saved == ssBoth);
  } catch (...) {
    FScrollBars = saved;
    throw;
  }
  FScrollBars = saved;
  ScrollBarsChanged();
}

void TCellControl::EndUpdate() {
  const bool outermost = FUpdateCount == 1;
  --FUpdateCount;
  if (outermost)
    Change();
}

void TCellControl::Change() {
  if (FUpdateCount <= 0)
    ChangeEvent();
}

void TCellControl::SetSelectionColor(const QColor& value) {
  FSelectionColor = value;
  Invalidate();
}

void TCellControl::SetDrawSelection(bool value) {
  FDrawSelection = value;
  Invalidate();
}

void TCellControl::SetImages(TImageList* value) {
  FImageList = value;
  Invalidate();
}

bool TCellControl::ArrowKey(int Key) {
  switch (Key) {
    case Qt::Key_Left:
      MoveLeft();
      return true;
    case Qt::Key_Up:
      MoveUp();
      return true;
    case Qt::Key_Right:
      MoveRight();
      return true;
    case Qt::Key_Down:
      MoveDown();
      return true;
    default:
      return false;
  }
}

bool TCellControl::StartClientPage(TDisplayPage& page) const {
  page.Dpi = ScreenDpi;
  page.Width = FClientWidth;
  page.Height = FClientHeight;
  return FWidth > 0 && FHeight > 0 && Visible;
}

void TCellControl::PrepareCanvas(TReportCanvas& canvas) const {
  canvas.Dpi = ScreenDpi;
  canvas.OpenLineEnds = true;
  canvas.Font = Font;
}
