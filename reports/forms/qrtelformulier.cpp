#include "reports/forms/qrtelformulier.h"

#include "foundation/exceptions.h"
#include "foundation/fileutils.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/formcanvas.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpicture.h"

TQRTelFormulier::TQRTelFormulier() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 10;
  // The header and footer pictures lie in the program's data folder, where the user puts them.
  HeaderLogo = GetCommonAppDataFolder() + QStringLiteral("scoresheetheader.jpg");
  FooterLogo = GetCommonAppDataFolder() + QStringLiteral("scoresheetfooter.jpg");
}

void TQRTelFormulier::Print(TReport& report, int ofsX, int ofsY) {
  switch (Sport) {
    case scoreSheetTennis:
      PrintTennis(report, ofsX, ofsY);
      break;
    case scoreSheetSquash:
      PrintSquash(report, ofsX, ofsY);
      break;
    case scoreSheetBadminton:
      PrintBadminton(report, ofsX, ofsY);
      break;
    case scoreSheetTableTennis:
      PrintTableTennis(report, ofsX, ofsY);
      break;
    case scoreSheetVolleyball:
      PrintVolleyball(report, ofsX, ofsY);
      break;
    default:
      break;
  }
}

void TQRTelFormulier::Run(TReport& report, int ofsX, int ofsY,
                          void (TQRTelFormulier::*layout)(TFormCanvas&)) {
  PrintInOwnFont(report, ofsX, ofsY, [&](TReportCanvas& canvas, const TRect& r) {
    const int penWidth = canvas.PenWidth;
    const TPenStyle penStyle = canvas.PenStyle;
    FWidth = Width;
    TFormCanvas f(canvas, r.Left, r.Top);
    (this->*layout)(f);
    canvas.PenWidth = penWidth;
    canvas.PenStyle = penStyle;
    canvas.BrushClear = true;
    canvas.BrushColor = Qt::white;
  });
}

void TQRTelFormulier::PrintTennis(TReport& report, int ofsX, int ofsY) {
  Run(report, ofsX, ofsY, &TQRTelFormulier::DrawTennis);
}
void TQRTelFormulier::PrintSquash(TReport& report, int ofsX, int ofsY) {
  Run(report, ofsX, ofsY, &TQRTelFormulier::DrawSquash);
}
void TQRTelFormulier::PrintBadminton(TReport& report, int ofsX, int ofsY) {
  Run(report, ofsX, ofsY, &TQRTelFormulier::DrawBadminton);
}
void TQRTelFormulier::PrintTableTennis(TReport& report, int ofsX, int ofsY) {
  Run(report, ofsX, ofsY, &TQRTelFormulier::DrawTableTennis);
}
void TQRTelFormulier::PrintVolleyball(TReport& report, int ofsX, int ofsY) {
  Run(report, ofsX, ofsY, &TQRTelFormulier::DrawVolleyball);
}

void TQRTelFormulier::DrawDottedLeader(TReportCanvas& canvas, const QString& text, int x, int xEnd, int y) {
  canvas.TextOut(x, y, text);
  int at = x + canvas.TextWidth(text);
  const QString dot = QStringLiteral(".");
  const int step = canvas.TextWidth(dot);
  if (step <= 0)
    return;
  while (at < xEnd) {
    canvas.TextOut(at, y, dot);
    at += step;
  }
}

QColor TQRTelFormulier::ShadingColor(int32_t shading) {
  switch (shading) {
    case 0:
      return QColor(255, 255, 255);
    case 1:
      return QColor(224, 224, 224);
    case 3:
      return QColor(128, 128, 128);
    default:
      return QColor(192, 192, 192);
  }
}

int TQRTelFormulier::ScalePenWidth(int width) {
  return std::max(1, int(Round(width * 254.0 / 72.0)));
}

QString TQRTelFormulier::SideLines(const QString& first, const QString& second) {
  return second.isEmpty() ? first : first + u'\n' + second;
}

void TQRTelFormulier::DrawSides(TFormCanvas& f, const QString& nameA, const QString& nameB,
                                bool frameSideB) const {
  f.Pen(4);
  f.Rect(300, 250, 1000, 440);
  f.Pen(2);
  f.Line(300, 345, 1000, 345);
  f.Font(6);
  f.Draw(310, 250, 1000, 345, QStringLiteral("A:"), dtSingleLine | dtVCenter);
  if (frameSideB)
    f.Rect(300, 345, 1000, 440);
  f.Draw(310, 345, 1000, 440, QStringLiteral("B:"), dtSingleLine | dtVCenter);
  // Doubles stand on two lines from the top; singles on one, centred.
  const int sideFlags = IsDoubles ? dtLeft : dtSingleLine | dtVCenter;
  f.Font(8, true);
  f.Draw(350, 250, 1000, 345, nameA, sideFlags);
  f.Draw(350, 250, 1000, 345, Club1 + u' ', dtSingleLine | dtVCenter | dtRight);
  f.Draw(350, 345, 1000, 440, nameB, sideFlags);
  f.Draw(350, 345, 1000, 440, Club3 + u' ', dtSingleLine | dtVCenter | dtRight);
}

void TQRTelFormulier::DrawRubberBox(TFormCanvas& f) const {
  f.Pen(4);
  f.Rect(1500, 250, 1750, 440);
  f.Pen(2);
  f.Line(1500, 345, 1750, 345);
  f.Font(8, true);
  f.Draw(1500, 250, 1750, 345, SubMatchNrString, dtSingleLine | dtCenter | dtVCenter);
  f.Draw(1500, 345, 1750, 440, SubMatchNrString, dtSingleLine | dtCenter | dtVCenter);
}

void TQRTelFormulier::DrawTournamentLogo(TFormCanvas& f, int left, int top, int right, int bottom) const {
  const QString name = TournamentLogo.trimmed();
  if (name.isEmpty() || !ReportPictureFileExists(name))
    return;
  const QImage logo = LoadReportPicture(name);
  const TRect box = f.R(left, top, right, bottom);
  DrawPictureFit(f.C, logo, box.Left, box.Top, box.Width(), box.Height());
}

QImage LoadSheetPicture(const QString& fileName) {
  if (fileName.isEmpty() || !ReportPictureFileExists(fileName))
    return {};
  QImage picture = LoadReportPicture(fileName);
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
    throw Exception(LoadStr(str::telformulier::CannotLoadPicture).arg(fileName));
  return picture;
}
