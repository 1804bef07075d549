#include "draws/gui/entryrows.h"

#include "model/information/reportcolumn.h"
#include "model/kernel/tournament.h"

#include <QHeaderView>
#include <QPainter>
#include <QPalette>

std::vector<TListColumn> EntryListColumns(const TTournament& tournament, const std::vector<int32_t>& ids) {
  std::vector<TListColumn> columns;
  for (int32_t id : ids) {
    TListColumn column;
    if (const TReportColumn* source = tournament.EntryColumns().ItemByID(id)) {
      column.Caption = source->Caption;
      column.Width = source->Width > 0 ? source->Width : column.Width;
      column.Alignment = source->Alignment == taRightJustify ? Qt::AlignRight
                         : source->Alignment == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    }
    if (id == 1)
      column.Caption.clear();
    columns.push_back(column);
  }
  return columns;
}

QSize TEntryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(FHeight);
  return size;
}

TKorvelListview* NewEntryList(QWidget* parent, const TTournament& tournament, const std::vector<int32_t>& ids,
                              TEntryRowDelegate*& rows) {
  auto* list = new TKorvelListview(parent);
  list->setObjectName(QStringLiteral("lvEntries"));
  list->OwnerDraw = true;
  rows = new TEntryRowDelegate(16, list);
  list->setItemDelegate(rows);
  list->SetColumns(EntryListColumns(tournament, ids));
  return list;
}

void PaintEntryRow(QPainter& canvas, TKorvelListview& list, const QRect& rect, bool selected, int32_t lines,
                   int32_t lineOffset, const TEntryCellText& text) {
  const QPalette& palette = list.palette();
  canvas.save();
  canvas.fillRect(rect, selected ? palette.highlight() : palette.base());
  canvas.setPen(selected ? palette.highlightedText().color() : palette.text().color());
  const int32_t lineHeight = list.fontMetrics().height();
  const std::vector<TListColumn>& columns = list.Columns();
  for (int32_t c = 0; c < int32_t(columns.size()); ++c) {
    const int32_t left = rect.left() + list.header()->sectionViewportPosition(c);
    const int32_t right = c + 1 < int32_t(columns.size())
                              ? rect.left() + list.header()->sectionViewportPosition(c + 1)
                              : left + list.header()->sectionSize(c);
    for (int32_t line = 0; line < lines; ++line) {
      const QString value = text(c, line);
      if (value.isEmpty())
        continue;
      const QRect cell(left + 2, rect.top() + line * lineOffset, std::max(right - left - 4, 0), lineHeight);
      // Cut to the column with an ellipsis, as the roster's lists do.
      canvas.drawText(cell, int(columns[c].Alignment | Qt::AlignVCenter),
                      canvas.fontMetrics().elidedText(value, Qt::ElideRight, cell.width()));
    }
  }
  canvas.restore();
}
