#pragma once

#include "controls/formfields.h"
#include "foundation/currency.h"
#include "foundation/stringtable.h"

#include <QString>
#include <array>
#include <functional>

class IUserInterface;
class TPlayer;
class TTournament;
class TTournamentInformation;

namespace str::qorprizemoney {
inline constexpr TStringEntry Caption{0, "Prize Money Properties"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry StillToPlay{0, "%1 still has matches to play in %2."};
}  // namespace str::qorprizemoney

// The professional circuit's prize money of one player: the rounds reached in singles and
// doubles give the amounts of the tournament information's table; taxes, the entry fee, the
// fines deducted and other items lead to the amount due. The calculation grid has 16 rows of
// label, unit, input, USD and tournament currency; only the input cells of rows 1, 2, 4 to 6
// and 9 to 15 are edited. Nothing is written before ApplyToPlayer.
class TQORPrizeMoneyForm {
 public:
  static constexpr int HelpContext = 6006;
  static constexpr int Rows = 16, Columns = 5;
  enum TColumn { colLabel = 0, colUnit = 1, colInput = 2, colUSD = 3, colLocal = 4 };
  using TShowFlags = std::function<void(TPlayer* player)>;
  using TPrintReceipt = std::function<void(TPlayer* player, bool preview)>;

  TQORPrizeMoneyForm(TTournament& tournament, IUserInterface& ui, std::function<QString()> hostNation,
                     TShowFlags showFlags = {}, TPrintReceipt print = {});

  TTextField lblName, lblMemberID, lblSinglesDraws, lblDoublesDraws;
  TChoiceField cbSinglesRound, cbDoublesRound;
  TFormField lblSingles, lblDoubles, btnPreview, btnPrint;
  // The round labels turn bold red when the last match was not an ordinary result.
  bool SinglesMarked = false, DoublesMarked = false;
  std::array<std::array<QString, Columns>, Rows> Cells;
  int32_t SinglesRound = 0, DoublesRound = 0;
  // Results of Recalculate.
  Currency FPrizeMoneySinglesUSD, FPrizeMoneyDoublesUSD, FTaxAmount, FQOREntryFee, FPrizeMoneyDeductionsUSD;
  Currency FOtherItemsPaid, FOtherItemsCollected, FTotalPaid;
  double FTaxPercentage = 0;
  Currency FSinglesPrizeMoney, FDoublesPrizeMoney, FTotalPrizeMoneyUSD, FTotalPrizeMoney;
  Currency FTaxPercentageAmount, FTotalTax, FPrizeMoneyDeductions;
  Currency FTotalAfterTaxesAndFee, FTotalDeductions, FGrandTotal;

  TPlayer* Player() const { return FPlayer; }
  const TTournamentInformation* Information() const { return FInformation; }
  void SetPlayer(TPlayer* player);
  void ReadRounds();
  void Recalculate();
  // Either round list changed: both inputs from the round money, then the calculation.
  void RoundChanged();
  void AutoResult();
  void ApplyToPlayer();
  void FlagsAndFines();
  void PrintReceipt(bool preview);
  // An edit of an input cell.
  void SetEditText(int row, const QString& text);

  // The grid's editing: which input cells take the cursor, and where a move lands.
  static bool Selectable(int row);
  static int NextSelectableRow(int from, int to);
  // Row 8's label in red: fines still outstanding.
  bool FinesOutstanding() const;
  // The singles round code of a last position in a qualifying draw.
  static int32_t QualifyingCode(int32_t planning, int32_t drawEndSize);

 private:
  QString Money(Currency value) const;
  QString Quotient(Currency value) const;
  Currency InputAmount(int row) const;
  void FillRounds();

  TTournament& FTournament;
  IUserInterface& FUI;
  std::function<QString()> FHostNation;
  TShowFlags FShowFlags;
  TPrintReceipt FPrint;
  TPlayer* FPlayer = nullptr;
  const TTournamentInformation* FInformation = nullptr;
};
