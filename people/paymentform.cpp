#include "people/paymentform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/oneof.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"
#include "results/matchdialogservices.h"

#include <cmath>

namespace {
// The types in the order the list offers them, with the organizations that have them
// (empty: all).
struct TPaymentTypeRow {
  const char* Text;
  int32_t Code;
  std::initializer_list<int> Organizations;
};

const TPaymentTypeRow PaymentTypeRows[] = {
    {"Cash", 1, {}},         {"Paypal", 6, {}},         {"Active", 7, {31}},      {"Stripe", 17, {31}},
    {"Stripe", 17, {17}},    {"Admin", 1000, {17}},     {"NuPay", 8, {26}},       {"GMO", 13, {69}},
    {"MTC", 14, {84}},       {"PayEx", 18, {99}},       {"CreditCard", 3, {}},    {"iDeal", 10, {1, 2, 3, 4, 104}},
    {"iDeal2", 16, {1, 2, 3, 4, 104}}, {"Bank", 4, {}}, {"Cheque", 9, {17}},
};

namespace paymenttexts {
inline constexpr TStringEntry Online{0, "Online"};
inline constexpr TStringEntry Clieop{0, "Incasso CLIEOP (oud)"};
}  // namespace paymenttexts
}  // namespace

TPaymentForm::TPaymentForm(TTournament& tournament, const IClock& clock)
    : FTournament(tournament), FClock(clock) {
  const int organization = FTournament.Organization();
  for (const TPaymentTypeRow& row : PaymentTypeRows)
    if (row.Organizations.size() == 0 || IsOneOf(organization, row.Organizations))
      PaymentType.Add(QString::fromLatin1(row.Text), row.Code);
}

void TPaymentForm::SetPayment(TPayment* payment) {
  FPayment = payment;
  if (payment->Player())
    Payer.Text = payment->Player()->FormatName();
  else if (payment->Club())
    Payer.Text = payment->Club()->Name;
  Amount.Text = FormatFixedAmount(payment->Amount);
  Code.Text = payment->Code;
  const bool readOnly = payment->PaymentType == 2 || payment->PaymentType == 5;
  if (payment->PaymentType == 2)
    PaymentType.Add(LoadStr(paymenttexts::Online), 2);
  else if (payment->PaymentType == 5)
    PaymentType.Add(LoadStr(paymenttexts::Clieop), 5);
  PaymentType.SelectCode(payment->PaymentType);
  Date.Date = std::floor(payment->PaymentDate);
  Time.SetTime(payment->PaymentDate);
  PayerID.Text = payment->PayerID;
  PayerName.Text = payment->PayerName;
  for (TFormField* field : std::initializer_list<TFormField*>{&PaymentType, &Date, &Amount, &Code, &PayerID, &PayerName})
    field->Enabled = !readOnly;
}

TApplyResult TPaymentForm::Apply() {
  if (!FPayment)
    return TApplyResult::Failure(QString());
  if (!PaymentType.HasSelection())
    return TApplyResult::Failure(LoadStr(str::payment::SelectType), &PaymentType);
  Currency amount;
  if (!ParseUserAmount(Amount.Text, amount) || amount == Currency())
    return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), &Amount);
  if (TApplyResult time = Time.Check(); !time)
    return time;
  FPayment->Amount = amount;
  FPayment->PaymentType = int32_t(PaymentType.SelectedCode());
  FPayment->PaymentDate = std::floor(Date.Date) + Time.Time().value_or(0);
  FPayment->Code = Code.Text;
  FPayment->PayerID = PayerID.Text;
  FPayment->PayerName = PayerName.Text;
  FPayment->Save();
  return TApplyResult::Success();
}

void TPaymentForm::Now() {
  const TDateTime now = FClock.Now();
  Date.Date = std::floor(now);
  Time.SetTime(now);
}

std::vector<TPaymentRow> PaymentRows(const TPaymentList& payments) {
  std::vector<TPaymentRow> rows;
  for (TPayment* payment : payments)
    rows.push_back({FormatDateTime(QStringLiteral("ddddd t"), payment->PaymentDate),
                    PaymentTypeToText(payment->PaymentType), FormatCurrencyAmount(payment->Amount), payment});
  return rows;
}

bool DeleteSelectedPayment(IUserInterface& ui, std::vector<TPaymentRow>& rows, int32_t& selected) {
  if (selected < 0 || selected >= int32_t(rows.size()))
    return false;
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::payment::DeletePayment)))
    return false;
  TPayment* payment = rows[size_t(selected)].Payment;
  rows.erase(rows.begin() + selected);
  payment->Delete();
  selected = std::min(selected, int32_t(rows.size()) - 1);
  return true;
}

TPayment* AddPayment(TTournament& tournament, const IClock& clock, IPaymentDialog& dialog, TPlayer* player,
                     TClub* club, Currency amount) {
  TPayment* payment = tournament.Payments().Add();
  if (player)
    payment->SetPlayer(player);
  if (club)
    payment->SetClub(club);
  payment->PaymentDate = clock.Now();
  payment->PaymentType = 1;
  payment->Amount = amount;
  if (dialog.EditPayment(payment))
    return payment;
  payment->Delete();
  return nullptr;
}
