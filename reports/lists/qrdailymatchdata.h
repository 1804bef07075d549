#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <cstdint>

class TDailyMatchData;
class TDailyMatchDatas;
class TQRKorvelLabel;
class TTournamentDay;

namespace str::qrdailymatchdata {
inline constexpr TStringEntry Title{0, "Start and finishing times"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry Court{0, "Court"};
inline constexpr TStringEntry Length{0, "Length"};
inline constexpr TStringEntry Start{0, "Start"};
inline constexpr TStringEntry End{0, "End"};
inline constexpr TStringEntry Duration{0, "Duration"};
inline constexpr TStringEntry Delay{0, "Delay"};
inline constexpr TStringEntry Empty{0, "Empty"};
inline constexpr TStringEntry Matches{0, "#Matches"};
inline constexpr TStringEntry Total{0, "Total"};
}  // namespace str::qrdailymatchdata

// "Start and finishing times": per day and court when play started and ended, the average
// match duration, delay and empty court time; each day closes with its totals and the
// report with the tournament's matches and length.
class TqrDailyMatchData : public TReportUnit {
 public:
  TqrDailyMatchData();

  void Init(const TDailyMatchDatas* data);

  // Minutes as "hh:mm"; the hours take as many digits as they need.
  static QString FormatMinutes(int64_t minutes);
  // Whole minutes from start to end.
  static int64_t MinutesBetween(TDateTime start, TDateTime end);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* GroupFooterBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* SummaryBand1 = nullptr;
  TQRKorvelLabel *lblDate = nullptr, *lblCourt = nullptr, *lblLength = nullptr, *lblStart = nullptr,
                 *lblEnd = nullptr, *lblDuration = nullptr, *lblDelay = nullptr, *lblEmpty = nullptr,
                 *lblMatches = nullptr;
  TQRKorvelLabel *lblDayDate = nullptr, *lblDayLength = nullptr, *lblDayStart = nullptr, *lblDayEnd = nullptr,
                 *lblDayDuration = nullptr, *lblDayDelay = nullptr, *lblDayEmpty = nullptr,
                 *lblDayMatches = nullptr;
  TQRKorvelLabel *lblTotalMatches = nullptr, *lblTotalLength = nullptr;

  int64_t TournamentTotalMatches = 0;
  int64_t TournamentLength = 0;  // minutes

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void PrintDayTotals();
  // The day-index-th distinct day met in the records, in record order.
  const TTournamentDay* NthDay(int n) const;

  const TDailyMatchDatas* Data = nullptr;
  int32_t index = 0;
  int32_t dayIndex = 0;
};
