#include "app/roster/entryrowpainter.h"

#include "model/kernel/alltournamentkinds.h"

#include <QPainter>

namespace {

// One player's line of a cell: player 1 the top 17 pixels, player 2 the bottom 17.
QRect PlayerLine(const QRect& cell, int32_t playerNo) {
  constexpr int32_t kLine = 17;
  return playerNo == 2 ? QRect(cell.left(), cell.bottom() + 1 - kLine, cell.width(), kLine)
                       : QRect(cell.left(), cell.top(), cell.width(), kLine);
}

Qt::Alignment TextAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

void DrawCellContent(QPainter& painter, const QRect& cell, const TEntryCell& content, int32_t playerNo,
                     const TEntryColumnDef& column, const TEntryRowPaint& paint, const QColor& textColour) {
  if (content.Mark.isValid() && content.Mark != Qt::white) {
    painter.fillRect(content.MarkOnCell ? cell : PlayerLine(cell, playerNo), content.Mark);
  }
  const int32_t offset = playerNo == 2 ? 16 : 0;
  if (content.Icon >= 0 && paint.SmallImage) {
    const QImage icon = paint.SmallImage(content.Icon);
    if (!icon.isNull())
      painter.drawImage(cell.left() + 1, cell.top() + offset, icon);
  }
  int32_t indent = 0;
  if (content.Flag >= 0 && paint.FlagImage) {
    const QImage flag = paint.FlagImage(content.Flag);
    if (!flag.isNull()) {
      painter.drawImage(cell.left() + 2, cell.top() + 1 + (playerNo == 2 ? 17 : 0), flag);
      indent = flag.width() + 1;
    }
  }
  if (content.Text.isEmpty())
    return;
  // A marked line is written in window-text whatever the selection.
  painter.setPen(content.Mark.isValid() ? paint.Palette.color(QPalette::WindowText) : textColour);
  const QRect area(cell.left() + indent + 4, cell.top() + offset, cell.width() - indent - 8, 17);
  const QString text = painter.fontMetrics().elidedText(content.Text, Qt::ElideRight, area.width());
  painter.drawText(area, int(TextAlignment(column.Alignment) | Qt::AlignTop | Qt::TextSingleLine), text);
}

}  // namespace

void PaintEntryRow(QPainter& painter, const QRect& row, const TEntryRowPaint& paint) {
  const TEntry* entry = paint.Entry;
  if (!entry || !entry->Player1() || !paint.Context.StageEntry || !paint.Columns)
    return;
  painter.save();
  const QPalette& palette = paint.Palette;
  const QColor textColour = palette.color(paint.Selected ? QPalette::HighlightedText : QPalette::WindowText);
  painter.fillRect(row, palette.color(paint.Selected ? QPalette::Highlight : QPalette::Base));
  const TEntryColumnSet& columns = *paint.Columns;
  const size_t count = std::min(columns.size(), paint.Cells.size());
  if (paint.SortColumn > 0 && !paint.Selected && size_t(paint.SortColumn) < count)
    painter.fillRect(paint.Cells[size_t(paint.SortColumn)], entrymarks::SortShade);
  const bool doubles = paint.Context.Event && paint.Context.Event->IsDoubles();
  for (size_t i = 0; i < count; ++i) {
    const TEntryColumnDef& column = columns[i];
    const QRect& cell = paint.Cells[i];
    painter.setClipRect(cell);
    DrawCellContent(painter, cell, EntryCellContent(*entry, column.ColumnID, 1, paint.Context), 1, column, paint,
                    textColour);
    if (entry->Player2()) {
      DrawCellContent(painter, cell, EntryCellContent(*entry, column.ColumnID, 2, paint.Context), 2, column, paint,
                      textColour);
    } else if (doubles && column.ColumnID == 4) {
      TEntryCell partner;
      partner.Text = PartnerLineText(*entry);
      painter.fillRect(PlayerLine(cell, 2), entrymarks::Amber);
      DrawCellContent(painter, cell, partner, 2, column, paint,
                      paint.Selected ? textColour : palette.color(QPalette::Disabled, QPalette::WindowText));
    }
    painter.setClipping(false);
  }
  painter.restore();
}
