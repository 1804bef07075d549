#include "reports/forms/qrmatchsign.h"

#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/reportpicture.h"
#include "reports/forms/matchsides.h"

namespace {
// The point size whose character cell is at most `height` units high.
void SignCellHeight(TReportCanvas& canvas, int height) {
  canvas.Font.Size = std::max(MinShrinkFontSize, int(Round(height * 72.0 / 254.0)));
  while (canvas.Font.Size > MinShrinkFontSize && canvas.TextHeight(QStringLiteral("0")) > height)
    --canvas.Font.Size;
}

// " [seed]" of the side's entry in the stage of the match's draw; empty without a seed.
QString SignSeed(const TEntry* entry, const TMatch& match) {
  const TStage* stage = match.Draw() ? match.Draw()->Stage() : nullptr;
  if (!entry || !entry->HasStageSeed(stage, false))
    return {};
  QString seed;
  entry->StageSeed(stage, seed);
  return QStringLiteral(" [%1]").arg(seed);
}
}  // namespace

TQRMatchSign::TQRMatchSign() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 8;
}

QStringList TQRMatchSign::NameLines() const {
  QStringList lines(4);
  if (!Match)
    return lines;
  const TTournament* tournament = Match->Tournament();
  const int32_t show = tournament ? tournament->ScoreSheetInfo : 0;
  const TEvent* event = Match->Draw() ? Match->Draw()->Event() : nullptr;
  const auto line = [&](const TPlayer* player) {
    if (!player)
      return QString();
    const QString extra = PlayerExtraInfoText(player, show);
    return player->FLName() + (extra.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(extra));
  };
  // The first slot always stands on top.
  if (event && event->IsDoubles())
    lines = {line(Match->Player1()), line(Match->Player2()), line(Match->Player3()), line(Match->Player4())};
  else
    lines = {QString(), line(Match->Player1()), line(Match->Player3()), QString()};
  lines[1] += SignSeed(Match->Entry1(), *Match);
  lines[2] += SignSeed(Match->Entry2(), *Match);
  return lines;
}

QString TQRMatchSign::Title() const {
  if (!Match)
    return {};
  QString title = Match->DrawName();
  if (ShowRound)
    title += QStringLiteral(" - ") + Match->RoundName;
  if (ShowMatchNr)
    title += QStringLiteral(" - ") + Match->MatchNrStr();
  return title;
}

void TQRMatchSign::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& sign) {
    DrawSign(canvas, sign);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
    canvas.Font.Bold = false;
  });
}

void TQRMatchSign::DrawSign(TReportCanvas& c, const TRect& S) const {
  if (!Match)
    return;
  const int u = int(Round(S.Height() / 18.0));
  const auto row = [&](int r) { return S.Top + r * u; };
  const TTournament* tournament = Match->Tournament();

  // The logo at the right of the title strip, as high as the strip; a picture that does not
  // load leaves the sign without it.
  int titleRight = S.Right;
  const QString logoName = tournament ? tournament->Logo.trimmed() : QString();
  if (!logoName.isEmpty() && ReportPictureFileExists(logoName)) {
    const QImage logo = LoadReportPicture(logoName);
    if (!logo.isNull() && logo.height() > 0) {
      const int width = int(Round(double(logo.width()) * 2 * u / logo.height()));
      titleRight = S.Right - width;
      DrawPictureFit(c, logo, titleRight, S.Top, width, 2 * u);
    }
  }
  const int single = dtSingleLine | dtNoPrefix;
  c.Font.Bold = true;
  SignCellHeight(c, 2 * u);
  DrawTextFit(c, Title(), {S.Left, S.Top, titleRight, row(2)}, single | dtVCenter);
  c.Font.Bold = false;
  SetGeometricPen(c, 0, 4);
  c.Line(S.Left, row(2), S.Right, row(2));

  const QStringList lines = NameLines();
  const auto text = [&](int from, int to, int indent, const QString& value, int cell, int flags) {
    SignCellHeight(c, cell);
    DrawTextFit(c, value, {S.Left + indent, row(from), S.Right, row(to)}, single | flags);
  };
  const int sets = tournament ? MatchSetColumns(*Match, *tournament) : 1;
  const auto squares = [&](int from) {
    for (int i = 0; i < sets; ++i) {
      const int left = S.Right - 2 * u * sets + 2 * u * i;
      c.Rectangle(TRect{left, row(from), left + 2 * u, row(from) + 2 * u}.Q());
    }
  };
  text(2, 5, 0, lines[0], 3 * u, dtVCenter);
  text(5, 8, 0, lines[1], 3 * u, dtVCenter);
  text(8, 10, 50, Match->PlayTimeAsString() + QStringLiteral("  "), u, dtBottom);
  squares(8);
  const QString court =
      Match->Court() ? Program().CourtTerm + QStringLiteral(": ") + Match->Court()->Name : QString();
  text(10, 12, 50, court, u, dtLeft);
  squares(10);
  text(12, 15, 0, lines[2], 3 * u, dtVCenter);
  text(15, 18, 0, lines[3], 3 * u, dtVCenter);
  SetGeometricPen(c, 0, 12);
  c.Line(S.Left, row(9), S.Left, row(11));
  SetGeometricPen(c, 0, 4);
}
