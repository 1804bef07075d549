// The squash score sheet: portrait, 1850 wide; the header with the match data, the sides
// and games summary, and five game columns for the marker's running score.
#include "reports/engine/formcanvas.h"
#include "reports/forms/qrtelformulier.h"

void TQRTelFormulier::DrawSquash(TFormCanvas& f) {
  f.Pen(4);
  f.Font(16);
  f.Draw(0, 0, 1850, 100, TournamentName, dtSingleLine | dtCenter | dtVCenter | dtNoPrefix);
  DrawTournamentLogo(f, 0, 0, 300, 270);

  // Captioned boxes: the caption small at the top left, the value bold below it.
  struct TBox {
    int Left, Top, Right, Bottom;
    const char* Caption;
    const QString* Value;
    int ValueLeft;  // -1: centred
  };
  const QString blank = QStringLiteral(" ");
  const TBox boxes[] = {
      {300, 180, 1000, 250, " Event", &EventName, 350},   {1000, 180, 1500, 250, " Draw", &DrawName, 1050},
      {1500, 180, 1750, 250, " Match Nr", &NoString, -1}, {0, 250, 300, 345, " Date", &PlayDateString, -1},
      {0, 345, 300, 440, " Time", &PlayTimeString, -1},   {0, 440, 300, 510, " Court", &CourtName, -1},
      {300, 440, 1000, 510, " Referee", &Official1, -1},  {1000, 440, 1500, 510, " Marker", &Official2, -1},
      {1500, 440, 1750, 510, " Duration", &blank, -1},
  };
  for (const TBox& box : boxes) {
    f.Pen(4);
    f.Rect(box.Left, box.Top, box.Right, box.Bottom);
    f.Font(6);
    f.Draw(box.Left, box.Top, box.Right, box.Bottom, QString::fromLatin1(box.Caption), dtSingleLine);
    f.Font(8, true);
    if (box.ValueLeft < 0)
      f.Draw(box.Left, box.Top + 20, box.Right, box.Bottom, *box.Value, dtSingleLine | dtVCenter | dtCenter);
    else
      f.Draw(box.ValueLeft, box.Top + 20, box.Right, box.Bottom, *box.Value, dtSingleLine | dtVCenter);
  }

  // Sides A and B, each with its club text at the right.
  const QString nameA = SideLines(T1P1, T1P2);
  const QString nameB = SideLines(T2P1, T2P2);
  DrawSides(f, nameA, nameB, false);

  // Five empty cells a side for the games.
  f.Pen(4);
  f.Rect(1000, 250, 1500, 440);
  f.Pen(2);
  f.Line(1000, 345, 1500, 345);
  for (int x = 1100; x <= 1400; x += 100)
    f.Line(x, 250, x, 440);

  DrawRubberBox(f);

  // The game columns.
  f.Font(6);
  const int nameRow = IsDoubles ? 60 : 50;
  const int nameFlags = IsDoubles ? dtCenter : dtSingleLine | dtCenter | dtVCenter;
  static const char* const games[] = {"1st game", "2nd game", "3rd game", "4th game", "5th game"};
  for (int g = 0; g < 5; ++g) {
    const int x0 = 370 * g;
    f.Pen(6);
    f.Rect(x0, 600, x0 + 370, 2400);
    f.Pen(3);
    f.Line(x0 + 185, 600, x0 + 185, 650);
    f.Line(x0 + 185, 700, x0 + 185, 2300);
    f.Draw(x0, 550, x0 + 185, 600, QStringLiteral(" Start"), dtSingleLine | dtBottom);
    f.Draw(x0 + 185, 550, x0 + 370, 600, QStringLiteral(" Finish"), dtSingleLine | dtBottom);
    f.Draw(x0, 650, x0 + 370, 700, QString::fromLatin1(games[g]), dtSingleLine | dtCenter | dtVCenter);
    f.Draw(x0, 650, x0 + 185, 700, QStringLiteral("   A   "), dtSingleLine | dtVCenter);
    f.Draw(x0 + 185, 650, x0 + 370, 700, QStringLiteral("   B   "), dtSingleLine | dtVCenter | dtRight);
    f.Draw(x0, 700, x0 + 185, 700 + nameRow, nameA, nameFlags);
    f.Draw(x0 + 185, 700, x0 + 370, 700 + nameRow, nameB, nameFlags);
    f.Draw(x0 + 10, 2300, x0 + 370, 2350, QStringLiteral("Winner:"), dtSingleLine | dtVCenter);
    f.Draw(x0 + 10, 2350, x0 + 370, 2400, QStringLiteral("Result:"), dtSingleLine | dtVCenter);
  }
  f.Pen(4);
  for (int y : {650, 700, 700 + nameRow, 2300, 2350})
    f.Line(0, y, 1850, y);
}
