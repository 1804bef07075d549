#include "reports/engine/korvelfooter.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"
#include "reports/engine/reportdates.h"
#include "reports/engine/reporttournament.h"

TQRKorvelFooter::TQRKorvelFooter() {
  Width = 172;
  Height = 172;
}

void TQRKorvelFooter::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [&](TReportCanvas& c, const TRect& r) {
    if (FooterType == ftStandard)
      PrintStandard(report, r);
    else
      PrintSignature(report, r);
    SetGeometricPen(c, 0, 1);
  });
}

void TQRKorvelFooter::PrintStandard(TReport& report, const TRect& rect) {
  if (IsFederationEdition())
    return;
  TReportCanvas& c = report.Canvas();
  const TReportTournamentInfo t = (Tournament ? *Tournament : ReportTournament()).Information();
  TRect r = rect;
  SetGeometricPen(c, 0, 2);
  c.Line(r.Left, r.Top, r.Right, r.Top);
  SetGeometricPen(c, 0, 1);

  c.Font.Size = 8;
  c.Font.Bold = true;
  if (!t.ClubName.isEmpty())
    c.DrawText(r.Q(), t.ClubName, dtLeft | dtNoPrefix);
  if (!t.Website.isEmpty())
    c.DrawText(r.Q(), t.Website, dtRight | dtNoPrefix);

  r.Top += c.TextHeight(QStringLiteral("0"));
  c.Font.Bold = false;
  const QString stamp = LoadStr(str::reportfooter::Page) + u' ' + QString::number(report.PageNumber()) +
                        QString(10, u' ') + FormatReportDateTime(Program().Clock->Now());
  c.DrawText(r.Q(), stamp, dtLeft | dtNoPrefix);
  c.DrawText(r.Q(), Program().ProductTitle, dtRight | dtNoPrefix);
}

void TQRKorvelFooter::PrintSignature(TReport& report, const TRect& r) {
  TReportCanvas& c = report.Canvas();
  SetGeometricPen(c, 0, 4);
  c.Rectangle(r.Q());
  SetGeometricPen(c, 0, 3);
  const int lineY = r.Top + report.YSize(40);
  const int x90 = r.Right - report.XSize(900);
  const int x50 = r.Right - report.XSize(500);
  c.Line(r.Left, lineY, r.Right, lineY);
  c.Line(x90, r.Top, x90, r.Bottom);
  c.Line(x50, r.Top, x50, r.Bottom);
  c.Font.Size = 6;
  c.DrawText(TRect{x90, r.Top, r.Right, lineY}.Q(), u' ' + Caption, dtSingleLine | dtVCenter);
  c.DrawText(TRect{x50, r.Top, r.Right, lineY}.Q(), u' ' + LoadStr(str::reportfooter::Signature),
             dtSingleLine | dtVCenter);
  const QString referee = (Tournament ? *Tournament : ReportTournament()).Information().Referee;
  c.DrawText(TRect{x50, lineY, r.Right, r.Bottom}.Q(), u' ' + referee, dtSingleLine | dtBottom);
}
