#pragma once

#include "reports/engine/reportunit.h"
#include "reports/federation/qrqorlist.h"

#include <memory>
#include <vector>

class TPlayer;
class TQRKorvelLabel;
class TQRKorvelMemo;
class TReportColumn;
class TReportColumnList;
class TTournament;
class TWithDrawal;

// The items of a federation player list: withdrawals for the withdrawal/retirement reports
// (101 to 104), players for the men's and women's player lists. Nil items print empty rows.
struct TQORPlayerItems {
  std::vector<TWithDrawal*> Withdrawals;
  std::vector<TPlayer*> Players;
  void Clear() {
    Withdrawals.clear();
    Players.clear();
  }
};

// The federation's lists of players or of withdrawals: a ruled table of run-time columns under
// an optional framed instruction text, with a signature box as footer.
class TqrPlayerList : public TReportUnit {
 public:
  explicit TqrPlayerList(const TTournament* tournament);
  ~TqrPlayerList() override;

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelMemo* QRMemo1 = nullptr;
  TQRKorvelLabel* QRMemoFrame = nullptr;

  int32_t ReportID = 0;
  bool ListLandscape = false;  // kept whatever the printer set-up says
  bool ShowTopMemo = false;
  QString Memo;
  int32_t MaxLinesPerPage = 0;

  void BuildColumns(const TReportColumnList& columns);
  void Init(const TQORPlayerItems* items);

  bool WithdrawalReport() const { return ReportID >= 101 && ReportID <= 104; }
  QString LabelText(int32_t tag) const;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TTournament* FTournament;
  const TQORPlayerItems* PlayerList = nullptr;
  const TPlayer* Player = nullptr;
  const TWithDrawal* Withdrawal = nullptr;
  int32_t index = 0;
  std::unique_ptr<TReportColumn> FFiller;
};

// Builds one federation player list report, runs it and frees it.
bool PrintPlayerListReport(IReportRunner& runner, const TQORListPrint& print, const TTournament* tournament,
                           const TQORPlayerItems& items, const TReportColumnList& columns);
