#include "reports/engine/reportprintable.h"

#include "reports/engine/report.h"

void TReportPrintable::PrintInOwnFont(TReport& report, int ofsX, int ofsY,
                                      const std::function<void(TReportCanvas&, const TRect&)>& draw) {
  if (!report.FinalPass() || !Enabled)
    return;
  const TRect r = PageRect(ofsX, ofsY);
  TReportCanvas& c = report.Canvas();
  const TReportFont savedFont = c.Font;
  c.Font = Font;
  c.BrushClear = true;
  draw(c, r);
  c.Font = savedFont;
}
