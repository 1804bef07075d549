#include "controls/korveltableview.h"

#include "controls/customkorveltable.h"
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

TKorvelTableView::TKorvelTableView(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAcceptDrops(true);
  setFocusPolicy(Qt::ClickFocus);
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setSingleStep(16);
}

TKorvelTableView::~TKorvelTableView() {
  SetTable(nullptr);
}

void TKorvelTableView::SetTable(TCustomKorvelTable* table) {
  if (FTable) {
    FTable->OnInvalidate = nullptr;
    FTable->OnScrollBarsChanged = nullptr;
    FTable->SetShowing(false);
    FTable->SetHasParent(false);
  }
  FTable = table;
  if (FTable) {
    FTable->OnInvalidate = [this] { viewport()->update(); };
    FTable->OnScrollBarsChanged = [this] { ApplyScrollBars(); };
    FTable->SetHasParent(true);
    ApplyStyle();
    PassBounds();
    FTable->SetShowing(isVisible());
  }
  viewport()->update();
}

template <class F>
void TKorvelTableView::Guarded(F&& call) {
  if (!FTable)
    return;
  try {
    call();
  } catch (const Exception& e) {
    qWarning("%s", qUtf8Printable(e.Message()));
  }
}

// The border and which bars may appear, as creating the window would set them.
void TKorvelTableView::ApplyStyle() {
  if (FTable->BorderStyle() == bsSingle) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  const TScrollStyle bars = FTable->ScrollBars();
  setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
  setFocusPolicy(FTable->TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  FTable->ScrollBarSize = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TKorvelTableView::PassBounds() {
  Guarded([&] { FTable->SetBounds(width(), height(), viewport()->width(), viewport()->height()); });
}

// The table's bar has Min..Max and a page, as the platform counts; Qt's maximum is the
// last position instead.
void TKorvelTableView::ApplyScrollBars() {
  if (!FTable || FSyncing)
    return;
  FSyncing = true;
  ApplyStyle();
  auto apply = [](QScrollBar* bar, const TScrollBarState& state) {
    const int last = std::max(state.Min, state.Max - std::max(state.Page - 1, 0));
    bar->setRange(state.Min, state.Page > state.Max - state.Min ? state.Min : last);
    bar->setPageStep(std::max(state.Page, 1));
    bar->setValue(state.Position);
  };
  apply(horizontalScrollBar(), FTable->HorzScrollBar());
  apply(verticalScrollBar(), FTable->VertScrollBar());
  FSyncing = false;
  PassBounds();
}

void TKorvelTableView::scrollContentsBy(int, int) {
  if (FTable && !FSyncing) {
    Guarded([&] {
      if (horizontalScrollBar()->value() != FTable->HorzScrollBar().Position)
        FTable->ScrollMessage(sbHorizontal, scTrack, horizontalScrollBar()->value());
      if (verticalScrollBar()->value() != FTable->VertScrollBar().Position)
        FTable->ScrollMessage(sbVertical, scTrack, verticalScrollBar()->value());
    });
  }
  viewport()->update();
}

void TKorvelTableView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  if (!FTable) {
    painter.fillRect(event->rect(), palette().base());
    return;
  }
  // The page is in the table's unzoomed 96-dpi pixels; one of them is one logical pixel here.
  const double zoom = FTable->Zoom() / 100.0;
  const QRect exposed = event->rect();
  const QRect unzoomed(int(exposed.left() / zoom) - 1, int(exposed.top() / zoom) - 1,
                       int(exposed.width() / zoom) + 3, int(exposed.height() / zoom) + 3);
  try {
    const TDisplayPage page = FTable->Paint(unzoomed);
    const double dpi = viewport()->logicalDpiY();
    const double scale = zoom * TCustomKorvelTable::ScreenDpi / dpi;
    painter.scale(scale, scale);
    ReplayPage(painter, page);
  } catch (const Exception& e) {
    qWarning("%s", qUtf8Printable(e.Message()));
  }
}

void TKorvelTableView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  PassBounds();
}

void TKorvelTableView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  Guarded([&] {
    PassBounds();
    FTable->SetShowing(true);
  });
}

void TKorvelTableView::hideEvent(QHideEvent* event) {
  QAbstractScrollArea::hideEvent(event);
  if (FTable)
    FTable->SetShowing(false);
}

// Every key goes to the table, arrows included: the view scrolls only as the table says.
void TKorvelTableView::keyPressEvent(QKeyEvent* event) {
  if (!FTable) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  int key = event->key();
  Guarded([&] { FTable->KeyDown(key, event->modifiers()); });
  event->accept();
}

void TKorvelTableView::mousePressEvent(QMouseEvent* event) {
  if (focusPolicy() & Qt::ClickFocus)
    setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  Guarded([&] { FTable->MouseDown(event->button(), event->modifiers(), at.x(), at.y()); });
}

void TKorvelTableView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] { FTable->MouseUp(event->button(), event->modifiers(), at.x(), at.y()); });
}

void TKorvelTableView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0 && event->angleDelta().x() != 0) {
    event->ignore();
    return;
  }
  bool handled = false;
  Guarded([&] { handled = FTable->MouseWheel(delta); });
  event->setAccepted(handled);
}

void TKorvelTableView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  Guarded([&] { FTable->DoEnter(); });
}

void TKorvelTableView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  Guarded([&] { FTable->DoExit(); });
}

void TKorvelTableView::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  Guarded([&] { FTable->MouseLeave(); });
}

void TKorvelTableView::dragEnterEvent(QDragEnterEvent* event) {
  dragMoveEvent(event);
}

void TKorvelTableView::dragMoveEvent(QDragMoveEvent* event) {
  bool accept = false;
  const QPoint at = event->position().toPoint();
  Guarded([&] {
    if (FTable->OnDragOver)
      FTable->OnDragOver(FTable, event->source(), at.x(), at.y(), accept);
  });
  event->setAccepted(accept);
}

void TKorvelTableView::dropEvent(QDropEvent* event) {
  const QPoint at = event->position().toPoint();
  Guarded([&] {
    if (FTable->OnDragDrop)
      FTable->OnDragDrop(FTable, event->source(), at.x(), at.y());
  });
  event->acceptProposedAction();
}
