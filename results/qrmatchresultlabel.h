#pragma once

#include "reports/engine/reportprintable.h"

#include <QImage>
#include <QList>

class TMatch;
class TPlayer;

// A result card: a small card for one match still to be played, on which the umpire or the
// players write the score and hand it in: event, round and time, both sides with their
// extra text, marks for players who owe money or play again that day, and a column per set.
class TQRMatchResultLabel : public TReportPrintable {
 public:
  TQRMatchResultLabel();

  const TMatch* Match = nullptr;
  int32_t ShowExtraInfo = 0;
  bool ShowMatchNr = false;
  // Pictures by number: 2 the next match at another location, 3 a further match that day
  // (and the time's symbol). Not owned.
  const QList<QImage>* Images = nullptr;
  // A triangle in the corner: the card starts another time or round than the one before.
  bool ShowNewTimeIndicator = false;

  void Print(TReport& report, int ofsX, int ofsY) override;
  void PrintForm(TReportCanvas& canvas, const TRect& card) const;

 private:
  void PrintPlayer(TReportCanvas& canvas, TPlayer* player, const TRect& row, bool owing,
                   const QString& extra) const;
};

// The result card's own pictures, at their numbers.
const QList<QImage>& MatchResultPictures();

// Draws the text, the font lowered a point at a time, down to 6 points, until it fits the
// width; the size is put back afterwards.
void DrawTextShrinkToFit(TReportCanvas& canvas, const QString& text, const TRect& rect, int flags);
