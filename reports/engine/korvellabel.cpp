#include "reports/engine/korvellabel.h"

#include "reports/engine/report.h"
#include "reports/engine/reportband.h"

namespace {
int AlignmentFlag(TTextAlignment alignment) {
  switch (alignment) {
    case TTextAlignment::Right:
      return dtRight;
    case TTextAlignment::Center:
      return dtCenter;
    default:
      return dtLeft;
  }
}
}  // namespace

TQRKorvelLabel::TQRKorvelLabel() {
  KorvelFrame.Parent = this;
  Width = 172;  // 65 × 13 design pixels
  Height = 34;
}

void TQRKorvelLabel::Print(TReport& report, int ofsX, int ofsY) {
  const TRect frameRect = PageRect(ofsX, ofsY);
  TRect r = frameRect;
  QString caption = Caption;
  if (OnPrint)
    OnPrint(*this, caption);

  if (report.Exporting())
    report.ExportText({0, r.Left, r.Top, Caption, Font, Alignment});
  if (!report.FinalPass() || !Enabled)
    return;

  TReportCanvas& canvas = report.Canvas();
  const TReportFont savedFont = canvas.Font;
  canvas.Font = Font;
  if (Alignment == TTextAlignment::Left)
    caption = u' ' + caption;
  if (Alignment == TTextAlignment::Right)
    caption += u' ';

  if (!Transparent) {
    canvas.BrushColor = Color;
    canvas.FillRect(r.Q());
  }
  canvas.BrushClear = true;

  int flags = (WordWrap ? dtWordBreak : 0) + dtExpandTabs + AlignmentFlag(Alignment);
  if (ShrinkToFit) {
    flags |= dtSingleLine;
    while (canvas.TextWidth(caption) > r.Width() && canvas.Font.Size > 4)
      --canvas.Font.Size;
  }
  QRect measured = canvas.MeasureText(r.Q(), caption, flags | dtCalcRect);
  if (Layout == TTextLayout::Center)
    r.Top += (r.Height() - measured.height()) / 2;
  else if (Layout == TTextLayout::Bottom)
    r.Top = r.Bottom - measured.height();
  if (FrameLeft)
    r.Left += 1;
  if (FrameTop)
    r.Top += 1;
  if (Alignment == TTextAlignment::Center) {
    flags &= ~dtCenter;
    r.Left += (r.Width() - measured.width()) / 2;
  }
  canvas.DrawText(r.Q(), caption, flags);

  if (FrameLeft || FrameTop || FrameRight || FrameBottom) {
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
    if (FrameTop)
      canvas.Line(frameRect.Left, frameRect.Top, frameRect.Right, frameRect.Top);
    if (FrameLeft)
      canvas.Line(frameRect.Left, frameRect.Top, frameRect.Left, frameRect.Bottom);
    if (FrameRight)
      canvas.Line(frameRect.Right, frameRect.Top, frameRect.Right, frameRect.Bottom);
    if (FrameBottom)
      canvas.Line(frameRect.Left, frameRect.Bottom, frameRect.Right, frameRect.Bottom);
  }
  KorvelFrame.PaintToCanvas(canvas, frameRect);
  canvas.Font = savedFont;
}

TQRKorvelLabel* AddKorvelLabel(TReportBand& band, int left, int top, int width, int height, int fontSize,
                               bool bold, TTextAlignment alignment) {
  auto* label = band.Add<TQRKorvelLabel>();
  label->Left = left;
  label->Top = top;
  label->Width = width;
  label->Height = height;
  label->Font.Size = fontSize;
  label->Font.Bold = bold;
  label->Alignment = alignment;
  return label;
}
