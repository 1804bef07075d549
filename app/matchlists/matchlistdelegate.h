#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QPainter;
class TMatch;
class TTournament;
struct TSideBlock;

// What the painting of the match lists reads from the options and the search box.
struct TMatchListLook {
  bool ShowMatchColors = true;
  bool ShowMatchFlags = false;
  bool UnderlinePaymentDue = false;
  QColor PaymentColor = QColor(255, 128, 0);
  bool MatchLine = true;
  QString SearchText;
};

// Paints the rows of the match lists by column tag: the status pictures, the times and names,
// the two sides as blocks with flags, status boxes and break clocks, the search marks and the
// separator lines between time slots.
class TMatchListDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  TMatchListDelegate(TTournament& tournament, const TMatchListLook& look, QObject* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Paints one cell of a match; the list's previous match decides the separator line.
  void PaintCell(QPainter& painter, const QRect& rect, const TMatch& match, const TMatch* previous,
                 int32_t tag, bool selected, const QFont& font) const;
  // Whether the court controller holds a finished result of the match that the desk has
  // not taken yet; none: no result is held.
  std::function<bool(const TMatch&)> LiveResultHeld;
  // The break clock at (x, y): a circle and a sector of six degrees a minute.
  static void DrawBreakTime(QPainter& painter, int x, int minutes, int y);

 private:
  void PaintSide(QPainter& painter, const QRect& rect, const TMatch& match, int32_t side,
                 bool selected) const;
  void PaintBlock(QPainter& painter, const QRect& row, int left, int right, const TSideBlock& block,
                  const TMatch& match, int32_t side, bool searchable, bool selected) const;

  TTournament& FTournament;
  const TMatchListLook& FLook;
};
