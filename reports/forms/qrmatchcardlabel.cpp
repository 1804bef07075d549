#include "reports/forms/qrmatchcardlabel.h"

#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "reports/engine/drawingroutines.h"
#include "reports/forms/matchsides.h"
#include "reports/forms/qrtelformulier.h"

namespace {
constexpr int kCardMm = 10;

// The font shrinks a point at a time, down to the smallest size, until the text fits.
void CardShrinkToWidth(TReportCanvas& canvas, const QString& text, int width) {
  while (canvas.TextWidth(text) > width && canvas.Font.Size > MinShrinkFontSize)
    --canvas.Font.Size;
}

// A name of the card, underlined while its player owes money.
void CardNameText(TReportCanvas& canvas, const QString& text, const TPlayer* player, int left, int top,
                  int right, int bottom) {
  canvas.Font.Underline = player && player->AmountDue() > Currency();
  canvas.DrawText(QRect(left, top, right - left, bottom - top), text, dtSingleLine | dtNoPrefix);
  canvas.Font.Underline = false;
}
}  // namespace

TQRMatchCardLabel::TQRMatchCardLabel() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 8;
}

QString TQRMatchCardLabel::ExtraText(const TPlayer* player, int32_t showExtraInfo) {
  if (!player)
    return {};
  switch (showExtraInfo) {
    case 1:
      return player->Country ? player->Country->Name : QString();
    case 2:
    case 3:
      return player->State;
    case 4:
      return player->Club() ? player->Club()->Name : QString();
    default:
      return {};
  }
}

void TQRMatchCardLabel::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& card) {
    const int penWidth = canvas.PenWidth;
    DrawCard(canvas, card);
    canvas.PenWidth = penWidth;
    canvas.PenStyle = TPenStyle::Solid;
  });
}

void TQRMatchCardLabel::DrawCard(TReportCanvas& c, const TRect& C) const {
  if (!Match)
    return;
  const TTournament* tournament = Match->Tournament();
  SetGeometricPen(c, 1, 1);
  c.Rectangle(C.Q());
  const TRect I{C.Left + 10 * kCardMm, C.Top + 5 * kCardMm, C.Right - 10 * kCardMm, C.Bottom - 5 * kCardMm};
  const int H = I.Height(), W = I.Width();
  const auto y = [&](double part) { return I.Top + int(Round(part * H)); };
  const int middle = I.Left + W / 2;
  SetGeometricPen(c, 0, 1);

  const auto strip = [&](int left, double from, int right, double to, const QString& text, int size,
                         bool bold, int flags) {
    c.Font.Size = size;
    c.Font.Bold = bold;
    DrawTextFit(c, text, {left, y(from), right, y(to)}, flags);
  };
  const int heading = dtLeft | dtVCenter | dtSingleLine | dtNoPrefix;
  const int centred = dtCenter | dtVCenter | dtSingleLine | dtNoPrefix;
  strip(I.Left, 0, I.Right, 0.15,
        tournament && tournament->TournamentInformation ? tournament->TournamentInformation->TournamentName
                                                        : QString(),
        12, true, heading);
  SetGeometricPen(c, 0, 8);
  c.Line(I.Left, y(0.15), I.Right, y(0.15));
  SetGeometricPen(c, 0, 1);
  QString event =
      (Match->Draw() ? Match->Draw()->DrawName() : QString()) + QStringLiteral(" - ") + Match->RoundName;
  if (ShowMatchNr)
    event += QStringLiteral(" - ") + Match->MatchNrStr();
  strip(I.Left, 0.15, I.Right, 0.30, event, 10, true, heading);
  strip(I.Left, 0.30, middle, 0.38, QStringLiteral(" Time"), 10, false, centred);
  strip(I.Left, 0.38, middle, 0.46, Match->PlayTimeAsString(), 10, true, centred);
  strip(middle, 0.30, I.Right, 0.38, u' ' + Program().CourtTerm, 10, false, centred);
  strip(middle, 0.38, I.Right, 0.46, Match->Court() ? Match->Court()->FullName() : QString(), 10, true,
        centred);

  // The score block: the names on the left, a box per set and side on the right.
  const int T = y(0.55);
  const int X = I.Left + int(Round(0.6 * W));
  const TMatchSides sides = MatchSides(*Match);
  for (const TMatchSide* side : {&sides.Side1, &sides.Side2}) {
    const int R = side == &sides.Side1 ? T : T + 8 * kCardMm;
    c.Font.Bold = false;
    c.Rectangle(TRect{I.Left, R, X, R + 8 * kCardMm}.Q());
    const int boxLeft = I.Left + 2 * kCardMm, boxTop = R + 5, boxBottom = R + 5 * kCardMm;
    if (side->Entry) {
      const QString a = side->First ? side->First->FormatName() : QString();
      const QString b = side->Second ? QStringLiteral("+") + side->Second->FormatName() : QString();
      c.Font.Size = 10;
      int left = boxLeft;
      if (!a.isEmpty()) {
        CardShrinkToWidth(c, a + b, X - boxLeft);
        CardNameText(c, a, side->First, left, boxTop, X, boxBottom);
        left += c.TextWidth(a);
      }
      if (!b.isEmpty())
        CardNameText(c, b, side->Second, left, boxTop, X, boxBottom);
      if (ShowExtraInfo != 0) {
        const QString first = ExtraText(side->First, ShowExtraInfo);
        const QString second = ExtraText(side->Second, ShowExtraInfo);
        const QString extra = first.compare(second, Qt::CaseInsensitive) == 0 ? first : first + u' ' + second;
        c.Font.Size = 6;
        DrawTextFit(c, extra, {boxLeft, R, X, R + 75}, dtSingleLine | dtBottom | dtNoPrefix);
      }
    } else if (!side->Text.isEmpty()) {
      c.Font.Size = 7;
      CardShrinkToWidth(c, side->Text, X - boxLeft);
      c.DrawText(QRect(boxLeft, boxTop, X - boxLeft, boxBottom - boxTop), side->Text,
                 dtSingleLine | dtNoPrefix);
    }
  }

  // A column per set; table tennis adds a heavier one for the result.
  const bool tableTennis = tournament && tournament->Sport() == scoreSheetTableTennis;
  const int sets = tournament ? MatchSetColumns(*Match, *tournament) : 1;
  const int N = sets + (tableTennis ? 1 : 0);
  const int w = (I.Right - X) / N;
  for (int i = 0; i < N; ++i) {
    const int x = X + i * w;
    const bool result = tableTennis && i == N - 1;
    if (!result) {
      c.Font.Size = 5;
      c.Font.Bold = false;
      DrawTextFit(c, QStringLiteral("  %1").arg(i + 1), {x, T - 3 * kCardMm, x + w, T}, centred);
    }
    SetGeometricPen(c, 0, result ? 2 : 1);
    c.Rectangle(TRect{x, T, x + w, T + 8 * kCardMm}.Q());
    c.Rectangle(TRect{x, T + 8 * kCardMm, x + w, T + 16 * kCardMm}.Q());
  }
  SetGeometricPen(c, 0, 1);

  c.Font.Size = 6;
  c.Font.Bold = true;
  DrawTextFit(c, QStringLiteral("Please circle the winner"),
              {I.Left + 2 * kCardMm, T + 17 * kCardMm, X, T + 21 * kCardMm},
              dtLeft | dtSingleLine | dtNoPrefix);
  const int next = dtRight | dtSingleLine | dtNoPrefix;
  if (const TMatch* winnerTo = Match->WinnerTo(); winnerTo && winnerTo->PlayTime() != 0) {
    QString text = QStringLiteral("Winner: ") + FormatDateTimeDisplay(winnerTo->PlayTime());
    if (ShowMatchNr && winnerTo->matchNr != 0)
      text += QStringLiteral(" (#%1)").arg(winnerTo->matchNr);
    DrawTextFit(c, text, {I.Left + 2 * kCardMm, T + 17 * kCardMm, I.Right - 2 * kCardMm, T + 21 * kCardMm},
                next);
  }
  // The loser moves to the loser position of the first source and plays that position's match.
  const TMatch* loserTo = Match->Source1() ? Match->Source1()->LoserTo() : nullptr;
  if (const TMatch* loserMatch = loserTo ? loserTo->WinnerTo() : nullptr;
      loserMatch && loserMatch->PlayTime() != 0) {
    QString text = QStringLiteral("Loser: ") + FormatDateTimeDisplay(loserMatch->PlayTime());
    if (ShowMatchNr && loserTo->matchNr != 0)
      text += QStringLiteral(" (#%1)").arg(loserTo->matchNr);
    DrawTextFit(c, text, {I.Left + 2 * kCardMm, T + 19 * kCardMm, I.Right - 2 * kCardMm, T + 23 * kCardMm},
                next);
  }
  c.Font.Bold = false;
}
