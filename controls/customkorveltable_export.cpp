#include "controls/customkorveltable.h"

#include "foundation/gui/reportcanvas.h"
#include "foundation/xmlescape.h"

#include <memory>
#include <vector>

namespace {
// The page size of printed headers and footers, in the table's pixels.
constexpr int32_t kHeaderWidth = 690;
constexpr int32_t kHeaderHeight = 100;

// What a cell of the XSL export becomes.
enum TXSLCellType { xslNone, xslLine1, xslLine2, xslFields, xslEmpty };

struct TXSLCell {
  int32_t Tag = 0;
  TXSLCellType CellType = xslNone;
  bool FrameRight = false;
  bool FrameBottom = false;
  QString Text;
};
using TXSLCellRow = std::vector<TXSLCell>;
using TXSLRows = std::vector<TXSLCellRow>;

// A block's completion must not read past a row that is shorter than the block.
TXSLCell& XSLCellAt(TXSLRows& rows, size_t row, size_t index) {
  if (index >= rows[row].size())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return rows[row][index];
}

// Cell widths joined by hyphens: a new HTML table starts where this changes.
QString WidthSignature(const TKorvelTableRows& rows, int32_t index) {
  QString signature;
  if (index >= rows.Count())
    return signature;
  const TKorvelTableCells& cells = rows.At(index)->KorvelTableCells();
  for (int32_t c = 0; c < cells.Count(); ++c)
    signature += QString::number(cells.At(c)->Width()) + u'-';
  return signature;
}

// An item's text for a published page: escaped, its first line break a break tag.
QString HtmlItemText(const TKorvelTableCellItem& item) {
  QString text;
  const qsizetype lineBreak = item.Text.indexOf(QLatin1String("\r\n"));
  if (lineBreak >= 0)
    text = XmlEscape(QStringView(item.Text).left(lineBreak)) + QLatin1String("<BR>") +
           XmlEscape(QStringView(item.Text).mid(lineBreak + 2));
  else
    text = XmlEscape(item.Text);
  if (text.isEmpty())
    text = QStringLiteral("&nbsp;");
  if (item.FontBold)
    text = QLatin1String("<B>") + text + QLatin1String("</B>");
  return text;
}

QString HtmlCellLine(const TKorvelTableCell& cell) {
  QString text;
  const TKorvelTableCellItems& items = cell.Items();
  for (int32_t i = 0; i < items.Count(); ++i) {
    text += QLatin1String("<NOBR>") + HtmlItemText(*items.At(i)) + QLatin1String("</NOBR>");
    if (i < items.Count() - 1)
      text += QLatin1String("<br>");
  }
  if (items.Count() == 0)
    text = QStringLiteral("&nbsp;");
  QString frames;
  if (cell.FrameTop)
    frames += u't';
  if (cell.FrameBottom)
    frames += u'b';
  if (cell.FrameLeft)
    frames += u'l';
  if (cell.FrameRight)
    frames += u'r';
  const QString frameClass = frames.isEmpty() ? QString() : QStringLiteral("class=\"border%1\"").arg(frames);
  return QStringLiteral("  <TD width = \"20\" %1>%2</TD>").arg(frameClass, text);
}

// Each match block continues on the row below as its second line; a block in the third
// column also makes the second column its fields and empties that column below.
void CompleteXSLRows(TXSLRows& rows) {
  for (size_t a = 0; a < rows.size(); ++a) {
    for (size_t c = 0; c < rows[a].size(); ++c) {
      if (rows[a][c].CellType != xslLine1)
        continue;
      const int32_t tag = rows[a][c].Tag;
      if (a + 1 < rows.size()) {
        TXSLCell& below = XSLCellAt(rows, a + 1, c);
        below.Tag = tag;
        below.CellType = xslLine2;
        if (c == 2) {
          for (size_t b = a + 1; b < rows.size(); ++b) {
            TXSLCell& empty = XSLCellAt(rows, b, 1);
            empty.Tag = 0;
            empty.CellType = xslEmpty;
          }
        }
      }
      if (c == 2) {
        TXSLCell& fields = XSLCellAt(rows, a, 1);
        fields.Tag = tag;
        fields.CellType = xslFields;
      }
    }
  }
}

QString XSLCellLine(const TXSLCell& cell, size_t index) {
  QString letters;
  if (cell.FrameBottom)
    letters += u'b';
  if (cell.FrameRight && index > 1)
    letters += u'r';
  const QString cls = letters.isEmpty() ? QString() : QStringLiteral(" class=\"line_%1\"").arg(letters);
  switch (cell.CellType) {
    case xslLine1:
      return QStringLiteral(
                 "      <td%1>&#160;<xsl:apply-templates select=\"draw/items/item%2/line1\"/>&#160;</td>")
          .arg(cls)
          .arg(cell.Tag);
    case xslLine2:
      return QStringLiteral(
                 "      <td%1>&#160;<xsl:apply-templates select=\"draw/items/item%2/line2\"/>&#160;</td>")
          .arg(cls)
          .arg(cell.Tag);
    case xslFields:
      return QStringLiteral("      <xsl:apply-templates select=\"draw/items/item%1/fields\"/>").arg(cell.Tag);
    case xslEmpty:
      return QStringLiteral("      <xsl:apply-templates select=\"draw/fields/empty\"/>");
    case xslNone:
      break;
  }
  return QStringLiteral("      <td%1>%2&#160;</td>").arg(cls, XmlEscape(cell.Text));
}
}  // namespace

// ---- printing -------------------------------------------------------------------------------

// A printed page of the table's pixels: empty and of no size while the control is hidden or
// has no size, else of the given size.
std::shared_ptr<TDisplayPage> TCustomKorvelTable::NewPrintPage(int32_t width, int32_t height) const {
  auto page = std::make_shared<TDisplayPage>();
  page->Dpi = ScreenDpi;
  const bool shown = Width() > 0 && Height() > 0 && Visible;
  page->Width = shown ? width : 0;
  page->Height = shown ? height : 0;
  return page;
}

// Whole-table positions ignore the scroll position while IsPrinting is set.
std::shared_ptr<const TDisplayPage> TCustomKorvelTable::PaintToMetaFile() {
  std::shared_ptr<TDisplayPage> page = NewPrintPage(TotalColWidth(), TotalRowHeight());
  if (page->Width == 0 && page->Height == 0)
    return page;
  TReportCanvas canvas(page.get());
  PrepareCanvas(canvas);
  canvas.BrushClear = false;  // a fresh device canvas has a white brush
  IsPrinting = true;
  try {
    PaintToCanvas(canvas, BorderWidth(), BorderWidth(), page->Width - 2 * BorderWidth(),
                  page->Height - 2 * BorderWidth());
  } catch (...) {
    IsPrinting = false;
    throw;
  }
  IsPrinting = false;
  return page;
}

std::shared_ptr<const TDisplayPage> TCustomKorvelTable::PaintHeaderToMetaFile() {
  std::shared_ptr<TDisplayPage> page = NewPrintPage(kHeaderWidth, kHeaderHeight);
  if (page->Width == 0)
    return page;
  TReportCanvas canvas(page.get());
  PrepareCanvas(canvas);
  canvas.BrushClear = false;
  canvas.Font.Family = QStringLiteral("tahoma");
  PaintHeaderToCanvas(canvas, 0, 0, kHeaderWidth, kHeaderHeight);
  return page;
}

// The footer of a printed table is always an empty strip.
std::shared_ptr<const TDisplayPage> TCustomKorvelTable::PaintFooterToMetaFile() {
  return NewPrintPage(kHeaderWidth, 1);
}

void TCustomKorvelTable::PaintHeaderToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset,
                                             int32_t AWidth, int32_t AHeight) {
  ACanvas.Rectangle(QRect(0, 0, AWidth, AHeight));
}

void TCustomKorvelTable::PaintFooterToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset,
                                             int32_t AWidth, int32_t AHeight) {
  ACanvas.Rectangle(QRect(0, 0, AWidth, AHeight));
}

// ---- export ---------------------------------------------------------------------------------

void TCustomKorvelTable::AsHTML(QStringList* HTML) {
  if (!HTML)
    return;
  Exporting = true;
  try {
    QString previous;
    QString current = WidthSignature(FKorvelTableRows, 0);
    for (int32_t r = 0; r < Rows(); ++r) {
      if (previous != current)
        HTML->append(
            QStringLiteral("<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">"));
      HTML->append(QStringLiteral(" <TR>"));
      const TKorvelTableCells& cells = FKorvelTableRows.At(r)->KorvelTableCells();
      for (int32_t c = 0; c < cells.Count(); ++c) {
        TKorvelTableCell* cell = cells.At(c);
        if (!cell->Visible)
          continue;
        UpdateCellInformation(cell, nullptr);
        HTML->append(HtmlCellLine(*cell));
      }
      HTML->append(QStringLiteral(" </TR>"));
      previous = current;
      current = WidthSignature(FKorvelTableRows, r + 1);
      if (previous != current)
        HTML->append(QStringLiteral("</table><BR>"));
    }
  } catch (...) {
    Exporting = false;
    throw;
  }
  Exporting = false;
}

void TCustomKorvelTable::AsXSL(QStringList* HTML) {
  if (!HTML)
    return;
  TXSLRows rows;
  for (int32_t r = 0; r < Rows(); ++r) {
    TXSLCellRow& row = rows.emplace_back();
    const TKorvelTableCells& cells = FKorvelTableRows.At(r)->KorvelTableCells();
    for (int32_t c = 0; c < cells.Count(); ++c) {
      const TKorvelTableCell* cell = cells.At(c);
      if (!cell->Visible)
        continue;
      TXSLCell& exported = row.emplace_back();
      const TKorvelTableCellItems& items = cell->Items();
      if (items.Count() > 0 && items.At(0)->ItemType == 1) {
        exported.CellType = xslLine1;
        exported.Tag = cell->Tag;
      }
      if (c == 0 && items.Count() > 0 && !items.At(0)->Text.isEmpty())
        exported.Text = items.At(0)->Text;
      exported.FrameRight = cell->FrameRight;
      exported.FrameBottom = cell->FrameBottom;
    }
  }
  CompleteXSLRows(rows);
  for (const TXSLCellRow& row : rows) {
    HTML->append(QStringLiteral("    <tr>"));
    for (size_t i = 0; i < row.size(); ++i)
      HTML->append(XSLCellLine(row[i], i));
    HTML->append(QStringLiteral("    </tr>"));
  }
}
