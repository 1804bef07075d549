#pragma once

#include "foundation/stringtable.h"
#include "reports/lists/receiptsform.h"
#include "results/matchdialogservices.h"

#include <vector>

class IReportRunner;
class TPlayer;
class TQRKorvelLabel;
class TQRKorvelMemo;
class TTournament;

namespace str::receipt {
inline constexpr TStringEntry Title{0, "Receipt"};
inline constexpr TStringEntry Events{0, "Events:"};
inline constexpr TStringEntry EntryFee{0, "Entry fee:"};
inline constexpr TStringEntry Amount{0, "Amount:"};
}  // namespace str::receipt

// The fee receipt of a player: organiser, tournament, name and address, the events entered,
// the extra items of the entry form with their prices, the entry fee and the amount (total
// fee less the discount; payments are not taken off). A null player prints an empty receipt
// with only the organiser, the title and the date.
class TqrReceipt final : public TReceiptReport {
 public:
  explicit TqrReceipt(const TTournament& tournament);

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblLic = nullptr, *QRSysData2 = nullptr, *lblApp = nullptr, *lblWeb = nullptr,
                 *QRLabel1 = nullptr, *lblTournament = nullptr, *lblPlayer = nullptr, *lblAddress = nullptr,
                 *lblCity = nullptr, *lblCountry = nullptr, *lblEvents = nullptr, *lblEntryFee = nullptr,
                 *lblAmount = nullptr;
  TQRKorvelMemo *lblExtraItems = nullptr, *lblExtraItemsFee = nullptr;

  TReportBand* ReceiptBand() const override { return DetailBand1; }
  void SetOnePerPage(bool onePerPage) override { FOnePerPage = onePerPage; }
  void Init(const std::vector<TPlayer*>* playerList) override { PlayerList = playerList; }

  // The events of the player's entries, each followed by a blank; one without matches yet in
  // brackets.
  static QString EventsText(const TPlayer& player);
  // The entry-form items that print, and their prices, one line each ended by "\r".
  static std::pair<QString, QString> ExtraItems(const TPlayer& player);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TTournament& FTournament;
  const std::vector<TPlayer*>* PlayerList = nullptr;
  size_t index = 0;
  bool FOnePerPage = false;
};

// One player's receipt in the preview, for the match and player dialogs.
class TReceiptPreview final : public IReceiptReport {
 public:
  TReceiptPreview(const TTournament& tournament, IReportRunner& runner) : FTournament(tournament), FRunner(runner) {}
  void PreviewReceipt(TPlayer* player) override;

 private:
  const TTournament& FTournament;
  IReportRunner& FRunner;
};
