#pragma once

#include <QAbstractScrollArea>

class QScrollBar;
class TCellControl;

// Shows a cell table or cell grid: hands it the widget's size, scroll bars, keys, clicks, the
// wheel, drags and the focus, and replays what it paints, scaled for its zoom. The control is
// not owned; it must outlive the view or be taken away with SetControl(nullptr).
class TCellControlView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TCellControlView(QWidget* parent = nullptr);
  ~TCellControlView() override;

  TCellControl* Control() const { return FControl; }
  void SetControl(TCellControl* control);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void ApplyStyle();
  void ApplyScrollBars();
  void PassBounds();
  void BarAction(QScrollBar* bar, int action);
  // Runs a control call from an event handler: a fault is reported, never escapes the slot.
  template <class F>
  void Guarded(F&& call);

  TCellControl* FControl = nullptr;
  bool FSyncing = false;  // scroll bars being set from the control
};
