#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TQRKorvelLabel;
class TStageEntry;

namespace str::qrwithdrawn {
inline constexpr TStringEntry Title{0, "Withdrawn"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry List{0, "List"};
inline constexpr TStringEntry MStatus{0, "M-Status"};
inline constexpr TStringEntry QStatus{0, "Q-Status"};
inline constexpr TStringEntry WdnDate{0, "WDN Date"};
inline constexpr TStringEntry Reason{0, "Reason"};
}  // namespace str::qrwithdrawn

// "Withdrawn": the stage entries of the chosen acceptance statuses under their event, with the
// stage and draw line, the status and, for a withdrawal, its date and reason. Landscape.
class TqrWithdrawn : public TReportUnit {
 public:
  TqrWithdrawn();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblEntry = nullptr, *lblList = nullptr, *lblMStatus = nullptr,
                 *lblQStatus = nullptr, *lblWithdrawDate = nullptr, *lblReason = nullptr;

  void Init(const std::vector<TStageEntry*>* stageEntryList);

  // The stage's name and the entry's first-round line in a draw of that stage.
  static QString ListText(const TStageEntry& stageEntry);
  // The withdrawal's date and time for the two withdrawn statuses, a blank otherwise.
  static QString WithdrawDateText(const TStageEntry& stageEntry);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TStageEntry*>* StageEntryList = nullptr;
  int32_t index = 0;
};
