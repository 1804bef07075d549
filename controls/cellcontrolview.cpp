#include "controls/cellcontrolview.h"

#include "controls/cellcontrol.h"
#include "foundation/exceptions.h"
#include "foundation/gui/displayreplay.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QtGlobal>
#include <algorithm>

TCellControlView::TCellControlView(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAcceptDrops(true);
  setFocusPolicy(Qt::ClickFocus);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar](int action) { BarAction(bar, action); });
}

TCellControlView::~TCellControlView() {
  SetControl(nullptr);
}

void TCellControlView::SetControl(TCellControl* control) {
  if (FControl) {
    FControl->OnInvalidate = nullptr;
    FControl->OnScrollBarsChanged = nullptr;
    FControl->OnDestroyed = nullptr;
    FControl->SetShowing(false);
    FControl->SetHasParent(false);
  }
  FControl = control;
  if (FControl) {
    FControl->OnInvalidate = [this] { viewport()->update(); };
    FControl->OnScrollBarsChanged = [this] { ApplyScrollBars(); };
    FControl->OnDestroyed = [this] { FControl = nullptr; };
    FControl->SetHasParent(true);
    ApplyStyle();
    PassBounds();
    Guarded([&] { FControl->SetShowing(isVisible()); });
    ApplyScrollBars();
  }
  viewport()->update();
}

template <class F>
void TCellControlView::Guarded(F&& call) {
  if (!FControl)
    return;
  try {
    call();
  } catch (const Exception& e) {
    qWarning("%s", qUtf8Printable(e.Message()));
  } catch (const std::exception& e) {
    qWarning("%s", e.what());
  }
}

// The border, which bars may appear and the focus policy, as creating the window sets them.
void TCellControlView::ApplyStyle() {
  if (FControl->BorderStyle() == bsSingle) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  const TScrollStyle bars = FControl->ScrollBars();
  setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
  setFocusPolicy(FControl->TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  FControl->ScrollBarSize = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TCellControlView::PassBounds() {
  Guarded([&] { FControl->SetBounds(width(), height(), viewport()->width(), viewport()->height()); });
}

// The control's bar has Min..Max and a page, as the platform counts; Qt's maximum is the
// last position instead, and a page longer than the range hides the bar.
void TCellControlView::ApplyScrollBars() {
  if (!FControl || FSyncing)
    return;
  FSyncing = true;
  ApplyStyle();
  auto apply = [](QScrollBar* bar, const TScrollBarState& state) {
    const int last = std::max(state.Min, state.Max - std::max(state.Page - 1, 0));
    bar->setRange(state.Min, state.Page > state.Max - state.Min ? state.Min : last);
    bar->setPageStep(std::max(state.Page, 1));
    bar->setValue(state.Position);
  };
  apply(horizontalScrollBar(), FControl->HorzScrollBar());
  apply(verticalScrollBar(), FControl->VertScrollBar());
  FSyncing = false;
  PassBounds();
}

// A bar's arrows, page areas and thumb are the control's scroll messages; the control's
// answer is where the bar goes.
void TCellControlView::BarAction(QScrollBar* bar, int action) {
  if (!FControl || FSyncing)
    return;
  const TScrollBarKind kind = bar == horizontalScrollBar() ? sbHorizontal : sbVertical;
  TScrollCode code = scEndScroll;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      code = scLineDown;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      code = scLineUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      code = scPageDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      code = scPageUp;
      break;
    case QAbstractSlider::SliderMove:
      code = scTrack;
      break;
    case QAbstractSlider::SliderToMinimum:
      code = scTop;
      break;
    case QAbstractSlider::SliderToMaximum:
      code = scBottom;
      break;
    default:
      return;
  }
  FSyncing = true;
  Guarded([&] { FControl->ScrollMessage(kind, code, bar->sliderPosition()); });
  const TScrollBarState& state = kind == sbHorizontal ? FControl->HorzScrollBar() : FControl->VertScrollBar();
  bar->setSliderPosition(state.Position);
  FSyncing = false;
}

// A bar moved some other way (by Qt itself): the control follows it.
void TCellControlView::scrollContentsBy(int, int) {
  if (FControl && !FSyncing) {
    Guarded([&] {
      if (horizontalScrollBar()->value() != FControl->HorzScrollBar().Position)
        FControl->ScrollMessage(sbHorizontal, scTrack, horizontalScrollBar()->value());
      if (verticalScrollBar()->value() != FControl->VertScrollBar().Position)
        FControl->ScrollMessage(sbVertical, scTrack, verticalScrollBar()->value());
    });
  }
  viewport()->update();
}

void TCellControlView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  if (!FControl) {
    painter.fillRect(event->rect(), palette().base());
    return;
  }
  // The page is in the control's 96-dpi pixels at zoom 100; one of them is one logical pixel.
  const double zoom = FControl->Zoom() / 100.0;
  const QRect exposed = event->rect();
  const QRect unzoomed(int(exposed.left() / zoom) - 1, int(exposed.top() / zoom) - 1,
                       int(exposed.width() / zoom) + 3, int(exposed.height() / zoom) + 3);
  Guarded([&] {
    const TDisplayPage page = FControl->PaintClient(unzoomed);
    const double scale = zoom * TCellControl::ScreenDpi / viewport()->logicalDpiY();
    painter.scale(scale, scale);
    ReplayPage(painter, page);
  });
}

void TCellControlView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  PassBounds();
}

void TCellControlView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  PassBounds();
  Guarded([&] { FControl->SetShowing(true); });
}

void TCellControlView::hideEvent(QHideEvent* event) {
  QAbstractScrollArea::hideEvent(event);
  Guarded([&] { FControl->SetShowing(false); });
}

// Every key goes to the control, arrows included: the view scrolls only as the control says.
void TCellControlView::keyPressEvent(QKeyEvent* event) {
  if (!FControl) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  int key = event->key();
  Guarded([&] { FControl->KeyDown(key, event->modifiers()); });
  event->accept();
}

void TCellControlView::mousePressEvent(QMouseEvent* event) {
  if (focusPolicy() & Qt::ClickFocus)
    setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  Guarded([&] { FControl->MouseDown(event->button(), event->modifiers(), at.x(), at.y()); });
}

void TCellControlView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] { FControl->MouseMove(event->modifiers(), at.x(), at.y()); });
}

void TCellControlView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] { FControl->MouseUp(event->button(), event->modifiers(), at.x(), at.y()); });
}

// The press of a double click counts as a click first, as the platform's does.
void TCellControlView::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  Guarded([&] { FControl->DblClick(); });
}

void TCellControlView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (!FControl || (delta == 0 && event->angleDelta().x() != 0)) {
    event->ignore();
    return;
  }
  bool handled = false;
  Guarded([&] { handled = FControl->MouseWheel(delta); });
  event->setAccepted(handled);
}

void TCellControlView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  Guarded([&] { FControl->DoEnter(); });
}

void TCellControlView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  Guarded([&] { FControl->DoExit(); });
}

void TCellControlView::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  Guarded([&] { FControl->MouseLeave(); });
}

void TCellControlView::dragEnterEvent(QDragEnterEvent* event) {
  dragMoveEvent(event);
}

void TCellControlView::dragMoveEvent(QDragMoveEvent* event) {
  bool accept = false;
  const QPoint at = event->position().toPoint();
  Guarded([&] { FControl->DragOver(event->source(), at.x(), at.y(), accept); });
  event->setAccepted(accept);
}

void TCellControlView::dropEvent(QDropEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] { FControl->DragDrop(event->source(), at.x(), at.y()); });
  event->acceptProposedAction();
}
