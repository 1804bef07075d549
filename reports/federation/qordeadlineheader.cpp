#include "reports/federation/qordeadlineheader.h"

#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdates.h"

#include <cmath>

TQRQORDeadlineHeader::TQRQORDeadlineHeader() {
  Width = 172;
  Height = 172;
}

void TQRQORDeadlineHeader::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [&](TReportCanvas& c, const TRect& r) {
    SetGeometricPen(c, 0, 8);
    c.Rectangle(r.Q());
    SetGeometricPen(c, 0, 1);

    // Each text at the top left of its cell, clipped to the box.
    auto text = [&](int dx, int y, const QString& value) {
      if (!value.isEmpty())
        c.DrawText(TRect{r.Left + dx, y, r.Right, r.Bottom}.Q(), value, dtLeft | dtNoPrefix);
    };
    c.Font.Size = 6;
    c.Font.Bold = true;
    if (FreeText.isEmpty()) {
      text(report.XSize(500), r.Top, LoadStr(str::deadline::Day));
      text(report.XSize(900), r.Top, LoadStr(str::deadline::Date));
      text(report.XSize(1250), r.Top, LoadStr(str::deadline::Time));
      text(report.XSize(1500), r.Top, LoadStr(str::deadline::Place));
    }
    c.Font.Size = 12;
    const int y = r.Top + report.YSize(30);
    if (!FreeText.isEmpty()) {
      text(0, y, u' ' + FreeText);
    } else {
      text(0, y, u' ' + LoadStr(str::deadline::SignInDeadline));
      if (std::trunc(DateTime) != 0) {
        text(report.XSize(500), y, FormatReportDayName(DateTime));
        text(report.XSize(900), y, FormatReportDate(DateTime));
      }
      if (TimeOf(DateTime) != 0) {
        int hh, nn, ss, ms;
        DecodeTime(DateTime, hh, nn, ss, ms);
        text(report.XSize(1250), y,
             QStringLiteral("%1:%2").arg(hh, 2, 10, QLatin1Char('0')).arg(nn, 2, 10, QLatin1Char('0')));
      }
      if (!Place.isEmpty()) {
        const int room = r.Right - (r.Left + report.XSize(1500));
        while (c.TextWidth(Place) > room && c.Font.Size >= 6)
          --c.Font.Size;
        text(report.XSize(1500), y, Place);
      }
    }
  });
}
