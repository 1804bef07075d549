#pragma once

#include <QAbstractScrollArea>

class TCustomKorvelTable;

// Shows a cell table: hands it the widget's size, scroll bars, keys, clicks, the wheel, drags
// and the focus, and replays what the table paints, scaled for its zoom. The table is not
// owned; it must outlive the view or be taken away with SetTable(nullptr).
class TKorvelTableView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TKorvelTableView(QWidget* parent = nullptr);
  ~TKorvelTableView() override;

  TCustomKorvelTable* Table() const { return FTable; }
  void SetTable(TCustomKorvelTable* table);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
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
  // Runs a table call from an event handler: a fault becomes a message, never escapes.
  template <class F>
  void Guarded(F&& call);

  TCustomKorvelTable* FTable = nullptr;
  bool FSyncing = false;  // scroll bars being set from the table
};
