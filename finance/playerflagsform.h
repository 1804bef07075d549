#pragma once

#include "controls/formfields.h"
#include "foundation/currency.h"
#include "foundation/stringtable.h"

#include <functional>
#include <optional>

class IUserInterface;
class TPlayer;
class TTournament;
class TTournamentInformation;

namespace str::playerflags_dialog {
inline constexpr TStringEntry FlagsCaption{0, "Player Flags and Fines"};
inline constexpr TStringEntry FeesCaption{0, "Player Fees"};
inline constexpr TStringEntry ContactQOR{0, "Please contact the QOR "};
inline constexpr TStringEntry SuspensionList{0, "See QOR Suspension List"};
inline constexpr TStringEntry Amount{0, "Amount"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry BeforeMidweek{0, "Before Midweek Report"};
inline constexpr TStringEntry ChangedAfterMidweek{0, "Changed after Midweek Report"};
inline constexpr TStringEntry AddedAfterMidweek{0, "Added After Midweek Report"};
inline constexpr TStringEntry MidweekReport{0, "Midweek Report"};
inline constexpr TStringEntry FinalReport{0, "Final Report"};
inline constexpr TStringEntry NegativeAmount{0, "You cannot enter a negative amount for \"%1\"."};
inline constexpr TStringEntry CorrectCollected{0, "Did you set the correct payment collected option?"};
inline constexpr TStringEntry SelectCollected{0, "Please select the payment collected."};
inline constexpr TStringEntry EnterKXAD{0, "Please enter the KXAD"};
inline constexpr TStringEntry KXADMismatch{0, "This KXAD does not match the player's KXAD."};
inline constexpr TStringEntry KXADUnlocked{0, "The player's KXAD has been unlocked."};
inline constexpr TStringEntry NewValue{0, "New Value:"};
inline constexpr TStringEntry HistoricFines{0, "Historic Fines"};
inline constexpr TStringEntry CurrentYearFines{0, "Current Year Fines"};
inline constexpr TStringEntry KXADFee{0, "KXAD Fee"};
inline constexpr TStringEntry ClearedByRules{0, "Cleared by rules or QOR"};
inline constexpr TStringEntry ClearedByQOR{0, "Cleared by QOR"};
inline constexpr TStringEntry ClearedByMalvori{0, "Cleared by Malvori"};
inline constexpr TStringEntry FeeOnline{0, "KXAD Fee (for online payment):"};
inline constexpr TStringEntry Fee{0, "KXAD Fee:"};
}  // namespace str::playerflags_dialog

// Which of the three fee dialogs: the professional circuit's flags and fines, the juniors'
// fees, the masters' fees.
enum class TFlagsKind { Professional, Juniors, Seniors };

// The federation's fees and fines of one player: the imported amounts and flags, what the
// supervisor adds, the payments, the totals and the balance in US dollars and in the local
// currency of the player's gender. One class for the three dialogs; the kind and the edition
// decide what shows and what is checked and stored. Amount boxes read what is typed in the
// user's number format, anything else as 0.
class TPlayerFlagsForm {
 public:
  // An input box: the answer, or the default when cancelled.
  using TInputQuery = std::function<QString(const QString& title, const QString& prompt, const QString& value)>;
  // The receipt of the kind, printed at once or previewed.
  using TPrintReceipt = std::function<void(TPlayer* player, bool preview)>;

  static constexpr int HelpContext = 6050;
  // QORFlagsHandled: the bits these dialogs change.
  enum : int32_t {
    qfConcurrency = 1,
    qfKXADUnlocked = 128,
    qfSuspension = 256,
    qfSanctioned = 512,
    qfAgeEligibility = 1024,
  };

  TPlayerFlagsForm(TFlagsKind kind, TTournament& tournament, IUserInterface& ui, TInputQuery input,
                   TPrintReceipt print = {});

  const TFlagsKind Kind;
  QString Caption;
  TTextField edtPlayer, edtCountry, edtKXAD, edtConcurrency, edtSuspension, edtSanctioned, edtAgeEligibility;
  TCheckField chkConcurrency, chkSuspensionCleared, chkSanctionedCleared, chkAgeEligibilityCleared;
  TFormField lblCurrency;  // the caption of the local-currency column
  TFormField lblKXADFee;   // the fee's caption
  TTextField edtKXADFee, lblKXADFeeCUR;
  TTextField edtHistoricFines, edtCurrentYearfines, edtTotal, edtTotalCur, edtMinPayment, edtMinPaymentCur;
  TTextField edtOnsiteFines, edtQORRefund;
  TTextField edtPaidInCash, edtPaidInCashCur, edtPrizeMoneyDeduction, edtPrizeMoneyDeductionCur;
  TTextField edtQORRefundPaid, edtQORRefundPaidCUR;
  TChoiceField cbIssued;
  TTextField edtBalanceDue;
  TFormField Memo1, btnKXADFee, btnHistoricFines, btnCurrentYearFines, btnPreview, btnPrint, btnUnlock;
  // The working values Apply stores.
  Currency MinimumPayment, TotalAmountDue;
  Currency ExchangeRate;

  TPlayer* Player() const { return FPlayer; }
  void SetPlayer(TPlayer* player);
  // After a change of an amount box: the balance again.
  void AmountChanged() { CalculateBalance(); }
  void CalculateTotals();
  void CalculateBalance();
  TApplyResult Apply();
  // "Unlock": the KXAD number typed again releases it, sets the fee and saves at once.
  void Unlock();
  // "Edit" beside an imported amount: after a Yes, the new value in the box.
  void EditHistoricFines() { Edit(edtHistoricFines, str::playerflags_dialog::HistoricFines); }
  void EditCurrentYearFines() { Edit(edtCurrentYearfines, str::playerflags_dialog::CurrentYearFines); }
  void EditKXADFee() { Edit(edtKXADFee, str::playerflags_dialog::KXADFee); }
  // "Preview" and "Print": stores first, prints only what was stored.
  TApplyResult PrintReceipt(bool preview);

  // An amount as the boxes show it: two decimals with the user's separator, empty for 0.
  static QString AmountText(Currency amount);
  // A box's text as an amount; what is no number counts 0.
  static Currency BoxAmount(const TTextField& box);
  // The fee Unlock sets by the tournament's organization; none: the fee stays.
  static std::optional<Currency> UnlockFee(TFlagsKind kind, int32_t organization);

 private:
  void Edit(TTextField& box, const TStringEntry& title);
  void ShowLocal(TTextField& local, Currency usd);
  void FillCommon();
  void FillProfessional();
  void FillJuniorsSeniors();
  void SetBit(int32_t bit, bool on);
  // The refusals of a negative amount and the question of the payment collected; success
  // when the amounts may be stored.
  TApplyResult Check();

  TTournament& FTournament;
  IUserInterface& FUI;
  TInputQuery FInput;
  TPrintReceipt FPrint;
  TPlayer* FPlayer = nullptr;
  const TTournamentInformation* FInformation = nullptr;
};
