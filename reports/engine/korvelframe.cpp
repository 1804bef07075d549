#include "reports/engine/korvelframe.h"

#include "foundation/gui/reportcanvas.h"
#include "reports/engine/drawingroutines.h"

void TQRKorvelFrame::PaintToCanvas(TReportCanvas& canvas, const TRect& r) const {
  if (Top.Width != 0) {
    SetGeometricPen(canvas, Top.Style, Top.Width);
    canvas.Line(r.Left, r.Top, r.Right - 1, r.Top);
  }
  if (Right.Width != 0) {
    SetGeometricPen(canvas, Right.Style, Right.Width);
    canvas.Line(r.Right, r.Top, r.Right, r.Bottom - 1);
  }
  if (Bottom.Width != 0) {
    SetGeometricPen(canvas, Bottom.Style, Bottom.Width);
    canvas.Line(r.Right, r.Bottom, r.Left, r.Bottom);
  }
  if (Left.Width != 0) {
    SetGeometricPen(canvas, Left.Style, Left.Width);
    canvas.Line(r.Left, r.Bottom - 1, r.Left, r.Top);
  }
}
