#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TClubList;
class TQRKorvelLabel;
class TTournament;

namespace str::qrclublist {
inline constexpr TStringEntry Title{0, "Clubs"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Players{0, "Players"};
inline constexpr TStringEntry Total{0, "total"};
inline constexpr TStringEntry NoClub{0, "<None>"};
}  // namespace str::qrclublist

// The clubs with their numbers of players and the total; a nil entry is the row "<None>" of
// the players without a club.
class TqrClubList : public TReportUnit {
 public:
  explicit TqrClubList(const TTournament& tournament);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* SummaryBand1 = nullptr;
  TQRKorvelLabel *lblClub = nullptr, *lblCount = nullptr, *QRLabel3 = nullptr;
  int32_t TotalPlayers = 0;

  void Init(const TClubList* clubList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TTournament& FTournament;
  const TClubList* ClubList = nullptr;
  int32_t index = 0;
};
