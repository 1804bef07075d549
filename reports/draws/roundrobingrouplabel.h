#pragma once

#include "reports/engine/reportprintable.h"

class TDraw;

// One round-robin group in a framed block: its name, the day, time and courts of its first
// planned match, and its numbered positions with the players, each with the extra the user
// chose in brackets. Without a draw it prints nothing.
class TQRRoundRobinGroupLabel : public TReportPrintable {
 public:
  TQRRoundRobinGroupLabel();

  const TDraw* Draw = nullptr;
  bool ShowStartTime = true;
  bool ShowCourt = true;
  bool ShowClub = false;
  bool ShowCountry = false;
  bool ShowState = false;
  bool ShowMemberID = false;

  // The height a group of that size needs, in tenths of a millimetre: two lines of 8 pt for
  // the name and the information line, a line per position (two for pairs) and half a line.
  static int CalculateGroupHeight(int32_t drawSize, bool isDoubles);
  // The information line: the weekday and time and the courts of the first planned match as
  // switched on; empty when nothing is planned.
  QString InfoLine() const;

  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  QString PlayerText(const class TPlayer* player) const;
};
