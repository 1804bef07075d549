#include "reports/federation/qorlistlayout.h"

#include "model/information/reportcolumn.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportband.h"
#include "reports/engine/reportunits.h"

#include <vector>

namespace {
constexpr int kQOROuterLine = 8;
constexpr int kQORInnerLine = 3;
constexpr int kQORCaptionFontSize = 7;
constexpr int kQORRowFontSize = 8;

TTextAlignment QORColumnAlignment(const TReportColumn& column) {
  switch (column.Alignment) {
    case taRightJustify:
      return TTextAlignment::Right;
    case taCenter:
      return TTextAlignment::Center;
    default:
      return TTextAlignment::Left;
  }
}

// A framed, fixed-size label of one column at (left, top).
TQRKorvelLabel* AddQORCell(TReportBand& band, int left, int top, int width, int height) {
  auto* label = band.Add<TQRKorvelLabel>();
  label->Left = left;
  label->Top = top;
  label->Width = width;
  label->Height = height;
  label->Transparent = true;
  label->Layout = TTextLayout::Center;
  for (TQRKorvelLine* side : {&label->KorvelFrame.Top, &label->KorvelFrame.Bottom, &label->KorvelFrame.Left,
                              &label->KorvelFrame.Right})
    side->Width = kQORInnerLine;
  return label;
}

// The outer sides of the first and last column are drawn heavier.
void MarkQOREdges(TQRKorvelLabel* label, bool first, bool last) {
  if (first)
    label->KorvelFrame.Left.Width = kQOROuterLine;
  if (last)
    label->KorvelFrame.Right.Width = kQOROuterLine;
}
}  // namespace

QString QORCaptionLines(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

std::unique_ptr<TReportColumn> LayOutQORListColumns(TReportBand& header, TReportBand& detail,
                                                    const TReportColumnList& columns,
                                                    const TQORListLayout& layout) {
  std::vector<const TReportColumn*> all(columns.Data().begin(), columns.Data().end());
  std::unique_ptr<TReportColumn> filler;
  int pixels = 0;
  for (const TReportColumn* column : all)
    pixels += column->PrintWidth;
  const int used = PixelsToReportUnits(pixels);
  if (!all.empty() && used < layout.BandWidth) {
    filler = std::make_unique<TReportColumn>();
    filler->PrintWidth = ScaleFromScreenDPI(layout.BandWidth - used, 254);
    all.push_back(filler.get());
  }

  int before = 0;  // pixels of the columns to the left
  for (size_t i = 0; i < all.size(); ++i) {
    const TReportColumn& column = *all[i];
    const bool first = i == 0, last = i + 1 == all.size();
    // From the running total, so rounding never leaves a gap between two columns; the filler
    // ends exactly at the band's edge.
    const int left = PixelsToReportUnits(before);
    before += column.PrintWidth;
    const int width = (filler && last ? layout.BandWidth : PixelsToReportUnits(before)) - left;
    const TTextAlignment alignment = QORColumnAlignment(column);

    TQRKorvelLabel* caption =
        AddQORCell(header, left, header.Height - layout.HeaderHeight, width, layout.HeaderHeight);
    caption->Caption = QORCaptionLines(column.PrintCaption());
    caption->Font.Size = kQORCaptionFontSize;
    caption->Alignment = TTextAlignment::Center;
    caption->KorvelFrame.Top.Width = kQOROuterLine;
    caption->KorvelFrame.Bottom.Width = kQOROuterLine;
    MarkQOREdges(caption, first, last);

    TQRKorvelLabel* row = AddQORCell(detail, left, 0, width, layout.RowHeight);
    row->Caption = QStringLiteral(" ");
    row->Font.Size = kQORRowFontSize;
    row->Font.Bold = first;
    row->Alignment = alignment;
    row->Tag = column.ColumnID;
    row->OnPrint = layout.LabelPrint;
    MarkQOREdges(row, first, last);
    if (layout.Doubles) {
      row->KorvelFrame.Bottom.Width = 1;
      row->KorvelFrame.Bottom.Style = 1;
    }

    if (layout.Group) {
      TQRKorvelLabel* group = AddQORCell(*layout.Group, left, 0, width, layout.RowHeight);
      group->Caption = QStringLiteral(" ");
      group->Font.Size = kQORRowFontSize;
      group->Font.Bold = true;
      group->Alignment = alignment;
      group->Tag = column.ColumnID;
      group->OnPrint = layout.GroupLabelPrint;
      MarkQOREdges(group, first, last);
    }

    if (layout.Doubles) {
      // Entry-level columns (codes of 200 and above) print once, on player 1's row.
      TQRKorvelLabel* partner = AddQORCell(detail, left, layout.RowHeight, width, layout.RowHeight);
      partner->Caption = QStringLiteral(" ");
      partner->Font.Size = kQORRowFontSize;
      partner->Alignment = alignment;
      partner->Tag = column.ColumnID < 200 ? column.ColumnID + 1000 : 0;
      partner->OnPrint = layout.LabelPrint;
      partner->KorvelFrame.Top.Width = 0;
      MarkQOREdges(partner, first, last);
    }
  }
  return filler;
}
