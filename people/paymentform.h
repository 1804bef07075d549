#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class IClock;
class IPaymentDialog;
class IUserInterface;
class TClub;
class TPayment;
class TPaymentList;
class TPlayer;
class TTournament;

namespace str::payment {
inline constexpr TStringEntry Caption{0, "Payment Properties"};
inline constexpr TStringEntry SelectType{0, "Please select a payment type"};
inline constexpr TStringEntry DeletePayment{0, "Are you sure you want to delete this payment?"};
}  // namespace str::payment

// "Payment Properties": one payment of a player or club that already exists: amount, type,
// date and time, code and the payer's account. The types offered depend on the organization;
// an online or direct-debit payment shows its own type and can then only have its time
// changed.
class TPaymentForm {
 public:
  TPaymentForm(TTournament& tournament, const IClock& clock);

  void SetPayment(TPayment* payment);
  TPayment* Payment() const { return FPayment; }
  // Refuses no type, and an amount that is no amount or 0 (negatives are kept).
  TApplyResult Apply();
  void Now();

  TTextField Payer, Code, PayerID, PayerName;
  TMoneyField Amount{TAmountPolicy::Lenient};
  TChoiceField PaymentType;
  TDateField Date;
  TTimeField Time;

 private:
  TTournament& FTournament;
  const IClock& FClock;
  TPayment* FPayment = nullptr;
};

// A row of a payments list: picture 54, the date and time, the type's text, the amount.
struct TPaymentRow {
  QString Date, Type, Amount;
  TPayment* Payment = nullptr;
};
std::vector<TPaymentRow> PaymentRows(const TPaymentList& payments);

// The selected row's payment deleted after the question, its row taken out and the next row
// selected; false when nothing is selected or the answer is No.
bool DeleteSelectedPayment(IUserInterface& ui, std::vector<TPaymentRow>& rows, int32_t& selected);

// A new cash payment of a player or a club, dated now, for `amount`, shown in the payment
// dialog; deleted again unless the dialog closes with OK. The payment, or none.
TPayment* AddPayment(TTournament& tournament, const IClock& clock, IPaymentDialog& dialog, TPlayer* player,
                     TClub* club, Currency amount);
