#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"
#include "reports/lists/playerfields.h"

#include <vector>

class TEntry;
class TPlayer;
class TPlayerList;
class TQRKorvelLabel;
class TQRKorvelMemo;
class TTournament;

namespace str::qrplayers {
inline constexpr TStringEntry Title{0, "Players"};
inline constexpr TStringEntry With{0, "with"};
}  // namespace str::qrplayers

// The players list: one line (or more, when the columns wrap) per player with the columns
// the user ticked, built at run time, and below it, when "Events" is ticked, one line per
// entry naming the event and the partner. Landscape. Exports hold only the player lines.
class TqrPlayers : public TReportUnit {
 public:
  explicit TqrPlayers(const TTournament& tournament);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel* lblDummy = nullptr;  // its font size is every column's
  TQRKorvelLabel* lblEvent = nullptr;
  bool PrintEvents = false;

  // One column per field, in order; "Events" prints the entries below each player instead.
  void BuildColumns(const std::vector<TPlayerField>& fields);
  void Init(const TPlayerList* playerList);

  // The texts of a player's cells and event lines, as the labels print them.
  static QString CellText(const TTournament& tournament, const TPlayer* player, int32_t code);
  static QString EventText(const TPlayer* player, const TEntry* entry);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void SubDetailNeedData(bool& moreData);

  const TTournament& FTournament;
  const TPlayerList* PlayerList = nullptr;
  TPlayer* Player = nullptr;
  int32_t index = 0;
  int32_t EntryIndex = 0;
};
