#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <QStringList>

class TPlayer;
class TPlayerList;
class TQRKorvelLabel;
class TQRKorvelMemo;

namespace str::qrfineslist {
inline constexpr TStringEntry MensTitle{0, "Men's Outstanding Fines, USD"};
inline constexpr TStringEntry WomensTitle{0, "Women's Outstanding Fines, USD"};
inline constexpr TStringEntry Information{
    0,
    "The following players at this tournament have outstanding fines or fees to pay.\n\nThe Minimum Payment "
    "Before Play column shows the amount of fines/fees that a player must pay before they are allowed to "
    "play "
    "their first match.\n\nThe Total Amount column shows the sum of a player's outstanding fines/fees "
    "(including "
    "the Minimum Payment amount). This amount can either be paid to the Supervisor in cash or it will be "
    "deducted "
    "from a player's Prize Money (if any) to the maximum amount possible.\n\nIf you wish to view the details "
    "of "
    "your fines/fees please login to your KXAD account and visit the Code of Conduct page. Note: fines can "
    "also be "
    "paid through the Code of Conduct page using a credit card.\n\nIf you do not agree with a fine you "
    "should "
    "contact the QOR directly. The QOR Supervisor is not able to help with fine appeals and is responsible "
    "for "
    "collecting the amounts shown below, unless otherwise informed by the QOR."};
}  // namespace str::qrfineslist

// The outstanding fines list: the players who owe fines or fees, each gender on its own
// pages under its own title, under the information text.
class TqrFinesList : public TReportUnit {
 public:
  TqrFinesList();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelMemo* QRMemoInformation = nullptr;
  std::vector<TQRKorvelLabel*> Values;

  void Init(const TPlayerList* playerList);
  static QStringList RowTexts(const TPlayer& player);
  static QString GenderTitle(int32_t gender);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
  int32_t FGender = -1;
};
