#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TPlayer;
class TPlayerList;
class TQRKorvelLabel;

namespace str::qrplayerseliminationstatus {
inline constexpr TStringEntry Title{0, "Players Elimination Status"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry EventsPlayed{0, "Events Played"};
inline constexpr TStringEntry EventsLost{0, "Events Lost"};
inline constexpr TStringEntry TotEliminated{0, "Tot. Eliminated"};
inline constexpr TStringEntry DateLost{0, "Date Lost"};
inline constexpr TStringEntry Yes{0, "Yes"};
}  // namespace str::qrplayerseliminationstatus

// Player by player: the events played, those the player is out of, whether the player is out
// of all of them and, then, the day of the latest match the player's winners went on to, in
// bold when that day is today.
class TqrPlayersEliminationStatus : public TReportUnit {
 public:
  TqrPlayersEliminationStatus();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblEventsPlayed = nullptr, *lblEventsLost = nullptr,
                 *lblEliminated = nullptr, *lblDateLost = nullptr;

  void Init(const TPlayerList* playerList);

  // One player's row as the labels print it.
  struct TStatus {
    QString Name, EventsPlayed, EventsLost, Eliminated, DateLost;
    bool DateBold = false;
  };
  static TStatus StatusOf(const TPlayer& player);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
};
