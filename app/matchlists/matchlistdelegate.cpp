#include "app/matchlists/matchlistdelegate.h"

#include "app/matchlists/matchlistmodel.h"
#include "app/matchlists/matchlistrules.h"
#include "app/icons/smallimages.h"
#include "controls/korveldraw.h"
#include "foundation/currency.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/player.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

TMatchListDelegate::TMatchListDelegate(TTournament& tournament, const TMatchListLook& look, QObject* parent)
    : QStyledItemDelegate(parent), FTournament(tournament), FLook(look) {}

QSize TMatchListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
}

void TMatchListDelegate::DrawBreakTime(QPainter& painter, int x, int minutes, int y) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(128, 128, 128), 1));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPoint(x + 8, y + 8), 6, 6);
  const int angle = BreakClockAngle(minutes);
  if (angle > 0) {
    const QColor red(255, 128, 128);
    painter.setPen(red);
    painter.setBrush(red);
    // Qt counts sixteenths of a degree anticlockwise from three o'clock; the clock runs from
    // twelve o'clock clockwise.
    painter.drawPie(QRect(x + 2, y + 2, 12, 12), 90 * 16, -angle * 16);
  }
  painter.restore();
}

void TMatchListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  const auto* model = qobject_cast<const TMatchListModel*>(index.model());
  TMatch* match = model ? model->MatchAt(index.row()) : nullptr;
  if (!match) {
    // A row the list no longer holds (its count not refreshed yet) stays blank.
    painter->fillRect(option.rect, Qt::white);
    return;
  }
  const TMatch* previous = index.row() > 0 ? model->MatchAt(index.row() - 1) : nullptr;
  PaintCell(*painter, option.rect, *match, previous, index.data(TMatchListModel::TagRole).toInt(),
            option.state.testFlag(QStyle::State_Selected), option.font);
}

void TMatchListDelegate::PaintCell(QPainter& painter, const QRect& rect, const TMatch& match,
                                   const TMatch* previous, int32_t tag, bool selected,
                                   const QFont& font) const {
  painter.save();
  painter.setFont(font);
  QColor background = selected ? QColor(0, 120, 215) : QColor(Qt::white);
  if (match.Highlight != 0)
    background = TKorvelDraw::GetHighlightColor(match.Highlight, selected);
  painter.fillRect(rect, background);
  painter.setPen(selected ? Qt::white : Qt::black);
  const QRect text = rect.adjusted(4, 1, -4, 0);
  switch (tag) {
    case 101: {
      // The sport's match picture, or the court controller's result still to be taken.
      const bool held = LiveResultHeld && LiveResultHeld(match);
      const QImage picture = smallimages::Image(held ? smallimages::LiveResult : Program().MatchImageIndex);
      if (!picture.isNull())
        painter.drawImage(rect.left() + 2, rect.top() + (rect.height() - picture.height()) / 2, picture);
      break;
    }
    case 102:
      if (!match.Note.trimmed().isEmpty())
        painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("\u270E"));
      break;
    case 103:
      if (match.ScoreSheetPrinted)
        painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("P"));
      break;
    case 3:
    case 11:
    case 22:
      painter.drawText(rect.adjusted(0, 0, tag == 3 ? -4 : -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                       MatchCellText(match, tag, false));
      break;
    case 4:
    case 5:
      PaintSide(painter, rect, match, tag - 3, selected);
      break;
    case 7:
      if (match.OnCourt()) {
        painter.fillRect(QRect(rect.left() + 2, rect.top() + 3, 14, rect.height() - 6), QColor(46, 139, 87));
        painter.drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         MatchCellText(match, 7, false));
      } else {
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, MatchCellText(match, 7, false));
      }
      break;
    case 13:
    case 14:
      if (FTournament.OfficialNeutrality) {
        const TOfficial* official = tag == 13 ? match.Official1() : match.Official2();
        if (official && match.CheckOfficalNeutrality(official))
          painter.fillRect(rect, Qt::red);
      }
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, MatchCellText(match, tag, false));
      break;
    default:
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, MatchCellText(match, tag, false));
      break;
  }
  const TSeparatorKind separator = FLook.MatchLine ? SeparatorKind(previous, match) : TSeparatorKind::None;
  if (separator != TSeparatorKind::None) {
    const bool day = separator == TSeparatorKind::NewDay;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), day ? 3 : 1), day ? Qt::black : Qt::gray);
  }
  painter.restore();
}

void TMatchListDelegate::PaintSide(QPainter& painter, const QRect& rect, const TMatch& match, int32_t side,
                                   bool selected) const {
  const TSideBlocks blocks = SideBlocks(match, side, FLook.ShowMatchFlags);
  QFont font = painter.font();
  font.setBold(blocks.Bold);
  painter.setFont(font);
  // The text's width rounded up on the painter's own device: a width rounded down leaves a
  // name a fraction short of its room, and the painting shortens it with an ellipsis.
  const QFontMetricsF metrics(font, painter.device());
  const auto width = [&](const TSideBlock& block) {
    return BlockWidth(int(std::ceil(metrics.horizontalAdvance(block.Text))), block.Flag != nullptr, block.OnBreak,
                      FLook.ShowMatchColors && block.Player, !block.Text.isEmpty());
  };
  const TBlockPlacement place =
      PlaceBlocks(side, rect.left(), rect.right() + 1, width(blocks.First), width(blocks.Second));
  PaintBlock(painter, rect, place.First.Left, place.First.Right, blocks.First, match, side, true, selected);
  PaintBlock(painter, rect, place.Second.Left, place.Second.Right, blocks.Second, match, side,
             blocks.Second.Player != nullptr, selected);
}

void TMatchListDelegate::PaintBlock(QPainter& painter, const QRect& row, int left, int right,
                                    const TSideBlock& block, const TMatch& match, int32_t side,
                                    bool searchable, bool selected) const {
  if (block.Text.isEmpty() || right <= left)
    return;
  const bool marked = searchable && SearchMarks(block.SearchName, FLook.SearchText);
  if (marked)
    painter.fillRect(QRect(left, row.top(), right - left, row.height()), QColor(0, 255, 0));
  // Side 1 places its parts from the right end leftwards, side 2 from the left end rightwards.
  int edge = side == 1 ? right : left;
  const auto slot = [&](int width) {
    const int start = side == 1 ? edge - width : edge;
    edge = side == 1 ? edge - width : edge + width;
    return start;
  };
  if (block.Flag) {
    const int x = slot(23);
    const QRect flag(side == 1 ? x + 2 : x, row.top() + 2, 21, row.height() - 5);
    painter.fillRect(flag, QColor(230, 230, 240));
    painter.setPen(Qt::black);
    QFont small = painter.font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    painter.save();
    painter.setFont(small);
    painter.drawText(flag, Qt::AlignCenter, block.Flag->Code.left(3));
    painter.restore();
  }
  if (FLook.ShowMatchColors && block.Player) {
    const int x = slot(16);
    const QColor color = MatchPlayerStatusColor(FTournament, match, block.Player, true);
    if (color.isValid()) {
      const QRect box = QRect(x, row.top() + 1, 16, row.height() - 1).adjusted(1, 1, -1, -1);
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawRoundedRect(box, 2, 2);
      if (FTournament.ShowFirstCheckIn && !block.Player->FirstCheckIn) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("1"));
      }
      painter.restore();
    }
  }
  if (block.OnBreak)
    DrawBreakTime(painter, slot(16), block.BreakMinutes, row.top() + 1);
  const QRect text = side == 1 ? QRect(left, row.top(), edge - left, row.height())
                               : QRect(edge, row.top(), right - edge, row.height());
  painter.setPen(marked ? Qt::black : (selected ? Qt::white : Qt::black));
  const QString shown =
      painter.fontMetrics().elidedText(block.Text, Qt::ElideRight, std::max(0, text.width()));
  painter.drawText(text, (side == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, shown);
  if ((FLook.ShowMatchColors || FLook.UnderlinePaymentDue) && block.Player &&
      block.Player->AmountDue() > Currency()) {
    // The "+" joining two names is not underlined.
    const int plus = block.Text.startsWith(u'+') ? painter.fontMetrics().horizontalAdvance(u'+') : 0;
    const int width = std::min(painter.fontMetrics().horizontalAdvance(shown), text.width());
    const int x = side == 1 ? text.right() + 1 - width + plus : text.left() + plus;
    painter.fillRect(QRect(x, row.bottom() - 3, std::max(0, width - plus), 2), FLook.PaymentColor);
  }
}
