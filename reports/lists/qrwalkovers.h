#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TMatch;
class TQRKorvelLabel;

namespace str::qrwalkovers {
inline constexpr TStringEntry Title{0, "Walkovers"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Team{0, "Team"};
inline constexpr TStringEntry Opponent{0, "Opponent"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Result{0, "Result"};
}  // namespace str::qrwalkovers

// "Walkovers": the finished matches of the chosen score statuses under their event, the losing
// side first. A doubles record, and every record of an export, takes two lines closed by a rule.
class TqrWalkovers : public TReportUnit {
 public:
  static constexpr int OneLine = 42;
  static constexpr int TwoLines = 85;

  TqrWalkovers();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblDraw = nullptr, *lblRound = nullptr, *lblTeam1a = nullptr,
                 *lblTeam1b = nullptr, *lblTeam2a = nullptr, *lblTeam2b = nullptr, *lblTime = nullptr,
                 *lblResult = nullptr;

  void Init(const std::vector<TMatch*>* matchList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TMatch*>* MatchList = nullptr;
  int32_t index = 0;
};
