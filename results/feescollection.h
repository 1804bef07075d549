#pragma once

#include "foundation/currency.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <QStringList>
#include <vector>

class TEvent;
class TPlayer;
class TPlayerList;
class TQRKorvelLabel;
class TQRKorvelMemo;
class TTournament;
class TTournamentInformation;

namespace str::feescollection {
inline constexpr TStringEntry BeforeMidweek{0, "Before Midweek Report"};
inline constexpr TStringEntry ChangedAfterMidweek{0, "Changed after Midweek Report"};
inline constexpr TStringEntry AddedAfterMidweek{0, "Added After Midweek Report"};
inline constexpr TStringEntry MidweekReport{0, "Midweek Report"};
inline constexpr TStringEntry FinalReport{0, "Final Report"};
inline constexpr TStringEntry Refunds{0, "Refunds"};
inline constexpr TStringEntry TotalsTitle{0, "TOTALS TO TRANSFER, PERSON RESPONSIBLE, SIGNATURE"};
inline constexpr TStringEntry PersonResponsible{0, "Person responsible for the transfer"};
inline constexpr TStringEntry Telephone{0, "Telephone"};
inline constexpr TStringEntry FaxNumber{0, "Fax Number"};
inline constexpr TStringEntry EmailAddress{0, "Email address"};
inline constexpr TStringEntry TotalToTransfer{0, "Total to transfer USD"};
inline constexpr TStringEntry ExchangeRate{0, "Exchange rate"};
inline constexpr TStringEntry TotalCollected{0, "Total Collected "};
inline constexpr TStringEntry SupervisorsSignature{0, "Supervisor's Signature"};
}  // namespace str::feescollection

// The sums of one payment-issued group (of one gender, in the fines report).
struct TCashSubTotal {
  int32_t Issued = 0;
  int32_t Gender = 0;
  Currency OnSiteFines, PaidKXAD, HistoricFines, CurrentYearFines, PaidFines, RefundPaid, PaidInCash,
      Deductions, Collected;
};

// How the money a player handed over (cash, refund and prize-money deduction) clears what
// the player owes, as the fines report shows it.
struct TFinesAllocation {
  Currency OnSiteFines;  // the player's code-violation fines
  Currency Owed;
  Currency TotalOwed;
  Currency KXADPaid, HistoricPaid, CurrentYearPaid;
  Currency Refund;  // R; the "Refund" column shows -R
  Currency Collected;
};
// The seniors' edition clears the KXAD fee first.
TFinesAllocation AllocateFines(const TPlayer& player, bool seniors);

// The same for the fees report: the KXAD fee alone.
struct TFeesAllocation {
  Currency KXADFee;
  Currency KXADPaid;
  Currency Refund;
  Currency Collected;
};
TFeesAllocation AllocateFees(const TPlayer& player);

// What the footer's boxes show: the four settings of the fines footer dialog.
struct TFinesFooterValues {
  QString Person, Telephone, Fax, Email;
};

// The collection forms of fines and fees: a landscape table of players grouped by their
// payment-issued value, a footer of sums per group, a summary of all, and a page footer with
// the transfer instructions and the boxes of the person responsible. The two reports give
// their columns and what a player adds.
class TCollectionReport : public TReportUnit {
 public:
  struct TColumn {
    const char* Title;
    int Width;  // report units
  };

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* GroupFooterBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* SummaryBand1 = nullptr;
  TQRKorvelLabel* lblGroup = nullptr;
  TQRKorvelLabel* lblRepeatedGroup = nullptr;  // the group's title again on a new page
  TQRKorvelLabel* lblEmpty = nullptr;
  TQRKorvelMemo* QRMemoInstructions = nullptr;
  std::vector<TQRKorvelLabel*> ColumnTitles;
  std::vector<TQRKorvelLabel*> Values;
  std::vector<TQRKorvelLabel*> GroupSums;
  std::vector<TQRKorvelLabel*> Sums;
  TQRKorvelLabel* lblTotalToTransfer = nullptr;
  TQRKorvelLabel* lblExchangeRate = nullptr;
  TQRKorvelLabel* lblSignature = nullptr;

  QString SubTitle;
  int32_t Gender = 1;
  const TTournamentInformation* TournamentInformation = nullptr;
  Currency ExchangeRate;
  TFinesFooterValues Footer;
  std::vector<TCashSubTotal> SubTotals;

  void Init(const TPlayerList* playerList);
  void ClearSubTotals() { SubTotals.clear(); }

  // The group's title of a payment-issued value.
  virtual QString GroupTitle(int32_t issued) const;

 protected:
  TCollectionReport(const TTournament& tournament, const std::vector<TColumn>& columns,
                    const QString& overTitles, bool exchangeRateBox);
  // The texts of a player's row; the player's sums added to the subtotal.
  virtual QStringList PlayerRow(const TPlayer& player, TCashSubTotal& subTotal) const = 0;
  // The sums printed under the columns.
  virtual QStringList SumTexts(const TCashSubTotal& total) const = 0;
  virtual TCashSubTotal& GetSubTotal(int32_t issued, int32_t gender) = 0;
  virtual QString Title() const = 0;
  virtual QString EmptyText() const = 0;

  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

  TCashSubTotal& FindSubTotal(int32_t issued, int32_t gender, bool byGender);
  QString CurrencyTotal(Currency collected) const;

  const TTournament& FTournament;
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
  size_t SubTotalIndex = 0;
  bool FAnyPlayer = false;
  bool FGroupPending = false;
  QString FGroupTitle;
};
