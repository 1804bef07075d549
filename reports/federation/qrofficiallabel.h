#pragma once

#include "foundation/datetime.h"
#include "reports/engine/reportprintable.h"

#include <array>

class TOfficial;
class TTournament;

// One official's row on the record of officials, drawn on the report canvas: names, a box
// per day of the tournament week, the total, certification, nationality and remarks.
class TQROfficialLabel : public TReportPrintable {
 public:
  static constexpr int DayColumns = 12;

  TQROfficialLabel();

  const TOfficial* Official = nullptr;
  const TTournament* Tournament = nullptr;

  // What the row shows.
  struct TRowValues {
    TDateTime FirstDay = 0;                    // F: the earliest tournament day
    TDateTime LastDay = 0;                     // L: the latest
    std::array<QString, DayColumns> Weekdays;  // over F-1 .. F+10, up to L
    std::array<QString, DayColumns> Days;      // "X" or a chair umpire's match count
    QString Total;
    QString Certification;
    bool NonRegistered = false;
    QString Nationality;
    QString Remarks;
  };
  static TRowValues RowValues(const TTournament& tournament, const TOfficial& official);

  void Print(TReport& report, int ofsX, int ofsY) override;
};
