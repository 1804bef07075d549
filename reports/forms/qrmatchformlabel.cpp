#include "reports/forms/qrmatchformlabel.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplayitem.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/formcanvas.h"
#include "reports/forms/matchsides.h"
#include "reports/forms/qrtelformulier.h"

#include <cmath>

namespace {
// The text with its bottom on y: its top one "0" higher in the font in force.
void MatchFormTextOnLine(TFormCanvas& f, int x, int y, const QString& text) {
  f.Text(x, y - f.TextHeight(), text);
}

// The font lowered a point at a time while the text is wider than the width.
void MatchFormFitFont(TFormCanvas& f, const QString& text, int width) {
  while (f.TextWidth(text) > width && f.C.Font.Size > MinShrinkFontSize)
    --f.C.Font.Size;
}

QString MatchFormOfficial(const TOfficial* official) {
  if (!official)
    return {};
  QString text = official->FLName();
  if (official->Country)
    text += QStringLiteral(" (%1)").arg(official->Country->Code);
  return text;
}

void MatchFormCutLine(TFormCanvas& f, int right) {
  f.C.PenWidth = 1;
  f.C.PenStyle = TPenStyle::Dash;
  f.Line(0, 230, right, 230);
  f.C.PenStyle = TPenStyle::Solid;
}
}  // namespace

TQRMatchFormLabel::TQRMatchFormLabel() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 10;
}

void TQRMatchFormLabel::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    if (!Match)
      return;
    TFormCanvas f(canvas, r.Left, r.Top);
    const TTournament* tournament = Match->Tournament();
    if (tournament && tournament->Sport() == scoreSheetBadminton)
      PrintBadmintonForm(f);
    else
      PrintStandardForm(f);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
    canvas.Font.Underline = false;
  });
}

bool TQRMatchFormLabel::HasOtherMatchSameDay(TPlayer* player) const {
  if (!player || !Match)
    return false;
  TMatchList matches;
  player->ScheduledMatches(matches);
  const double day = std::floor(Match->PlayTime());
  for (const TMatch* match : matches)
    if (match != Match && std::floor(match->PlayTime()) == day)
      return true;
  return false;
}

QString TQRMatchFormLabel::EventText(bool standard) const {
  QString text = Match && Match->Draw() ? Match->Draw()->DrawName() : QString();
  if (!standard || !Match || !Match->IsConsolation())
    return text;
  const int edition = Edition();
  if (edition == edRERUD || edition == edDEZURA || edition == edMVJX || edition == edRUREDI ||
      edition == edZIVOVA)
    text += QStringLiteral("Consolation");
  if (edition == edDEZURA || edition == edMVJX || edition == edRUREDI || edition == edZIVOVA)
    text.remove(QStringLiteral("Main Draw"));
  return text;
}

QString TQRMatchFormLabel::NumberText() const {
  return Match ? Match->RoundName + QStringLiteral(" - ") + Match->MatchNrStr() : QString();
}

QString TQRMatchFormLabel::TimeText() const {
  if (!Match)
    return {};
  if (TimeOf(Match->PlayTime()) != 0)
    return FormatTimeDisplay(Match->PlayTime());
  // A day without a time: the time of the match's first cell of an order of play.
  if (!Match->OrderOfPlayItems().IsEmpty())
    return FormatTimeDisplay(Match->OrderOfPlayItems()[0]->Time);
  return {};
}

void TQRMatchFormLabel::PrintBadmintonForm(TFormCanvas& f) const {
  const double factor = double(Round(Width)) / 2717;
  const auto X = [factor](int x) { return int(Round(x * factor)); };
  const auto caption = [&](int x, int y, const QString& text) {
    f.Font(8);
    MatchFormTextOnLine(f, x, y, text);
    return y - f.TextHeight();
  };
  const auto value = [&](int x, int y, const QString& text) {
    f.Font(10, true);
    MatchFormTextOnLine(f, x, y, text);
  };
  caption(0, 55, QStringLiteral("Event:"));
  value(X(150), 60, EventText(false));
  caption(0, 125, QStringLiteral("Nr:"));
  value(X(150), 130, NumberText());
  caption(0, 195, QStringLiteral("Date:"));
  value(X(150), 200, FormatDateDisplay(Match->PlayTime()));
  caption(X(450), 195, QStringLiteral("Time:"));
  value(X(550), 200, TimeText());
  const int courtTop = caption(X(2200), 55, QStringLiteral("Court:"));
  f.Font(10, true);
  f.Text(X(2350), courtTop, Match->Court() ? Match->Court()->Name : QString());
  for (const auto& [bottom, text, official] :
       {std::tuple{102, "Umpire:", Match->Official1()}, std::tuple{149, "S. Judge:", Match->Official2()}}) {
    const int top = caption(X(2200), bottom, QString::fromLatin1(text));
    f.Font(10, true);
    f.Fit(X(2350), top, X(2350) + X(400), top + 100, MatchFormOfficial(official), dtLeft | dtSingleLine);
  }
  caption(X(2200), 195, QStringLiteral("Called: "));

  // The sides around the games' score box.
  const auto sideBox = [&](int left, int right) {
    f.Pen(4);
    f.Rect(X(left), 0, X(right), 210);
    f.Pen(1, 1);
    f.Line(X(left), 70, X(right), 70);
    f.Pen(1);
    f.Line(X(left), 140, X(right), 140);
  };
  sideBox(750, 1250);
  f.Pen(4);
  f.Rect(X(1300), 0, X(1600), 210);
  f.Pen(1);
  f.Line(X(1300), 70, X(1600), 70);
  f.Line(X(1300), 140, X(1600), 140);
  f.Line(X(1380), 0, X(1380), 210);
  f.Font(8);
  for (int game = 0; game < 3; ++game) {
    const int top = 70 * game;
    f.Draw(X(1300), top, X(1360), top + 70, QString::number(game + 1), dtSingleLine | dtCenter | dtVCenter);
    f.Draw(X(1360), top, X(1600), top + 70, QStringLiteral(":"), dtSingleLine | dtCenter | dtVCenter);
  }
  sideBox(1650, 2150);

  const TMatchSides sides = MatchSides(*Match);
  const auto side = [&](const TMatchSide& s, int left, int right) {
    f.Font(8);
    const int single = dtSingleLine | dtLeft | dtNoPrefix;
    if (!s.Entry) {
      f.Draw(X(left), 160, X(right), 210, s.Text, single);
      return;
    }
    f.Text(X(left), 20, s.First ? s.First->FLName() : QString());
    if (s.Second)
      f.Text(X(left), 90, s.Second->FLName());
    const QString first = PlayerExtraInfoText(s.First, ShowExtraInfo);
    const QString second = PlayerExtraInfoText(s.Second, ShowExtraInfo);
    if (!first.isEmpty() && !second.isEmpty() && first != second) {
      f.Draw(X(left), 141, X(right), 210, first, single);
      f.Draw(X(left), 176, X(right), 210, second, single);
    } else if (first.isEmpty() && !second.isEmpty()) {
      f.Draw(X(left), 160, X(right), 210, second, single);
    } else {
      f.Draw(X(left), 160, X(right), 210, first, single);
    }
  };
  side(sides.Side1, 770, 1250);
  side(sides.Side2, 1670, 2150);
  MatchFormCutLine(f, X(2700));
}

void TQRMatchFormLabel::PrintStandardForm(TFormCanvas& f) const {
  const TTournament* tournament = Match->Tournament();
  const auto caption = [&](int x, int y, const QString& text) {
    f.Font(8);
    MatchFormTextOnLine(f, x, y, text);
  };
  const auto value = [&](int x, int y, const QString& text) {
    f.Font(10, true);
    MatchFormTextOnLine(f, x, y, text);
  };
  caption(0, 55, QStringLiteral("Event:"));
  f.Font(10, true);
  {
    // The top stays where the 10-point text would stand when the font is lowered.
    const int top = 60 - f.TextHeight();
    const QString event = EventText(true);
    MatchFormFitFont(f, event, 350);
    f.Draw(150, top, 500, top + 100, event, dtSingleLine | dtNoPrefix);
  }
  caption(0, 125, QStringLiteral("Nr:"));
  value(150, 130, NumberText());
  caption(0, 195, QStringLiteral("Date:"));
  value(150, 200, FormatDateDisplay(Match->PlayTime()));
  caption(500, 55, QStringLiteral("Location:"));
  const TLocation* location = Match->CalcLocation();
  value(650, 60, location ? location->Name : QString());
  caption(500, 195, QStringLiteral("Time:"));
  value(650, 200, TimeText());

  const int N = tournament ? MatchSetColumns(*Match, *tournament) : 1;
  const int w = int(Round(450.0 / N));
  const int x0 = 2150 - N * w;
  f.Pen(4);
  f.Rect(850, 70, x0 - 50, 210);
  f.Pen(1);
  f.Line(850, 140, x0 - 50, 140);
  f.Pen(4);
  f.Rect(x0, 70, 2250, 210);
  f.Pen(1);
  for (int i = 1; i <= N; ++i)
    f.Line(x0 + i * w, 70, x0 + i * w, 210);
  f.Line(x0, 140, 2150, 140);
  f.Font(6, true);
  const int onBottom = dtSingleLine | dtCenter | dtBottom;
  for (int i = 1; i <= N; ++i)
    f.Draw(x0 + (i - 1) * w, 0, x0 + i * w, 70, QString::number(i), onBottom);
  f.Draw(2150, 0, 2250, 70, Program().CourtTerm, onBottom);
  if (Match->Court())
    f.Draw(2150, 90, 2250, 200, Match->Court()->Name, dtCenter | dtWordBreak);

  // The players, marked when they owe money (underlined) or play again that day ("*").
  const TMatchSides sides = MatchSides(*Match);
  const auto player = [&](const TPlayer* p, QString name, int left, int top) {
    if (name.isEmpty())
      return;
    f.Font(8);
    f.C.Font.Underline = p && p->AmountDue() > Currency();
    f.Draw(left, top, left + 400, top + 40, name, dtSingleLine | dtVCenter | dtNoPrefix);
    f.C.Font.Underline = false;
    if (!p)
      return;
    f.Font(6);
    f.Draw(left, top + 40, left + 400, top + 70,
           p->Club()    ? p->Club()->Name
           : p->Country ? p->Country->Code
                        : QString(),
           dtSingleLine | dtNoPrefix);
  };
  const TStage* stage = Match->Draw() ? Match->Draw()->Stage() : nullptr;
  for (const auto& [s, top] : {std::pair{&sides.Side1, 70}, std::pair{&sides.Side2, 140}}) {
    if (!s->Entry) {
      player(nullptr, s->Text, 870, top);
      continue;
    }
    const auto name = [&](TPlayer* p) {
      return p ? (HasOtherMatchSameDay(p) ? QStringLiteral("*") : QString()) + p->FLName() : QString();
    };
    QString first = name(s->First);
    if (s->Entry->HasStageSeed(stage, false)) {
      QString seed;
      s->Entry->StageSeed(stage, seed);
      first += QStringLiteral(" [%1]").arg(seed);
    }
    player(s->First, first, 870, top);
    player(s->Second, name(s->Second), 1270, top);
  }

  f.Font(8);
  if (const TMatch* winnerTo = Match->WinnerTo(); winnerTo && winnerTo->PlayTime() != 0) {
    f.Text(2300, 0, QStringLiteral("Winner:"));
    f.Font(8, true);
    f.Text(2300, 40, FormatDateTimeDisplay(winnerTo->PlayTime()));
    f.Font(8);
  }
  const TMatch* loserTo = Match->Source1() ? Match->Source1()->LoserTo() : nullptr;
  if (const TMatch* loserMatch = loserTo ? loserTo->WinnerTo() : nullptr;
      loserMatch && loserMatch->PlayTime() != 0) {
    f.Text(2300, 100, QStringLiteral("Loser:"));
    f.Font(8, true);
    f.Text(2300, 140, FormatDateTimeDisplay(loserMatch->PlayTime()));
  }
  MatchFormCutLine(f, 2700);
}
