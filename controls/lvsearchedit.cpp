#include "controls/lvsearchedit.h"

#include "controls/korvellistview.h"
#include "foundation/textutils.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {
QString Prepared(const QString& text) {
  return RemoveDiacritics(text.toUpper());
}
}  // namespace

TLVSearchEdit::TLVSearchEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

int32_t TLVSearchEdit::FindItem(const QString& text) const {
  if (!FListView || text.isEmpty())
    return -1;
  const QString wanted = Prepared(text);
  for (int32_t i = 0; i < FListView->ItemCount(); ++i)
    if (Prepared(FListView->Item(i).Caption).startsWith(wanted))
      return i;
  return -1;
}

void TLVSearchEdit::Change() {
  if (OnChange)
    OnChange(this);
  if (!FListView)
    return;
  int32_t found = FindItem(text());
  if (OnSearchItem)
    OnSearchItem(this, found);
  ShowItem(FListView, found);
}

// Scrolls by the distance between the row and the row in the middle of those visible.
void TLVSearchEdit::ShowItem(TKorvelListview* ListView, int32_t Item) {
  ListView->SetSelected(-1);
  if (Item < 0 || Item >= ListView->ItemCount())
    return;
  ListView->SetSelected(Item);
  const QModelIndex top = ListView->indexAt(QPoint(1, 1));
  if (!top.isValid())
    return;
  const int rowHeight = std::max(ListView->visualRect(top).height(), 1);
  const int middle = top.row() + ListView->viewport()->height() / rowHeight / 2;
  if (middle < 0 || middle >= ListView->ItemCount())
    return;
  QAbstractItemModel* model = ListView->model();
  const int dy =
      ListView->visualRect(model->index(Item, 0)).top() - ListView->visualRect(model->index(middle, 0)).top();
  QScrollBar* bar = ListView->verticalScrollBar();
  bar->setValue(bar->value() + dy);
}

// Up and Down stay in the edit and move the list's selection; every key first puts the
// selection back on the row it stands on and makes that row visible.
void TLVSearchEdit::keyPressEvent(QKeyEvent* event) {
  const int32_t selected = FListView ? FListView->Selected() : -1;
  if (selected < 0) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  int32_t index = selected;
  const bool move = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
  if (event->key() == Qt::Key_Down && index < FListView->ItemCount() - 1)
    ++index;
  else if (event->key() == Qt::Key_Up && index > 0)
    --index;
  FListView->SetSelected(index);
  FListView->scrollTo(FListView->model()->index(index, 0), QAbstractItemView::EnsureVisible);
  if (move)
    event->accept();
  else
    QLineEdit::keyPressEvent(event);
}
