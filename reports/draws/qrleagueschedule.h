#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TMatch;
class TQRKorvelLabel;

namespace str::qrleagueschedule {
inline constexpr TStringEntry Title{0, "League Schedule"};
}  // namespace str::qrleagueschedule

// The planned matches of a league in time order, a page column per day (five to a landscape
// page), each match as time, court and the two sides; each day's column is closed by its side
// lines down to the page footer.
class TqrLeagueSchedule : public TReportUnit {
 public:
  TqrLeagueSchedule();

  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblDate = nullptr, *lblTime = nullptr, *lblCourt = nullptr, *lblTeam1 = nullptr,
                 *lblTeam2 = nullptr;

  void Init(const std::vector<TMatch*>& matchList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(MatchList.size()); }

 private:
  bool LastOfItsDay(int32_t at) const;

  std::vector<TMatch*> MatchList;
  const TMatch* Match = nullptr;
  int32_t index = 0;
};
