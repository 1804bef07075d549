#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <array>

class TEventStatistics;
class TQRKorvelLabel;

namespace str::qreventstatistics {
inline constexpr TStringEntry Title{0, "Duration Statistics"};
inline constexpr TStringEntry TotalTime{0, "Total time"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Average{0, "Average"};
inline constexpr TStringEntry Maximum{0, "Maximum"};
inline constexpr TStringEntry Minimum{0, "Minimum"};
inline constexpr TStringEntry Final{0, "Final"};
inline constexpr TStringEntry SF{0, "SF"};
inline constexpr TStringEntry QF{0, "QF"};
inline constexpr TStringEntry Total{0, "Total"};
}  // namespace str::qreventstatistics

// "Duration Statistics" (or "Shuttle Statistics"): per statistics row its caption and a grid of
// the rounds from the last 128 to the final and the total, with the total time (or shuttles),
// matches, average, maximum and minimum. The qualifying rows come first; the main rows start
// on a new page.
class TqrEventStatistics : public TReportUnit {
 public:
  static constexpr int Slots = 8;  // printed: slots 7 down to 1, then 0

  TqrEventStatistics();

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* lblCaption = nullptr;
  // The five row captions; the first reads "Total Shuttles" for the shuttle statistics.
  std::array<TQRKorvelLabel*, 5> RowCaptions{};
  // The values by row and printed column.
  std::array<std::array<TQRKorvelLabel*, Slots>, 5> Values{};
  QString Title;

  // Both lists, and the title "Duration Statistics".
  void Init(const TEventStatistics* eventStatisticsM, const TEventStatistics* eventStatisticsQ);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TEventStatistics* EventStatisticsM = nullptr;
  const TEventStatistics* EventStatisticsQ = nullptr;
  const TEventStatistics* EventStatistics = nullptr;
  int32_t ListNr = 0;
  int32_t index = 0;
};
