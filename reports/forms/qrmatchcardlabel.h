#pragma once

#include "reports/engine/reportprintable.h"

class TMatch;
class TPlayer;

// A match card: a small card for one match, cut out along its dotted frame, with the
// tournament, event and round, time and court, the two sides with a box per set to write the
// score in, and where winner and loser play next. Lengths are millimetres of the card; the
// strips are proportions of its inner height.
class TQRMatchCardLabel : public TReportPrintable {
 public:
  TQRMatchCardLabel();

  const TMatch* Match = nullptr;
  // What stands under the names: 0 nothing, 1 the country's name, 2 and 3 the state, 4 the
  // club's name.
  int32_t ShowExtraInfo = 0;
  bool ShowMatchNr = false;

  void Print(TReport& report, int ofsX, int ofsY) override;
  void DrawCard(TReportCanvas& canvas, const TRect& card) const;

  // The detail of a player that the card prints under the names.
  static QString ExtraText(const TPlayer* player, int32_t showExtraInfo);
};
