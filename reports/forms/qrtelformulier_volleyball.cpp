// The volleyball score sheet: one portrait page, 185 by 255 mm; the match data, the teams with
// their set results, five set columns of points 1 to 30 for either team, the signatures.
#include "foundation/numeric.h"
#include "reports/engine/formcanvas.h"
#include "reports/forms/qrtelformulier.h"

void TQRTelFormulier::DrawVolleyball(TFormCanvas& f) {
  const int centred = dtSingleLine | dtCenter | dtVCenter;
  const QString textA = SideLines(T1P1, T1P2);
  const QString textB = SideLines(T2P1, T2P2);
  const auto label = [&](int left, int top, int right, int bottom, const QString& text) {
    f.Font(6);
    f.Draw(left, top, right, bottom, text, dtSingleLine);
  };

  f.Pen(4);
  f.Font(16);
  f.Draw(0, 0, 1850, 100, TournamentName, centred | dtNoPrefix);

  f.Pen(4);
  f.Rect(300, 150, 1000, 220);
  label(300, 150, 1000, 220, QStringLiteral(" Event"));
  f.Font(8, true);
  f.Draw(350, 170, 1000, 220, EventName, dtSingleLine | dtVCenter);
  f.Rect(1000, 150, 1500, 220);
  label(1000, 150, 1500, 220, QStringLiteral(" Draw"));
  f.Font(8, true);
  f.Draw(1050, 170, 1500, 220, DrawName, dtSingleLine | dtVCenter);
  f.Rect(1500, 150, 1750, 220);
  label(1500, 150, 1750, 220, QStringLiteral(" Match Nr"));
  f.Font(8, true);
  f.Draw(1500, 170, 1750, 220, NoString, centred);

  DrawTournamentLogo(f, 0, 0, 300, 270);

  const struct {
    int Top, Bottom;
    const char* Caption;
    const QString& Value;
  } left[] = {{250, 345, " Date", PlayDateString},
              {345, 440, " Time", PlayTimeString},
              {440, 510, " Court", CourtName}};
  for (const auto& box : left) {
    f.Pen(4);
    f.Rect(0, box.Top, 300, box.Bottom);
    label(0, box.Top, 300, box.Bottom, QString::fromLatin1(box.Caption));
    f.Font(8, true);
    f.Draw(0, box.Top + 20, 300, box.Bottom, box.Value, centred);
  }

  DrawSides(f, textA, textB, true);

  // The set results, five cells a team.
  f.Pen(4);
  f.Rect(1000, 250, 1500, 440);
  f.Pen(2);
  f.Line(1000, 345, 1500, 345);
  for (int i = 1; i <= 4; ++i)
    f.Line(1000 + 100 * i, 250, 1000 + 100 * i, 440);

  DrawRubberBox(f);

  f.Pen(4);
  f.Rect(300, 440, 1750, 510);
  label(300, 440, 1000, 510, QStringLiteral(" Referee"));
  f.Font(8, true);
  f.Draw(300, 460, 1000, 510, Official1, centred);

  // Five set columns of 30 points a team; the rows round to 5.3 or 5.4 mm.
  const int nameFlags = IsDoubles ? dtCenter : dtSingleLine | dtCenter | dtVCenter;
  for (int s = 0; s < 5; ++s) {
    const int X = 370 * s;
    f.Pen(6);
    f.Rect(X, 550, X + 370 + 1, 2350);
    f.Pen(3);
    f.Line(X + 185, 600, X + 185, 2350);
    f.Font(6);
    f.Draw(X, 550, X + 370, 600, QStringLiteral("Set #%1").arg(s + 1), centred);
    f.Font(8, true);
    f.Draw(X, 600, X + 185, 650, textA, nameFlags);
    f.Draw(X + 185, 600, X + 370, 650, textB, nameFlags);
    f.Font(6);
    f.Draw(X, 650, X + 185, 750, QStringLiteral("   A   "), dtSingleLine);
    f.Draw(X + 185, 650, X + 370, 750, QStringLiteral("   B   "), dtSingleLine | dtRight);
    f.Pen(1);
    for (int j = 0; j < 30; ++j) {
      const int t = 750 + int(Round(j * 1600 / 30.0));
      const int b = 750 + int(Round((j + 1) * 1600 / 30.0));
      f.Line(X, b, X + 370, b);
      f.Draw(X, t, X + 185, b, QString::number(j + 1), centred);
      f.Draw(X + 185, t, X + 370, b, QString::number(j + 1), centred);
    }
  }
  f.Pen(4);
  for (int y : {600, 650, 750})
    f.Line(0, y, 1850, y);

  f.Font(8);
  const auto signature = [&](int left, int right, const QString& text) {
    f.Draw(left, 2450, right, 2550, QString(text).replace(u'\n', u' '), dtSingleLine | dtCenter);
    f.Pen(4);
    f.Line(left, 2550, right, 2550);
  };
  signature(0, 500, QStringLiteral("Referee Signature"));
  signature(675, 1175, textA);
  signature(1350, 1850, textB);
}
