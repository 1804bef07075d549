#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TOfficial;
class TOfficialList;
class TQRKorvelLabel;
class TQROfficialLabel;
class TTournament;

namespace str::qrofficials {
inline constexpr TStringEntry Title{0, "RECORD OF OFFICIALS"};
}  // namespace str::qrofficials

// The record of officials: one framed row per official, grouped by function, with a
// signature box as footer.
class TqrOfficials : public TReportUnit {
 public:
  explicit TqrOfficials(const TTournament& tournament);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* lblFunction = nullptr;
  TQROfficialLabel* QROfficialLabel1 = nullptr;

  void Init(const TOfficialList* officialList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TTournament& FTournament;
  const TOfficialList* OfficialList = nullptr;
  int32_t index = 0;
};
