// The badminton score sheet: landscape; the header scaled to the control's width, the sides
// around the set scores, hand-entry lines for what the umpire writes, and six blocks of
// point cells for the rally score.
#include "foundation/numeric.h"
#include "foundation/systeminfo.h"
#include "reports/engine/formcanvas.h"
#include "reports/forms/qrtelformulier.h"

void TQRTelFormulier::DrawBadminton(TFormCanvas& f) {
  // Header x values are given for the standard band of 2717; grid values are absolute.
  const double s = double(Round(FWidth)) / 2717.0;
  const auto X = [s](int c) { return int(Round(c * s)); };
  const int q = int(Round((FWidth - 430) / 35.0));
  const int R = 430 + 35 * q;
  const int n = BestOfSets;
  const int h = n > 3 ? 60 : 70;
  f.Font(8);
  const int h8 = f.TextHeight();
  f.Font(10);
  const int h10 = f.TextHeight();

  // Left header.
  f.Font(12, true);
  f.Text(0, 0, TournamentName);
  const auto caption = [&](int x, int y, const QString& text) {
    f.Font(8);
    f.Text(x, y, text);
  };
  const auto value = [&](int x, int y, const QString& text) {
    f.Font(10, true);
    f.Text(x, y, text);
  };
  caption(0, 175 - h8, QStringLiteral("Event:"));
  f.Font(10, true);
  f.Draw(X(110), 180 - h10, X(650), 360 - h10, EventName, dtSingleLine);
  caption(0, 235 - h8, QStringLiteral("No:"));
  value(X(110), 240 - h10, NoString);
  caption(0, 305 - h8, QStringLiteral("Date:"));
  value(X(110), 310 - h10, PlayDateString);
  caption(X(430), 305 - h8, QStringLiteral("Time:"));
  value(X(520), 310 - h10, PlayTimeString);

  // Right header: an empty value leaves a dotted line to write on.
  const auto official = [](const QString& name, const QString& country) {
    return country.isEmpty() ? name : name + QStringLiteral(" (%1)").arg(country);
  };
  struct TLine {
    int Y;
    const char* Caption;
    QString Value;
    bool Fit;
  };
  const TLine lines[] = {
      {0, "Court :", CourtName, false},
      {75, "Umpire:", Official1.isEmpty() ? QString() : official(Official1, Official1Country), true},
      {150, "Service Judge:", Official2.isEmpty() ? QString() : official(Official2, Official2Country), true},
      {225, "Start Match:", StartTime, false},
      {300, "End Match:", EndTime, false},
      {375, "Duration:", Duration, false},
  };
  for (const TLine& line : lines) {
    caption(X(2100), line.Y, QString::fromLatin1(line.Caption));
    if (line.Value.isEmpty()) {
      f.Font(8);
      DrawDottedLeader(f.C, QString(), f.X0 + X(2300), f.X0 + X(2620), f.Y0 + line.Y);
    } else if (line.Fit) {
      f.Font(10, true);
      f.Fit(X(2300), line.Y, R, line.Y + 80, line.Value, dtLeft);
    } else {
      value(X(2300), line.Y, line.Value);
    }
  }
  caption(X(1750), 375, QStringLiteral("Shuttles:"));
  if (!Shuttles.isEmpty())
    value(X(1900), 375, Shuttles);

  // Side 1 on the left, side 2 shaded on the right.
  f.Pen(4);
  f.Rect(X(700), 110, X(1180), 320);
  f.Rect(X(650), 110, X(700), 180);
  const auto separators = [&](int left, int right) {
    f.Pen(1);
    f.C.PenStyle = TPenStyle::Dot;
    f.Line(left, 180, right, 180);
    f.Pen(1);
    f.Line(left, 250, right, 250);
  };
  separators(X(700), X(1180));
  f.C.BrushClear = false;
  f.C.BrushColor = ShadingColor(Shading);
  f.Pen(4);
  f.Rect(X(1550), 110, X(2030), 320);
  f.Rect(X(2030), 110, X(2080), 180);
  f.C.BrushColor = Qt::white;
  separators(X(1550), X(2030));

  // The set scores between the sides, one row a set.
  f.Pen(4);
  f.Rect(X(1230), 110, X(1500), 110 + n * h);
  f.Pen(1);
  for (int i = 1; i <= n; ++i)
    f.Line(X(1230), 110 + i * h, X(1500), 110 + i * h);
  f.Font(8);
  f.Draw(X(1230), 70, X(1500), 180, QStringLiteral("Score"), dtSingleLine | dtCenter);
  for (int i = 1; i <= n; ++i)
    f.Draw(X(1230), 110 + (i - 1) * h, X(1500), 110 + i * h, QStringLiteral(":"),
           dtSingleLine | dtCenter | dtVCenter);

  // Names, and the clubs under them: a pair of one club shows it once.
  f.C.BrushClear = true;
  f.Font(10);
  f.Fit(X(750), 130, X(1180), 320, T1P1, dtLeft);
  f.Fit(X(750), 200, X(1180), 320, T1P2, dtLeft);
  f.Fit(X(1590), 130, X(2030), 320, T2P1, dtLeft);
  f.Fit(X(1590), 200, X(2030), 320, T2P2, dtLeft);
  f.Font(8);
  const auto clubs = [&](int x, const QString& first, const QString& second) {
    if (!second.isEmpty() && second != first) {
      f.Text(x, 251, first);
      f.Text(x, 286, second);
    } else {
      f.Text(x, 270, first);
    }
  };
  clubs(X(750), Club1, Club2);
  clubs(X(1590), Club3, Club4);

  f.Font(8, true);
  f.Text(X(40), 400, GetApplicationTitle() + QStringLiteral("  ") + Website);

  // Six blocks of point cells: a row a player, side 2 shaded.
  const QString rows[] = {T1P1, T1P2, T2P1, T2P2};
  int t = 450;
  for (int k = 0; k < 6; ++k, t += 210) {
    f.Fill(0, t + 100, R, t + 200, ShadingColor(Shading));
    f.Pen(4);
    f.Rect(0, t, R, t + 200);
    f.Line(0, t + 100, R, t + 100);
    f.Pen(1);
    f.Line(0, t + 50, R, t + 50);
    f.Line(0, t + 150, R, t + 150);
    f.Font(8);
    for (int r = 0; r < 4; ++r)
      f.Fit(20, t + 50 * r, 300 + q, t + 50 * (r + 1), rows[r], dtSingleLine | dtVCenter);
    for (int j = 1; j <= 36; ++j)
      f.Line(300 + j * q, t, 300 + j * q, t + 200);
    f.Pen(4);
    f.Line(300 + 2 * q, t, 300 + 2 * q, t + 200);
  }
  f.Pen(1);
  f.Line(0, 1810, R, 1810);
  f.Font(8, true);
  f.Text(X(1200), 1775, QStringLiteral("Umpire:"));
  f.Text(X(2000), 1775, QStringLiteral("Referee:"));
}
