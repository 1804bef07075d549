#pragma once

#include "reports/engine/reportprintable.h"

class TFormCanvas;
class TMatch;
class TPlayer;

// A match form: a strip for one match filled in by hand at the court, ending in a dashed cut
// line. Badminton has a layout of its own, scaled to the strip's width, with the officials
// and three games; every other sport the standard one, with a column per set, the players'
// clubs, marks for players who owe money or play again that day, and the next matches.
class TQRMatchFormLabel : public TReportPrintable {
 public:
  TQRMatchFormLabel();

  const TMatch* Match = nullptr;
  // The extra text under the players of the badminton layout (PlayerExtraInfoText).
  int32_t ShowExtraInfo = 0;

  void Print(TReport& report, int ofsX, int ofsY) override;
  void PrintBadmintonForm(TFormCanvas& f) const;
  void PrintStandardForm(TFormCanvas& f) const;

  // The player has another scheduled match on the day of this one.
  bool HasOtherMatchSameDay(TPlayer* player) const;
  // The texts of the header.
  QString EventText(bool standard) const;
  QString NumberText() const;
  QString TimeText() const;
};
