#include "reports/korvelheader.h"

#include "foundation/displayformat.h"
#include "foundation/gui/reportdrawheader.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "reports/drawingroutines.h"
#include "reports/report.h"
#include "reports/reportdates.h"
#include "reports/reporttournament.h"
#include "reports/reportunits.h"

#include <QFileInfo>

TQRKorvelHeader::TQRKorvelHeader() {
  Width = 172;  // 65 × 65 design pixels
  Height = 172;
  Font1.Size = 16;
  Font1.Bold = true;
  Font2.Size = 12;
  Font2.Bold = true;
}

int TQRKorvelHeader::HeaderHeightPixels() {
  return IsFederationEdition() ? 96 : 76;
}
double TQRKorvelHeader::HeaderHeight() {
  return PixelsToMM(HeaderHeightPixels());
}

const IReportTournament& TQRKorvelHeader::Source() const {
  return Tournament ? *Tournament : ReportTournament();
}

void TQRKorvelHeader::Print(TReport& report, int ofsX, int ofsY) {
  if (report.DocumentName.isEmpty())
    report.DocumentName = ReportTitle.trimmed();
  Height = RoundInt(HeaderHeight() * 10);
  if (IsFederationEdition())
    PrintFederation(report, ofsX, ofsY);
  else if (KorvelDraw && KorvelDraw->HeaderType() >= 1 && KorvelDraw->HeaderType() <= 3)
    PrintDraw(report, ofsX, ofsY);
  else
    PrintGeneral(report, ofsX, ofsY);
}

void TQRKorvelHeader::PrintText(TReport& report, int ofsX, int ofsY,
                                const std::function<void(TReportCanvas&, const TRect&, const TBox&)>& draw) {
  const TRect r = PageRect(ofsX, ofsY);
  if (report.Exporting())
    report.ExportText({0, r.Left, r.Top, ReportTitle, Font2, TTextAlignment::Left});
  if (!report.FinalPass() || !Enabled)
    return;
  TReportCanvas& c = report.Canvas();
  const TReportFont savedFont = c.Font;
  const TBox box{report.XPos(Left + ofsX), report.YPos(Top + ofsY), report.XPos(Width + ofsX),
                 report.YPos(Height + Top + ofsY)};
  c.BrushClear = true;
  c.Font = Font1;
  draw(c, r, box);
  c.Font = savedFont;
}

void TQRKorvelHeader::PrintGeneral(TReport& report, int ofsX, int ofsY) {
  PrintText(report, ofsX, ofsY, [&](TReportCanvas& c, const TRect& r, const TBox& box) {
    const auto [x0, y0, xr, yb] = box;
    const TReportTournamentInfo t = Source().Information();

    const QString logo = t.Logo.trimmed();
    if (!logo.isEmpty()) {
      QImage picture;
      if (QFileInfo::exists(logo) && picture.load(logo) && picture.height() > 0) {
        const int boxHeight = yb - report.YSize(10) - y0;
        const int w = RoundInt(double(picture.width()) * boxHeight / picture.height());
        DrawPictureFit(c, picture, xr - w, y0, w, boxHeight);
      }
    } else {
      const int boxHeight = report.YSize(130);
      const QImage& picture = t.LogoPicture;
      const int w = picture.isNull() || picture.height() == 0
                        ? 0
                        : RoundInt(double(boxHeight) / picture.height() * picture.width());
      DrawPictureFit(c, picture, xr - w, y0, w, boxHeight);
    }

    SetGeometricPen(c, 0, 5);
    c.Line(r.Left, r.Bottom - report.YSize(3), r.Right, r.Bottom - report.YSize(3));
    SetGeometricPen(c, 0, 1);

    c.Font.Size = 16;
    while (c.TextWidth(t.TournamentName) > xr - x0 && c.Font.Size > 7)
      --c.Font.Size;
    c.TextOut(x0, y0, t.TournamentName);
    int y = y0 + c.TextHeight(QStringLiteral("0"));

    c.Font = Font2;
    c.Font.Bold = true;
    c.Font.Italic = true;
    c.Font.Size = 10;
    // One line here: a title's line break reads as a blank.
    c.TextOut(x0, y,
              QString(ReportTitle).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' '));
    y += c.TextHeight(QStringLiteral("0"));
    c.Font.Size = 6;
    y += c.TextHeight(QStringLiteral("0"));
    const int yl = y;

    c.Font.Italic = false;
    const int labelHeight = c.TextHeight(QStringLiteral("0"));
    const int yv = yl + labelHeight - report.YSize(3);
    QString place = t.City;
    if (!t.Country.isEmpty())
      place = place.isEmpty() ? t.Country : place + QStringLiteral(", ") + t.Country;
    const struct {
      int X;
      QString Label, Value;
    } columns[] = {
        {0, LoadStr(str::reportheader::Date), t.HasDays ? FormatDateRange(t.FirstDay, t.LastDay) : QString()},
        {400, LoadStr(str::reportheader::CityCountry), place},
        {800, LoadStr(str::reportheader::Website), t.TournamentWebsite},
    };
    for (const auto& column : columns) {
      c.Font.Size = 6;
      c.TextOut(x0 + report.XSize(column.X), yl, column.Label);
      c.Font.Size = 8;
      c.TextOut(x0 + report.XSize(column.X), yv, column.Value);
    }
  });
}

void TQRKorvelHeader::PrintFederation(TReport& report, int ofsX, int ofsY) {
  PrintText(report, ofsX, ofsY, [&](TReportCanvas& c, const TRect& r, const TBox& box) {
    const auto [x0, y0, xr, yb] = box;
    const TReportTournamentInfo t = Source().Information();
    const TReportEventInfo e = Source().EventTournamentInformation(QOREvent);

    const int boxHeight = report.YSize(130);
    const QImage& picture = t.LogoPicture;
    const int w = picture.isNull() || picture.height() == 0
                      ? 0
                      : RoundInt(double(boxHeight) / picture.height() * picture.width());
    const int logoLeft = xr - w;

    c.Font.Bold = true;
    c.Font.Size = 16;
    while (c.TextWidth(e.TournamentName) > logoLeft - x0 && c.Font.Size > 8)
      --c.Font.Size;
    c.TextOut(x0, y0, e.TournamentName);

    c.Font.Italic = true;
    c.Font.Size = 10;
    c.TextOut(x0, y0 + report.YSize(80), e.Circuit);
    c.Font.Italic = false;

    auto pair = [&](int dx, const QString& label, const QString& value) {
      c.Font.Size = 6;
      c.TextOut(x0 + report.XSize(dx), y0 + report.YSize(180), label);
      c.Font.Size = 8;
      c.TextOut(x0 + report.XSize(dx), y0 + report.YSize(210), value);
    };
    pair(0, QStringLiteral("Week of"), t.WeekOf != 0 ? FormatReportDate(t.WeekOf).toUpper() : QString());
    pair(250, QStringLiteral("City,Country"), t.Location);

    if (!ReportTitle.isEmpty()) {
      c.Font.Size = 10;
      const int left = x0 + report.XSize(800);
      // A title's carriage return breaks the line.
      const QString title =
          QString(ReportTitle).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
      c.DrawText(QRect(left, y0 + report.YSize(80), report.XSize(650), report.YSize(200)), title,
                 dtWordBreak | dtNoPrefix);
    }
    if (Edition() == edRERUD && e.PrizeMoney != 0)
      pair(800, QStringLiteral("Prize Money US$"), e.PrizeMoneyText);
    if (Edition() == edDEZURA && e.Category != 0)
      pair(800, QStringLiteral("Grade"), e.CategoryText);
    if (!e.TournamentID.isEmpty())
      pair(1050, QStringLiteral("Tourn. Key"), e.TournamentID);

    if (!e.RefereeTitle.isEmpty()) {
      c.Font.Size = 6;
      c.DrawText(TRect{x0, y0 + report.YSize(180), xr, yb}.Q(), e.RefereeTitle + u' ', dtRight | dtNoPrefix);
    }
    if (!e.Referee.isEmpty()) {
      c.Font.Size = 8;
      c.DrawText(TRect{x0, y0 + report.YSize(210), xr, yb}.Q(), e.Referee + u' ', dtRight | dtNoPrefix);
    }
    DrawPictureFit(c, picture, logoLeft, y0, w, boxHeight);
  });
}

void TQRKorvelHeader::PrintDraw(TReport& report, int ofsX, int ofsY) {
  Height = RoundInt(PixelsToMM(96) * 10);
  if (!report.FinalPass() || !Enabled)
    return;
  report.Canvas().DrawPage(PageRect(ofsX, ofsY).Q(), KorvelDraw->PaintHeaderToPage());
}
