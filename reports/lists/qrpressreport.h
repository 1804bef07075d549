#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/report.h"

#include <vector>

class TMatch;
class TQRKorvelFooter;
class TQRKorvelHeader;
class TQRKorvelLabel;

namespace str::qrpressreport {
inline constexpr TStringEntry Dash{0, " - "};
}  // namespace str::qrpressreport

// "Press Overview": every decided match, the winner first with the score from the winner's
// side. The report header opens each event (titled with the event and the draw of its first
// match) instead of each page; a round heading opens each change of round.
class TqrPressReport : public TReport {
 public:
  TqrPressReport();

  TReportBand* QRGroup1 = nullptr;  // the event, with the report header
  TReportBand* QRGroup2 = nullptr;  // the round
  TReportBand* DetailBand1 = nullptr;
  TReportBand* PageFooterBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;
  TQRKorvelLabel *lblRound = nullptr, *lblTeam1 = nullptr, *lblTeam2 = nullptr, *lblScore = nullptr;
  // The keys of "GROUPPRESSEVENT" and "GROUPPRESSROUND".
  QString EventKey, RoundKey;

  void Init(const std::vector<TMatch*>* matchList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TMatch*>* MatchList = nullptr;
  int32_t index = 0;
};
