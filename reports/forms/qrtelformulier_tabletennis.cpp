// The table-tennis score sheet: portrait; a picture header (or the names with the logo), the
// event with its date, time and table, the players with time-outs, warnings and penalty
// points and a column per game, then the winner, signatures and the checks.
#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/formcanvas.h"
#include "reports/forms/qrtelformulier.h"

void TQRTelFormulier::DrawTableTennis(TFormCanvas& f) {
  const int W = FWidth;
  const int M = W / 2;
  const int n = BestOfSets;
  const int centred = dtSingleLine | dtCenter | dtVCenter;
  const auto fit = [&](int left, int top, int right, int bottom, const QString& text, int flags = -1) {
    f.Font(8);
    f.Fit(left, top, right, bottom, text, flags < 0 ? centred : flags);
  };
  f.Pen(4);

  const QImage header = LoadSheetPicture(HeaderLogo);
  if (!header.isNull()) {
    const int height = int(Round(double(header.height()) * W / header.width()));
    const TRect box = f.R(0, 0, W, height);
    DrawPictureFit(f.C, header, box.Left, box.Top, box.Width(), box.Height());
  } else {
    f.Font(16, true);
    f.Draw(0, 0, W, 100, TournamentName, centred | dtNoPrefix);
    f.Draw(0, 100, W, 200, DrawName, centred | dtNoPrefix);
    DrawTournamentLogo(f, 0, 0, 300, 270);
  }

  // Date, time and table in the right quarter.
  const int L = W - W / 4;
  const int w = W - L;
  f.Pen(4);
  f.Rect(L, 400, W, 610);
  f.Pen(2);
  f.Line(L, 470, W, 470);
  f.Line(L, 540, W, 540);
  f.Line(L + w / 3, 400, L + w / 3, 610);
  f.Line(L + 2 * w / 3, 400, L + 2 * w / 3, 540);
  fit(L, 400, L + w / 3, 470, QStringLiteral("Date"));
  fit(L + w / 3, 400, L + 2 * w / 3, 470, QStringLiteral("Time"));
  fit(L + 2 * w / 3, 400, W, 470, QStringLiteral("Table"));
  fit(L, 480, L + w / 3, 540, PlayDate != 0 ? FormatDateTime(QStringLiteral("dd mmm"), PlayDate) : QString());
  fit(L + w / 3, 480, L + 2 * w / 3, 540, PlayTimeString);
  fit(L + 2 * w / 3, 480, W, 540, CourtName);
  if (MatchNr != 0)
    fit(L + w / 3, 560, W, 610, QStringLiteral("Match No: %1").arg(MatchNr));

  // The title may run under the date box.
  f.Font(16, true);
  f.Draw(0, 400, W, 610, EventName + QStringLiteral(" - ") + RoundName,
         dtSingleLine | dtVCenter | dtNoPrefix);

  // Players, with time-outs, warnings and penalty points, then the games and the result.
  f.Pen(4);
  f.Rect(0, 640, W, 990);
  f.Line(M, 640, M, 990);
  fit(0, 640, M - 320, 710, QStringLiteral("Players"));
  const char* const marks[] = {"TO", "W", "1P", "2P"};
  for (int i = 0; i < 4; ++i)
    fit(M - 320 + 80 * i, 640, M - 240 + 80 * i, 710, QString::fromLatin1(marks[i]));
  f.Pen(1);
  for (int x : {M - 320, M - 240, M - 160, M - 80})
    f.Line(x, 640, x, 990);
  f.Pen(2);
  f.Line(0, 710, W, 710);
  f.Line(0, 850, W, 850);
  const auto column = [&](int k) { return M + k * (W - M) / (n + 1); };
  fit(M, 640, column(n), 710, QStringLiteral("Games"));
  fit(column(n), 640, W, 710, QStringLiteral("Result"));
  for (int k = 1; k <= n; ++k)
    f.Line(column(k), 710, column(k), 990);
  // Again from the caption row: only the result column is parted from the games there.
  f.Line(column(n), 640, column(n), 990);
  const auto player = [&](int top, int bottom, const QString& backNr, const QString& name,
                          const QString& club) {
    fit(0, top, 90, bottom, backNr, dtSingleLine | dtVCenter | dtRight);
    fit(100, top, 400, bottom, u' ' + name, dtSingleLine | dtVCenter);
    fit(400, top, 650, bottom, u' ' + club, dtSingleLine | dtVCenter);
  };
  if (IsDoubles) {
    player(710, 780, BackNr1, T1P1, Club1);
    player(780, 850, BackNr2, T1P2, Club2);
    player(850, 920, BackNr3, T2P1, Club3);
    player(920, 990, BackNr4, T2P2, Club4);
  } else {
    player(710, 850, BackNr1, T1P1, Club1);
    player(850, 990, BackNr3, T2P1, Club3);
  }

  f.Pen(4);
  f.Rect(0, 1020, M, 1230);
  f.Pen(2);
  f.Line(0, 1090, M, 1090);
  fit(0, 1020, M, 1090, QStringLiteral("Winner"));

  f.Pen(4);
  f.Rect(0, 1260, W, 1530);
  f.Pen(2);
  f.Line(0, 1330, W, 1330);
  f.Line(0, 1430, W, 1430);
  f.Line(M, 1330, M, 1530);
  fit(0, 1260, W, 1330, QStringLiteral("Signature of Players/Coaches"));

  f.Pen(4);
  f.Rect(0, 1560, W, 1830);
  f.Pen(2);
  f.Line(0, 1630, W, 1630);
  f.Line(0, 1730, W, 1730);
  f.Line(M, 1560, M, 1830);
  fit(0, 1560, M, 1630, QStringLiteral("Umpire(s)"));
  fit(M, 1560, W, 1630, QStringLiteral("Signature of Umpire(s)"));
  f.Font(8);
  if (!Official1.isEmpty())
    f.Draw(0, 1630, W, 1730, QStringLiteral("  ") + Official1, dtSingleLine | dtVCenter);
  if (!Official2.isEmpty())
    f.Draw(0, 1730, W, 1830, QStringLiteral("  ") + Official2, dtSingleLine | dtVCenter);

  f.Pen(4);
  f.Rect(0, 1860, M, 2070);
  f.Pen(2);
  f.Line(0, 1930, M, 1930);
  f.Line(M / 3, 1860, M / 3, 2070);
  f.Line(2 * M / 3, 1860, 2 * M / 3, 2070);
  fit(0, 1860, M / 3, 1930, QStringLiteral("1"));
  fit(M / 3, 1860, 2 * M / 3, 1930, QStringLiteral("2"));
  fit(2 * M / 3, 1860, M, 1930, QStringLiteral("3"));
  fit(M, 1860, W, 1930, QStringLiteral("Registration Check"));

  f.Pen(4);
  f.Rect(0, 2100, W, 2310);
  f.Pen(2);
  f.Line(0, 2170, W, 2170);
  f.Line(0, 2240, W, 2240);
  const int edges[] = {0, 210, 420, 730, 1040, 1480, W};
  for (int i = 1; i < 7; ++i)
    f.Line(edges[i], 2100, edges[i], 2310);
  const char* const checks[] = {"Player",
                                "Colour of shirts",
                                "Racket Control before",
                                "Racket Control after",
                                "Name of the coach",
                                "Ball Selection Y/N"};
  for (int i = 0; i < 6; ++i)
    fit(edges[i], 2100, edges[i + 1], 2170, QString::fromLatin1(checks[i]));

  const QImage footer = LoadSheetPicture(FooterLogo);
  if (!footer.isNull()) {
    const int height = int(Round(double(footer.height()) * W / footer.width()));
    const TRect box = f.R(0, 2410, W, 2410 + height);
    DrawPictureFit(f.C, footer, box.Left, box.Top, box.Width(), box.Height());
  }
}
