#pragma once

#include "controls/celltypes.h"
#include "controls/scrollbarstate.h"
#include "foundation/gui/displaylist.h"

#include <QRect>
#include <cstdint>
#include <functional>

class QObject;
class TImageList;
class TReportCanvas;

// What the cell table and the cell grid share as controls without a widget: the size and
// client area a view hands them, whether they are shown, their scroll bars, border and
// focus, and the calls a view makes for input and painting. A view (TCellControlView) shows
// any of them.
class TCellControl {
 public:
  TCellControl() = default;
  virtual ~TCellControl();
  TCellControl(const TCellControl&) = delete;
  TCellControl& operator=(const TCellControl&) = delete;

  static constexpr int32_t ScreenDpi = 96;

  // ---- the window ---------------------------------------------------------------------------
  // The whole control (border and scroll bars included) and its client area.
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t ClientWidth() const { return FClientWidth; }
  int32_t ClientHeight() const { return FClientHeight; }
  void SetBounds(int32_t width, int32_t height, int32_t clientWidth, int32_t clientHeight);
  void SetBounds(int32_t width, int32_t height) { SetBounds(width, height, width, height); }
  bool Visible = true;
  bool HasParent() const { return FHasParent; }
  void SetHasParent(bool value) { FHasParent = value; }
  bool Showing() const { return FShowing && Visible; }
  void SetShowing(bool value);
  int32_t ScrollBarSize = 17;  // width of the vertical bar, height of the horizontal one
  const TScrollBarState& HorzScrollBar() const { return FHorz; }
  const TScrollBarState& VertScrollBar() const { return FVert; }
  // Recomputes both bars when they may show: with a style, in a window, shown. The style is
  // off meanwhile so that the resize a bar's appearing causes does not come back here.
  void UpdateScrollRange();
  virtual void ScrollMessage(TScrollBarKind bar, TScrollCode code, int32_t trackPosition = 0) = 0;

  // ---- updates: OnChange waits for the outermost EndUpdate ----------------------------------
  void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate();
  void Change();
  int32_t UpdateCount() const { return FUpdateCount; }

  // ---- settings -----------------------------------------------------------------------------
  TScrollStyle ScrollBars() const { return FScrollBars; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  // A change rebuilds the view's frame and bars, as a recreated window would.
  void SetScrollBars(TScrollStyle value);
  void SetBorderStyle(TBorderStyle value);
  int32_t BorderWidth() const { return FBorderWidth; }  // handed to PaintToCanvas, no other effect
  void SetBorderWidth(int32_t value);
  QColor SelectionColor() const { return FSelectionColor; }
  void SetSelectionColor(const QColor& value);
  bool DrawSelection() const { return FDrawSelection; }
  void SetDrawSelection(bool value);
  TImageList* Images() const { return FImageList; }
  void SetImages(TImageList* value);
  TReportFont Font;  // the control's font; Tahoma 8 pt
  bool TabStop = false;

  // ---- input (key codes are Qt's, points are client pixels) ---------------------------------
  virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift) = 0;
  virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) = 0;
  virtual void MouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) {}
  virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y) = 0;
  virtual void DblClick() {}
  // True when handled.
  virtual bool MouseWheel(int32_t WheelDelta) = 0;
  virtual void DragOver(QObject* Source, int32_t X, int32_t Y, bool& Accept) = 0;
  virtual void DragDrop(QObject* Source, int32_t X, int32_t Y) = 0;
  void MouseLeave();
  void DoEnter();
  void DoExit();
  bool Focused() const { return FFocused; }
  bool HintVisible = false;  // the base never shows a hint; leaving hides one

  // ---- painting -----------------------------------------------------------------------------
  // What the client shows of `exposed` (client pixels at zoom 100; null for all), in pixels
  // at zoom 100: a view replays it scaled by Zoom / 100.
  virtual TDisplayPage PaintClient(const QRect& exposed) = 0;
  virtual int32_t Zoom() const { return 100; }

  // For the view: repaint, and the scroll bars or the style changed.
  std::function<void()> OnInvalidate;
  std::function<void()> OnScrollBarsChanged;
  // A control owned beside its view may go first: the view lets go of it here.
  std::function<void()> OnDestroyed;

 protected:
  // Fires the control's own OnChange.
  virtual void ChangeEvent() = 0;
  virtual void ComputeScrollRanges(bool horizontal, bool vertical) = 0;
  void Invalidate();
  void ScrollBarsChanged();
  // The arrow keys call the moves; false for any other key.
  bool ArrowKey(int Key);
  virtual void MoveUp() = 0;
  virtual void MoveDown() = 0;
  virtual void MoveLeft() = 0;
  virtual void MoveRight() = 0;
  // An empty client page, and false when nothing is painted (no size, or hidden).
  bool StartClientPage(TDisplayPage& page) const;
  // A canvas on the page in the control's font, lines ending as on screen.
  void PrepareCanvas(TReportCanvas& canvas) const;
  // Moves a bar's position within its range; the view hears of a move.
  void SetScrollPosition(TScrollBarState& bar, int32_t position);

  TScrollBarState FHorz;
  TScrollBarState FVert;
  QColor FSelectionColor;
  TImageList* FImageList = nullptr;

 private:
  TScrollStyle FScrollBars = ssBoth;
  int32_t FUpdateCount = 0;
  bool FDrawSelection = false;
  TBorderStyle FBorderStyle = bsSingle;
  int32_t FBorderWidth = 5;
  int32_t FWidth = 100;
  int32_t FHeight = 100;
  int32_t FClientWidth = 100;
  int32_t FClientHeight = 100;
  bool FHasParent = false;
  bool FShowing = false;
  bool FFocused = false;
};
