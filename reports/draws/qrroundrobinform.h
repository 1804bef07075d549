#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TDraw;
class TQRKorvelLabel;
class TQrRRFormEntryLabel;
class TQrRRFormRoundLabel;

namespace str::qrroundrobinform {
inline constexpr TStringEntry Title{0, "Round Robin Form"};
inline constexpr TStringEntry Round{0, "Round"};
}  // namespace str::qrroundrobinform

// Blank score forms of round-robin draws, each draw from a new page: its name and first
// planned match, the grid of its positions with a box per round, then its rounds two side by
// side with a row per match and a box per set. A pair of rounds is never split over pages.
class TqrRoundRobinForm : public TReportUnit {
 public:
  TqrRoundRobinForm();

  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetailEntries = nullptr;
  TReportBand* QRSubDetailRounds = nullptr;  // the round headings print at its top
  TQRKorvelLabel *lblEvent = nullptr, *lblFirstMatch = nullptr, *QRLabel1 = nullptr, *QRLabel2 = nullptr;
  TQrRRFormEntryLabel* QrRRFormEntryLabel1 = nullptr;
  TQrRRFormRoundLabel *QrRRFormRoundLabel1 = nullptr, *QrRRFormRoundLabel2 = nullptr;

  void Init(const std::vector<TDraw*>& drawList);

  // The first-match line of a draw: its earliest planned time and its courts; empty when
  // nothing is planned.
  static QString FirstMatchText(const TDraw& draw);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(DrawList.size()); }

 private:
  void EntriesNeedData(bool& moreData);
  void RoundsNeedData(bool& moreData);

  std::vector<TDraw*> DrawList;
  const TDraw* MyDraw = nullptr;
  int32_t index = 0;
  int32_t entryindex = 0;
  int32_t roundindex = 0;
  int32_t matchindex = 0;
};
