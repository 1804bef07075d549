#pragma once

#include "foundation/currency.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TPlayer;
class TPlayerList;
class TQRKorvelLabel;
class TTournament;

namespace str::prizemoney {
inline constexpr TStringEntry Title{0, "Prize Money"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Nat{0, "Nat"};
inline constexpr TStringEntry DOB{0, "DOB"};
inline constexpr TStringEntry Singles{0, "Singles"};
inline constexpr TStringEntry Doubles{0, "Doubles"};
inline constexpr TStringEntry Mixed{0, "Mixed"};
inline constexpr TStringEntry Paid{0, "Paid"};
inline constexpr TStringEntry Taxes{0, "Taxes"};
inline constexpr TStringEntry EntryFee{0, "Entry Fee"};
inline constexpr TStringEntry FinesDeductions{0, "USD Fines\nDeductions"};
inline constexpr TStringEntry OtherPaid{0, "Other P"};
inline constexpr TStringEntry OtherCollected{0, "Other C"};
inline constexpr TStringEntry Comment{0, "Comment"};
inline constexpr TStringEntry OnlyPrizeMoney{0, "Only players with prize money"};
inline constexpr TStringEntry Caption{0, "Print Prize Money"};
inline constexpr TStringEntry SheetFinesDeductions{0, "USD Fines Ded."};
}  // namespace str::prizemoney

// An amount of the prize-money lists: two decimals, empty for 0.
QString PrizeMoneyAmount(Currency amount);

// The money columns of one prize-money list line, in column order, and the texts before
// and after them.
struct TPrizeMoneyLine {
  QString Name, Nat, DOB;
  std::vector<Currency> Amounts;
  QString Comment;
};

// The prize-money list of one edition: one line per player and a total line; landscape.
// The general list shows singles, doubles, mixed, total and paid; the federation list
// prize money, taxes, entry fee, fines, other items, total, paid and the comment.
class TqrPrizeMoneyList : public TReportUnit {
 public:
  TqrPrizeMoneyList(bool federation, const TTournament& tournament);

  const bool Federation;
  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblNat = nullptr, *lblDOB = nullptr, *lblComment = nullptr;
  std::vector<TQRKorvelLabel*> AmountLabels;
  // The running totals, in column order.
  std::vector<Currency> Totals;

  void Init(const TPlayerList* playerList);

  // The line of a player, with its prize money brought up to date first.
  static TPrizeMoneyLine PlayerLine(TPlayer& player, bool federation);
  // What a player adds to the totals: the line's amounts, and for the federation's "Paid"
  // the grand total when nothing was paid.
  static std::vector<Currency> TotalsOf(const TPlayer& player, const TPrizeMoneyLine& line, bool federation);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TTournament& FTournament;
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
};

// The general edition's list and the federation's.
class TqrPrizeMoney final : public TqrPrizeMoneyList {
 public:
  explicit TqrPrizeMoney(const TTournament& tournament) : TqrPrizeMoneyList(false, tournament) {}
};
class TqrPrizeMoneyQOR final : public TqrPrizeMoneyList {
 public:
  explicit TqrPrizeMoneyQOR(const TTournament& tournament) : TqrPrizeMoneyList(true, tournament) {}
};
