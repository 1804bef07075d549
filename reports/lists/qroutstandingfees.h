#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TPlayerList;
class TQRKorvelLabel;
class TTournament;

namespace str::qroutstandingfees {
inline constexpr TStringEntry Title{0, "OUTSTANDING FEES REPORT"};
inline constexpr TStringEntry KXAD{0, "KXAD"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Nat{0, "Nat"};
inline constexpr TStringEntry KXADFee{0, "KXAD Fee"};
}  // namespace str::qroutstandingfees

// The players who still owe their federation player-number fee: member number, name, country
// and fee, a line under each. No page footer; a nil entry prints an empty row.
class TqrOutstandingFees : public TReportUnit {
 public:
  TqrOutstandingFees();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblKXAD = nullptr, *lblName = nullptr, *lblCountry = nullptr, *lblKXADFee = nullptr;

  void Init(const TPlayerList* playerList);

  // The players whose fee less what they paid in cash is above 0 when rounded to a whole
  // number, by name; one nil entry when there are none, so the report shows one empty row.
  static void CollectPlayers(const TTournament& tournament, TPlayerList& list);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
};
