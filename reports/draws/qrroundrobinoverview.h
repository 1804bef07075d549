#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TDraw;
class TQRKorvelLabel;

namespace str::qrroundrobinoverview {
inline constexpr TStringEntry Title{0, "Round Robin Overview"};
inline constexpr TStringEntry Matches{0, "Matches"};
}  // namespace str::qrroundrobinoverview

// Per round-robin draw, from a new page: its name, the players of every position with their
// mobile numbers, and its planned matches in time order, a line under each day's last.
class TqrRoundRobinOverview : public TReportUnit {
 public:
  TqrRoundRobinOverview();

  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetailEntries = nullptr;
  TReportBand* QRSubDetailMatch = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblPlayer1 = nullptr, *lblPhone1 = nullptr, *lblPlayer2 = nullptr,
                 *lblPhone2 = nullptr, *lblDate = nullptr, *lblTeam1 = nullptr, *lblTeam2 = nullptr,
                 *lblCourt = nullptr;
  TMatchList MatchList;  // the current draw's planned matches

  void Init(const std::vector<TDraw*>& drawList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(DrawList.size()); }

 private:
  void EntriesNeedData(bool& moreData);
  void MatchesNeedData(bool& moreData);

  std::vector<TDraw*> DrawList;
  const TDraw* MyDraw = nullptr;
  int32_t index = 0;
  int32_t entryindex = 0;
  int32_t matchindex = 0;
};
