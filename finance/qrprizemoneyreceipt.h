#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/report.h"
#include "reports/engine/reportprintable.h"

#include <functional>

class IReportRunner;
class TFormCanvas;
class TPlayer;
class TQRKorvelHeader;
class TQRKorvelLabel;

namespace str::prizemoneyreceipt {
inline constexpr TStringEntry Title{0, "Prize Money Receipt"};
inline constexpr TStringEntry CopyNote{0, "ALWAYS MAKE A COPY OF THE DOCUMENT AND HAND OVER TO THE PLAYER"};
}  // namespace str::prizemoneyreceipt

// The prize-money form of one player, drawn by hand: in the federation editions (RERUD,
// DEZURA, MVJX, RUREDI) from the stored federation amounts with taxes, entry fee, fines,
// other items and a bank-transfer box; elsewhere from the player's prize-money records.
class TQRPrizeMoney final : public TReportPrintable {
 public:
  TPlayer* Player = nullptr;
  bool ShowAddress = false;

  void Print(TReport& report, int ofsX, int ofsY) override;
  // " (Winner)" and the like; empty for a code without a label (the qualifying ones too).
  static QString SinglesRoundLabel(int32_t code);
  static QString DoublesRoundLabel(int32_t code);
  static bool FederationLayout();

 private:
  void PrintQORForm(TFormCanvas& f) const;
  void PrintGeneralForm(TFormCanvas& f) const;
};

// "PRIZE MONEY RECEIPT": the report header and the form of one player, with the note to hand
// over a copy.
class TqrPrizeMoneyReceipt final : public TReport {
 public:
  TqrPrizeMoneyReceipt();

  TReportBand* PageHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRPrizeMoney* QRPrizeMoney1 = nullptr;
  TQRKorvelLabel* lblCopy = nullptr;

  void Init(TPlayer* player) { Player = player; }

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  void ShowPlayerInHeader();

  TPlayer* Player = nullptr;
  int32_t index = 0;
};

// The prize-money dialogs' Preview and Print: the player's receipt through the runner.
std::function<void(TPlayer* player, bool preview)> PrizeMoneyReceiptPrinter(IReportRunner& runner);
