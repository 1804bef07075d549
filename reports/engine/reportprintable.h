#pragma once

#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportrect.h"

#include <QString>
#include <cstdint>
#include <functional>

class TReport;
class TReportCanvas;

// A control placed on a band that draws itself on the page when its band prints. Position
// and size are tenths of a millimetre inside the band.
class TReportPrintable {
 public:
  virtual ~TReportPrintable() = default;

  QString Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Enabled = true;
  int32_t Tag = 0;  // what a run-time control prints, for its print handler
  TReportFont Font;

  // OfsX and OfsY place the band on the page.
  virtual void Print(TReport& report, int ofsX, int ofsY) = 0;
  // The height the control needs for what it prints now; a band grows to hold the
  // largest Top + StretchHeight of its controls. 0: the control keeps its own height.
  virtual int StretchHeight(TReport& report) { return 0; }

 protected:
  TRect PageRect(int ofsX, int ofsY) const {
    return {Left + ofsX, Top + ofsY, Width + Left + ofsX, Height + Top + ofsY};
  }
  // Draws on the final pass only, and only when enabled, in the control's font with a clear
  // brush; the canvas font is put back afterwards.
  void PrintInOwnFont(TReport& report, int ofsX, int ofsY,
                      const std::function<void(TReportCanvas&, const TRect&)>& draw);
};
