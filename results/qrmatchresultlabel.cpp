#include "results/qrmatchresultlabel.h"

#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/orderofplayitem.h"
#include "reports/engine/drawingroutines.h"
#include "reports/forms/matchsides.h"
#include "reports/forms/qrtelformulier.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr int kResultMinFontSize = 6;
constexpr int kNextLocationPicture = 2;
constexpr int kFurtherMatchPicture = 3;

// The match's cell of an order of play on its own play date; none without.
const TOrderOfPlayItem* ItemOnPlayDate(const TMatch& match) {
  const double date = std::floor(match.PlayTime());
  for (const TOrderOfPlayItem* item : match.OrderOfPlayItems())
    if (std::floor(item->Date()) == date)
      return item;
  return nullptr;
}

// Where a match is played: its cell's court's location when it has a cell on its date.
const TLocation* PlayedAt(const TMatch& match) {
  if (const TOrderOfPlayItem* item = ItemOnPlayDate(match); item && item->Court())
    return item->Court()->Location();
  return match.CalcLocation();
}

QImage ResultPicture(const QColor& colour, bool clock) {
  QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 3));
  if (clock) {
    painter.drawEllipse(QRectF(3, 3, 26, 26));
    painter.drawLine(QPointF(16, 16), QPointF(16, 8));
    painter.drawLine(QPointF(16, 16), QPointF(22, 16));
  } else {
    // A pin: another place.
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(8, 3, 16, 16));
    painter.drawLine(QPointF(16, 19), QPointF(16, 30));
  }
  return picture;
}
}  // namespace

const QList<QImage>& MatchResultPictures() {
  static const QList<QImage> pictures = {QImage(), QImage(), ResultPicture(QColor(200, 0, 0), false),
                                         ResultPicture(QColor(0, 0, 160), true)};
  return pictures;
}

void DrawTextShrinkToFit(TReportCanvas& canvas, const QString& text, const TRect& rect, int flags) {
  if (text.isEmpty())
    return;
  const int size = canvas.Font.Size;
  while (canvas.TextWidth(text) > rect.Width() && canvas.Font.Size > kResultMinFontSize)
    --canvas.Font.Size;
  canvas.DrawText(rect.Q(), text, flags);
  canvas.Font.Size = size;
}

TQRMatchResultLabel::TQRMatchResultLabel() {
  Font.Family = QStringLiteral("Tahoma");
  Font.Size = 8;
}

void TQRMatchResultLabel::Print(TReport& report, int ofsX, int ofsY) {
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    PrintForm(canvas, r);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
    canvas.BrushClear = true;
    canvas.Font.Bold = canvas.Font.Underline = false;
  });
}

void TQRMatchResultLabel::PrintForm(TReportCanvas& c, const TRect& r) const {
  const TRect F{r.Left + 5, r.Top + 5, r.Right - 5, r.Bottom - 5};
  const int H = F.Height(), W = F.Width();
  const auto y = [&](double part) { return F.Top + int(Round(part * H)); };
  SetGeometricPen(c, 0, 3);
  c.Rectangle(F.Q());
  c.BrushColor = QColor(240, 240, 240);
  c.FillRect(TRect{F.Left, F.Top, F.Right, y(0.15)}.Q());
  c.FillRect(TRect{F.Left, y(0.85), F.Right, F.Bottom}.Q());
  if (ShowNewTimeIndicator) {
    c.BrushClear = false;
    c.BrushColor = Qt::black;
    c.PenWidth = 1;
    c.Polygon(QPolygon({QPoint(F.Left, F.Top), QPoint(F.Left + 20, F.Top), QPoint(F.Left, F.Top + 20)}));
  }
  c.BrushClear = true;
  c.BrushColor = Qt::white;
  SetGeometricPen(c, 0, 1);
  const int X70 = F.Left + int(Round(0.7 * W));
  const int band = dtSingleLine | dtVCenter | dtNoPrefix;
  c.Font.Size = 6;
  c.Font.Bold = false;
  DrawTextShrinkToFit(c, u' ' + Program().CourtTerm, {X70, F.Top, F.Right, y(0.15)}, band);
  DrawImageListImageFit(c, Images, kFurtherMatchPicture, {F.Left, y(0.85), F.Right, F.Bottom});
  DrawTextShrinkToFit(c, Match ? FormatTimeDisplay(Match->PlayTime()) : QString(),
                      {F.Left + 20, y(0.85), F.Right, F.Bottom}, band);
  if (!Match)
    return;
  QString title = u' ' + (Match->Draw() ? Match->Draw()->DrawName() : QString()) + QStringLiteral(" - ") +
                  Match->RoundName;
  if (ShowMatchNr)
    title += QStringLiteral(" - ") + Match->MatchNrStr();
  DrawTextShrinkToFit(c, title, {F.Left + 20, F.Top, F.Right, y(0.15)}, band);

  c.Line(F.Left, y(0.5), X70, y(0.5));
  const TEvent* event = Match->Draw() ? Match->Draw()->Event() : nullptr;
  const bool doubles = event && event->IsDoubles();
  const TTournament* tournament = Match->Tournament();
  const TMatchSides sides = MatchSides(*Match);
  c.Font.Size = 8;
  const int rowHeight = c.TextHeight(QStringLiteral("0"));
  for (const auto& [side, top, bottom] :
       {std::tuple{&sides.Side1, y(0.15), y(0.5)}, std::tuple{&sides.Side2, y(0.5), y(0.85)}}) {
    if (!side->Entry)
      continue;
    const auto player = [&](TPlayer* p, int rowBottom) {
      if (!p)
        return;
      PrintPlayer(c, p, {F.Left + 20, rowBottom - rowHeight, X70, rowBottom}, p->AmountDue() > Currency(),
                  PlayerExtraInfoText(p, ShowExtraInfo));
    };
    const int middle = (top + bottom) / 2;
    if (doubles) {
      player(side->First, middle);
      player(side->Second, middle + rowHeight);
    } else {
      player(side->First, top + (bottom - top) * 3 / 4);
    }
  }

  // A column per set; table tennis adds a heavier one for the result.
  const bool tableTennis = tournament && tournament->Sport() == scoreSheetTableTennis;
  const int N = (tournament ? MatchSetColumns(*Match, *tournament) : 1) + (tableTennis ? 1 : 0);
  const int w = (F.Right - X70) / N;
  for (int i = 0; i < N; ++i) {
    const int x = X70 + i * w;
    SetGeometricPen(c, 0, tableTennis && i == N - 1 ? 2 : 1);
    c.Line(x, y(0.5), x + w, y(0.5));
    c.Line(x, y(0.15), x, y(0.85));
  }
  SetGeometricPen(c, 0, 3);
  c.Rectangle(F.Q());
}

void TQRMatchResultLabel::PrintPlayer(TReportCanvas& c, TPlayer* player, const TRect& row, bool owing,
                                      const QString& extra) const {
  int room = row.Right;
  const int side = row.Height();
  if (const TMatch* next = Match->PlayerNextMatchOnThisDay(player)) {
    const TEvent* event = next->Draw() ? next->Draw()->Event() : nullptr;
    const QString name = event ? event->Name : QString();
    const TOrderOfPlayItem* item = ItemOnPlayDate(*next);
    const QString note = item ? name + QStringLiteral(" #") + QString::number(item->RoundNr()) + u' '
                              : name + u' ' + FormatTimeDisplay(next->PlayTime()) + u' ';
    c.Font.Size = 6;
    c.Font.Bold = false;
    DrawTextShrinkToFit(c, note, row, dtRight | dtBottom | dtSingleLine | dtNoPrefix);
    room = row.Right - std::min(c.TextWidth(note), row.Width());
    const TLocation* here = Match->CalcLocation();
    const TLocation* there = PlayedAt(*next);
    if (here && there && here != there) {
      room -= side;
      DrawImageListImageFit(c, Images, kNextLocationPicture,
                            {room, row.Bottom - side, room + side, row.Bottom});
    }
    room -= side;
    DrawImageListImageFit(c, Images, kFurtherMatchPicture,
                          {room, row.Bottom - side, room + side, row.Bottom});
  }
  const QString name = player->FormatName();
  c.Font.Size = 8;
  c.Font.Bold = true;
  while (c.TextWidth(name) > room - row.Left && c.Font.Size > kResultMinFontSize)
    --c.Font.Size;
  c.Font.Underline = owing;
  c.DrawText(QRect(row.Left, row.Top, std::max(0, room - row.Left), row.Height()), name,
             dtSingleLine | dtVCenter | dtNoPrefix);
  c.Font.Underline = false;
  const int nameWidth = c.TextWidth(name + u' ');
  c.Font.Bold = false;
  c.Font.Size = 6;
  const int extraLeft = row.Left + nameWidth;
  if (extraLeft < room)
    DrawTextShrinkToFit(c, extra + u' ', {extraLeft, row.Top, room, row.Bottom},
                        dtSingleLine | dtBottom | dtNoPrefix);
}
