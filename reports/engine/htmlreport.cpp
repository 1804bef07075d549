#include "reports/engine/htmlreport.h"

#include "reports/engine/reportband.h"
#include "reports/engine/reportprintable.h"
#include "foundation/gui/reportcanvas.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {
// The document is laid out in 96 dpi pixels; the report counts tenths of a millimetre.
constexpr double kPixel = 254.0 / 96.0;

TReportFont ReportFontOf(const QTextCharFormat& format) {
  const QFont font = format.font();
  TReportFont result;
  result.Family = font.family();
  if (font.pointSizeF() > 0)
    result.Size = int(std::lround(font.pointSizeF()));
  else if (font.pixelSize() > 0)
    result.Size = int(std::lround(font.pixelSize() * 72.0 / 96.0));
  result.Bold = font.bold();
  result.Italic = font.italic();
  result.Underline = font.underline();
  result.StrikeOut = font.strikeOut();
  if (format.foreground().style() != Qt::NoBrush)
    result.Color = format.foreground().color();
  return result;
}

// Draws the row the report is on.
class TRowPrintable : public TReportPrintable {
 public:
  explicit TRowPrintable(const THtmlReport::TRow* const& row) : FRow(row) {}
  void Print(TReport& report, int ofsX, int ofsY) override {
    if (!FRow)
      return;
    TReportCanvas& canvas = report.Canvas();
    const TReportFont saved = canvas.Font;
    for (const THtmlReport::TFragment& fragment : FRow->Fragments) {
      if (!fragment.Picture.isNull()) {
        canvas.DrawImage(QRect(QPoint(ofsX + fragment.Left, ofsY + fragment.Top), fragment.Size), fragment.Picture);
        continue;
      }
      canvas.Font = fragment.Font;
      canvas.TextOut(ofsX + fragment.Left, ofsY, fragment.Text);
    }
    canvas.Font = saved;
  }
  int StretchHeight(TReport&) override { return FRow ? FRow->Height : 0; }

 private:
  const THtmlReport::TRow* const& FRow;
};

// The page with the pictures its source gives, so that they take their room in the lines.
class TPictureDocument final : public QTextDocument {
 public:
  explicit TPictureDocument(const THtmlReport::TPictures& pictures) : FPictures(pictures) {}
  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::ImageResource || !FPictures)
      return QVariant();
    const QImage picture = FPictures(QUrl::fromPercentEncoding(name.toEncoded()));
    return picture.isNull() ? QVariant() : QVariant(picture);
  }

 private:
  const THtmlReport::TPictures& FPictures;
};
}  // namespace

THtmlReport::THtmlReport(const QString& html, const QString& title, TPictures pictures)
    : FHtml(html), FPictures(std::move(pictures)) {
  ReportTitle = title;
  TReportBand* detail = AddBand(TBandKind::Detail, 1);
  TRowPrintable* row = detail->Add<TRowPrintable>(FCurrent);
  row->Height = 1;
}

std::vector<THtmlReport::TRow> THtmlReport::LayOut(const QString& html, int bodyWidth, const TPictures& pictures) {
  TPictureDocument document(pictures);
  document.setHtml(html);
  document.setTextWidth(bodyWidth / kPixel);
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  // Lines by their top, so that the cells of one table row share a row.
  std::map<int, TRow> rows;
  std::map<int, int> lineHeights;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* text = block.layout();
    if (!text)
      continue;
    const QRectF box = layout->blockBoundingRect(block);
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      const int top = int(std::lround((box.top() + line.y()) * kPixel));
      const int lineStart = line.textStart();
      const int lineEnd = lineStart + line.textLength();
      lineHeights[top] = std::max(lineHeights[top], int(std::lround(line.height() * kPixel)));
      for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(lineStart, fragment.position() - block.position());
        const int end = std::min(lineEnd, fragment.position() - block.position() + fragment.length());
        if (start >= end)
          continue;
        const QString part = block.text().mid(start, end - start);
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
          const QImage picture =
              document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
          if (picture.isNull())
            continue;
          // Each picture of the run where the line puts it: at its top, bottom or middle, or
          // standing on its base line.
          double pictureTop = line.ascent() - picture.height();
          switch (format.verticalAlignment()) {
            case QTextCharFormat::AlignTop:
              pictureTop = 0;
              break;
            case QTextCharFormat::AlignBottom:
              pictureTop = line.height() - picture.height();
              break;
            case QTextCharFormat::AlignMiddle:
              pictureTop = (line.height() - picture.height()) / 2;
              break;
            default:
              break;
          }
          for (int at = start; at < end; ++at) {
            TFragment shown;
            shown.Left = int(std::lround((box.left() + line.cursorToX(at)) * kPixel));
            shown.Picture = picture;
            shown.Size = QSize(int(std::lround(picture.width() * kPixel)), int(std::lround(picture.height() * kPixel)));
            shown.Top = int(std::lround(pictureTop * kPixel));
            rows[top].Fragments.push_back(shown);
          }
          continue;
        }
        if (part.trimmed().isEmpty())
          continue;
        TFragment text;
        text.Left = int(std::lround((box.left() + line.cursorToX(start)) * kPixel));
        text.Text = part;
        text.Font = ReportFontOf(fragment.charFormat());
        rows[top].Fragments.push_back(std::move(text));
      }
    }
  }
  std::vector<TRow> result;
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    TRow row = std::move(it->second);
    const auto next = std::next(it);
    row.Height = next == rows.end() ? lineHeights[it->first] : next->first - it->first;
    result.push_back(std::move(row));
  }
  return result;
}

void THtmlReport::BeforePrint(bool&) {
  FRows = LayOut(FHtml, ColumnWidth(), FPictures);
  FNext = 0;
  FCurrent = nullptr;
}

void THtmlReport::NeedData(bool& moreData) {
  moreData = FNext < FRows.size();
  // The last page allowed ends where its body is full.
  if (moreData && PageNumber() >= MaxPages && AvailableSpace() < FRows[FNext].Height)
    moreData = false;
  FCurrent = moreData ? &FRows[FNext++] : nullptr;
}
