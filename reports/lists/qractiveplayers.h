#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <QStringList>

class TPlayer;
class TPlayerList;
class TQRKorvelLabel;

namespace str::qractiveplayers {
inline constexpr TStringEntry Title{0, "Active Players"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Count{0, "#"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry EventRound{0, "%1 (%2)  "};
}  // namespace str::qractiveplayers

// The players still in the competition with the events and rounds of their next matches,
// one line each, a line between the genders. Portrait.
class TqrActivePlayers : public TReportUnit {
 public:
  TqrActivePlayers();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblCount = nullptr, *lblEvent = nullptr;

  void Init(const TPlayerList* playerList);

  // "Name (country code)".
  static QString NameText(const TPlayer& player);
  // One "event (round)  " per active entry that has a next match, in entry order.
  static QStringList NextMatchTexts(const TPlayer& player);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
};
