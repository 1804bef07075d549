#pragma once

#include "controls/korveldraw.h"

#include <QStringList>

// A draw view as stable text: the view's settings, then one line per row with its height and
// one token per cell, consecutive equal tokens written once with "*n". A cell token is its
// frames (L T R B, "-" for none), "~" when hidden, its width, "#tag", a colour other than the
// window's, "x" for a printed cross, then its items: [kind alignment flags 'text' tTag]. An
// optional entry column's cell writes its kinds as E0, E1, E2 and leaves out its width, so that
// the fourteen columns of a row collapse into one token.
namespace korveldrawdump {

inline QString ColorText(const QColor& color) {
  if (color == QColor(Qt::blue))
    return QStringLiteral("blue");
  if (color == QColor(Qt::red))
    return QStringLiteral("red");
  if (color == QColor(Qt::black))
    return QString();
  return color.name();
}

inline QString EntryKind(const TKorvelDraw& view, int32_t kind, int32_t width, bool& entryCell) {
  for (const auto& column : view.DrawColumns) {
    const int32_t family = kind == column->Type0   ? 0
                           : kind == column->Type1 ? 1
                           : kind == column->Type2 ? 2
                                                   : -1;
    if (family >= 0) {
      entryCell = entryCell && width == column->Width;
      return QStringLiteral("E%1").arg(family);
    }
  }
  entryCell = false;
  return QStringLiteral("k%1").arg(kind);
}

inline QString CellToken(const TKorvelDraw& view, const TKorvelTableCell& cell) {
  QString frames;
  if (cell.FrameLeft)
    frames += u'L';
  if (cell.FrameTop)
    frames += u'T';
  if (cell.FrameRight)
    frames += u'R';
  if (cell.FrameBottom)
    frames += u'B';
  if (frames.isEmpty())
    frames = QStringLiteral("-");
  QStringList items;
  bool entryCell = cell.Items().Count() > 0;
  for (int32_t i = 0; i < cell.Items().Count(); ++i) {
    const TKorvelTableCellItem& item = *cell.Items().At(i);
    static const char* const kHorizontal = "LRClr";
    static const char* const kVertical = "TBCtb";
    static const char* const kItem = "FTB";
    QString text = QStringLiteral("[") + EntryKind(view, item.ItemType, cell.Width(), entryCell) + u' ' +
                   QLatin1Char(kHorizontal[item.HorizontalAlignment]) +
                   QLatin1Char(kVertical[item.VerticalAlignment]) + QLatin1Char(kItem[item.ItemAlignment]);
    QString flags;
    if (item.FontBold)
      flags += u'b';
    if (item.FontItalic)
      flags += u'i';
    if (item.MultiLine)
      flags += u'm';
    if (item.ShrinkToFit)
      flags += u's';
    if (!flags.isEmpty())
      text += u' ' + flags;
    if (const QString color = ColorText(item.FontColor); !color.isEmpty())
      text += u' ' + color;
    if (!item.Text.isEmpty())
      text += QStringLiteral(" '") + item.Text + u'\'';
    if (item.Tag != 0)
      text += QStringLiteral(" t%1").arg(item.Tag);
    items << text + u']';
  }
  QString token = frames;
  if (!cell.Visible)
    token += u'~';
  if (!entryCell)
    token += QStringLiteral(" w%1").arg(cell.Width());
  if (cell.Tag != 0)
    token += QStringLiteral(" #%1").arg(cell.Tag);
  if (cell.Color != clWindow)
    token += u' ' + cell.Color.name();
  if (cell.ReplaceColorWhenPrinting)
    token += QStringLiteral(" x");
  for (const QString& item : items)
    token += u' ' + item;
  return token;
}

inline QString Dump(const TKorvelDraw& view) {
  QString text = QStringLiteral("view %1 sheet %2 subtype %3 consolation %4 rows %5 home %6,%7 end %8,%9\n")
                     .arg(view.ID())
                     .arg(view.SheetID())
                     .arg(int(view.DrawSubType()))
                     .arg(view.IsConsolation ? 1 : 0)
                     .arg(view.Rows())
                     .arg(view.HomePos().x())
                     .arg(view.HomePos().y())
                     .arg(view.EndPos().x())
                     .arg(view.EndPos().y());
  for (int32_t r = 0; r < view.Rows(); ++r) {
    const TKorvelTableRow& row = *view.KorvelTableRows().At(r);
    QStringList tokens;
    QString previous;
    int32_t repeat = 0;
    auto flush = [&]() {
      if (repeat > 0)
        tokens << (repeat == 1 ? previous : QStringLiteral("%1 *%2").arg(previous).arg(repeat));
    };
    for (int32_t c = 0; c < row.Cols(); ++c) {
      const QString token = CellToken(view, *row.KorvelTableCells().At(c));
      if (token == previous) {
        ++repeat;
        continue;
      }
      flush();
      previous = token;
      repeat = 1;
    }
    flush();
    text += QStringLiteral("r%1 h%2: ").arg(r).arg(row.Height) + tokens.join(QStringLiteral(" | ")) + u'\n';
  }
  return text;
}

}  // namespace korveldrawdump
