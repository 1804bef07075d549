#pragma once

#include "foundation/gui/reportrect.h"
#include "reports/engine/korvelline.h"

class TReportCanvas;

// Four sides, each with its own width and style, drawn around a control.
class TQRKorvelFrame {
 public:
  void* Parent = nullptr;  // the control that owns the frame
  TQRKorvelLine Right, Bottom, Top, Left;

  // The sides' colours are not used: each side takes the canvas pen's current colour.
  void PaintToCanvas(TReportCanvas& canvas, const TRect& rect) const;
};
