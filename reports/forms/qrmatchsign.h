#pragma once

#include "reports/engine/reportprintable.h"

class TMatch;
class TReportCanvas;

// A match sign: a large sheet put up at the court, on a grid of 18 rows that scales with the
// sign: the draw (with round and number) and the tournament's logo at the top, the four name
// lines (singles on the middle two) with the seeds, the time and the court between the sides,
// and a square per set and side.
class TQRMatchSign : public TReportPrintable {
 public:
  TQRMatchSign();

  const TMatch* Match = nullptr;
  bool ShowRound = false;
  bool ShowMatchNr = false;

  void Print(TReport& report, int ofsX, int ofsY) override;
  void DrawSign(TReportCanvas& canvas, const TRect& sign) const;

  // The four name lines from the top; a line without a player is empty.
  QStringList NameLines() const;
  QString Title() const;
};
