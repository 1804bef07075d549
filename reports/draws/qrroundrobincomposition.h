#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TDraw;
class TQRKorvelLabel;

namespace str::qrroundrobincomposition {
inline constexpr TStringEntry Title{0, "Round Robin Composition"};
}  // namespace str::qrroundrobincomposition

// The groups of a league: per draw its name and its entries with the players' mobile numbers,
// two groups side by side; a group never splits over columns.
class TqrRoundRobinComposition : public TReportUnit {
 public:
  TqrRoundRobinComposition();

  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *lblDraw = nullptr, *lblEntry = nullptr, *lblPhone1 = nullptr, *lblPhone2 = nullptr;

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
  int32_t EntryIndex = 0;
};
