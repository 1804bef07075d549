#pragma once

#include "foundation/stringtable.h"
#include "model/kernel/itemlist.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TDraw;
class TQRKorvelLabel;
class TStat;

namespace str::qrdrawstandings {
inline constexpr TStringEntry Title{0, "Draw Standings"};
inline constexpr TStringEntry Standings{0, "Standings"};
}  // namespace str::qrdrawstandings

// The standings of round-robin draws: per event its name, per draw its name and a table with
// a row per position in ranking order (rank, entry, one column per statistic); a table that
// does not fit on the rest of a page moves whole to the next.
class TqrDrawStandings : public TReportUnit {
 public:
  TqrDrawStandings();

  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;  // once per draw, its name
  TReportBand* GroupHeaderBand1 = nullptr;  // the column headings
  TReportBand* QRSubDetail2 = nullptr;      // a row per position
  TReportBand* GroupFooterBand1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblDraw = nullptr;
  // Label 0 the rank, label 1 the entry, every further one the statistic of its tag.
  std::vector<TQRKorvelLabel*> StatLabels;

  // The columns the standings command lays out: "Standings" over the entries, the rank and
  // the entry, then a right-aligned column per statistic from 280 pixels, 32 wide (52 for an
  // id above 50).
  void LayOutStatistics(const TItemList<TStat>& statList);
  void Init(const std::vector<TDraw*>& drawList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(DrawList.size()); }

 private:
  void RowsNeedData(bool& moreData);

  std::vector<TDraw*> DrawList;
  const TDraw* Draw = nullptr;
  int32_t index = 0;
  int32_t r = 0;
};
