#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TCodeViolation;
class TCodeViolationList;
class TMatch;
class TQRKorvelLabel;
class TQRKorvelMemo;
class TSubMatch;

namespace str::qrcodeviolation {
inline constexpr TStringEntry Title{0, "Code Violation Report"};
inline constexpr TStringEntry Heading{0, "CODE VIOLATIONS (POINT PENALTY SCHEDULE)"};
inline constexpr TStringEntry Legend{0, "ABBREVIATIONS (CODE OF CONDUCT)"};
inline constexpr TStringEntry Signature{0, "Signature"};
}  // namespace str::qrcodeviolation

// The code violation report: per violation its match (event, round, court, date, sides and
// official) and one row with the violation, then the legend of the codes.
class TqrCodeViolation : public TReportUnit {
 public:
  TqrCodeViolation();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblRound = nullptr, *lblCourt = nullptr, *lblDate = nullptr;
  TQRKorvelLabel *lblTeam1 = nullptr, *lblTeam2 = nullptr, *lblOfficial = nullptr, *lblReferee = nullptr;
  TQRKorvelLabel *lblStep = nullptr, *lblSet = nullptr, *lblGame = nullptr, *lblPoints = nullptr;
  TQRKorvelLabel *lblPlayer = nullptr, *lblCode = nullptr, *lblDescription = nullptr, *lblMemberID = nullptr;
  TQRKorvelMemo* QRMemo1 = nullptr;
  // The tournament's referee, as the per-tournament setting "Referee" holds it.
  QString Referee;

  void Init(const TCodeViolationList* list);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void SubDetailNeedData(bool& moreData);

  const TCodeViolationList* CodeViolationList = nullptr;
  const TCodeViolation* CodeViolation = nullptr;
  const TMatch* Match = nullptr;
  const TSubMatch* SubMatch = nullptr;
  int32_t index = 0;
  int32_t SubIndex = 0;
};
