#include "reports/chosencolumns.h"

#include "foundation/gui/reportcanvas.h"
#include "reports/korvellabel.h"
#include "reports/korvelmemo.h"
#include "reports/reportband.h"

#include <algorithm>

namespace {
// A value control of one column at (x, y), as wide as the column and one step high.
template <class TControl>
TControl* PlaceValue(TReportBand& band, const TChosenColumn& column, int32_t tag, int x, int y,
                     const TChosenColumnsLayout& layout) {
  auto* control = band.Add<TControl>();
  control->Tag = tag;
  control->Left = x;
  control->Top = y;
  control->Width = column.Width;
  control->Height = layout.Step;
  control->Alignment = column.Alignment;
  control->Font.Size = layout.FontSize;
  return control;
}

TReportPrintable* AddValueControl(TReportBand& band, const TChosenColumn& column, int32_t tag, int x, int y,
                                  const TChosenColumnsLayout& layout) {
  if (column.Memo) {
    auto* memo = PlaceValue<TQRKorvelMemo>(band, column, tag, x, y, layout);
    memo->Lines = QStringLiteral(" ");
    memo->OnPrint = layout.MemoPrint;
    return memo;
  }
  auto* label = PlaceValue<TQRKorvelLabel>(band, column, tag, x, y, layout);
  label->Caption = QStringLiteral(" ");
  label->OnPrint = layout.LabelPrint;
  return label;
}
}  // namespace

TChosenColumnControls BuildChosenColumns(TReportBand& header, TReportBand& detail, TReportBand* partner,
                                         const std::vector<TChosenColumn>& columns,
                                         const TChosenColumnsLayout& layout) {
  TChosenColumnControls made;
  int x = layout.StartX, y = 0;
  TReportCanvas measure;
  for (TChosenColumn column : columns) {
    if (column.WholeHeading) {
      measure.Font.Bold = true;
      measure.Font.Size = layout.FontSize;
      // The label's own leading blank, and one more to keep it off the next heading.
      column.Width = std::max(column.Width,
                              measure.TextWidth(QStringLiteral("  ") + column.Heading) + layout.HeadingGap);
    }
    if (x + column.Width > layout.BandWidth && x > 0) {
      y += layout.Step;
      x = 0;
      header.Height += layout.Step;
      detail.Height += layout.Step;
      detail.FrameBottom = true;
      ++made.Lines;
    }
    auto* heading = header.Add<TQRKorvelLabel>();
    heading->Left = x;
    heading->Top = y;
    heading->Width = column.Width - layout.HeadingGap;
    heading->Height = layout.Step;
    heading->Caption = column.Heading;
    heading->Alignment = column.Alignment;
    heading->Font.Bold = true;
    heading->Font.Size = layout.FontSize;
    made.Headings.push_back(heading);
    made.Values.push_back(AddValueControl(detail, column, column.Tag, x, y, layout));
    if (partner && layout.HasPartner && layout.HasPartner(column.Tag))
      made.PartnerValues.push_back(AddValueControl(*partner, column, column.Tag + 1000, x, y, layout));
    x += column.Width;
  }
  return made;
}
