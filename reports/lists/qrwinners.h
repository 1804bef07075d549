#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TEventWinner;
class TEventWinnerList;
class TQRKorvelLabel;

namespace str::qrwinners {
inline constexpr TStringEntry Title{0, "Winners"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Pos{0, "Pos."};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry State{0, "State"};
}  // namespace str::qrwinners

// The winners list: per draw its name, then a row per place of the list (winner, finalist,
// semi-finalists, consolation places "C-1" and "C-2") with the entry and, as chosen, its
// players' countries, clubs or states.
class TqrWinners : public TReportUnit {
 public:
  TqrWinners();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *QRLabel5 = nullptr, *lblEvent = nullptr, *lblPos = nullptr, *lblTeam = nullptr,
                 *lblClub = nullptr;
  int32_t ExtraInfo = 0;  // 1 country, 2 club, 3 state, else none

  void Init(const TEventWinnerList* eventWinnerList);

  // The place as printed: the number, "C-" and the consolation place, or empty for 0.
  static QString PositionText(int32_t position);
  // The extra column of a winner: the first player's value, and a doubles partner's when it
  // differs, after "/".
  static QString ExtraText(const TEventWinner& winner, int32_t extraInfo);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TEventWinnerList* EventWinnerList = nullptr;
  int32_t index = 0;
};
