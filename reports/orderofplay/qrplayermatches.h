#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "reports/engine/report.h"

class TPlayer;
class TPlayerList;
class TQRKorvelFooter;
class TQRKorvelHeader;
class TQRKorvelLabel;

namespace str::qrplayermatches {
inline constexpr TStringEntry MatchesOf{0, "Matches of "};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Team1{0, "Team1"};
inline constexpr TStringEntry Team2{0, "Team2"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Location{0, "Location"};
}  // namespace str::qrplayermatches

// The matches each player of a list still has to play: per player a block of the report
// header (titled with the player's name), the address when asked for, the headings and one
// line per match. A block is kept on one page unless it is longer than a page; with
// OnePlayerPerPage each player starts a page. Landscape.
class TqrPlayerMatches : public TReport {
 public:
  TqrPlayerMatches();

  bool ShowAddress = false;
  bool OnePlayerPerPage = false;

  TReportBand* DetailBand1 = nullptr;
  TReportBand* AddressBand = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TReportBand* PagefooterBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblAddress = nullptr, *lblCity = nullptr, *lblCountry = nullptr;
  TQRKorvelLabel *lblTime = nullptr, *lblEvent = nullptr, *lblTeam1 = nullptr, *lblTeam2 = nullptr;
  TQRKorvelLabel *lblCourt = nullptr, *lblRound = nullptr, *lblLocation = nullptr;

  void Init(const TPlayerList* playerList);

  // The height a player's block takes with `matches` match lines.
  int BlockHeight(int matches) const;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void MatchNeedData(bool& moreData);

  const TPlayerList* PlayerList = nullptr;
  TMatchList MatchList;
  int32_t PlayerIndex = 0;
  int32_t MatchIndex = 0;
  bool FAddressPrinted = false;
};
