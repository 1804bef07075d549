#include "finance/playerflagsform.h"

#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/player.h"

#include <QLocale>

namespace {
namespace t = str::playerflags_dialog;

const QString kEditProfessional = QStringLiteral(
    "You may edit this value only if:\n- cleared by the QOR, or\n- the Player shows a Receipt from the previous "
    "week, or\n- the Fines Report from the Supervisor of the previous week shows payments in the 'Changed after "
    "Midweek' or 'Added after Midweek' areas of the Report.\nIn such case: fill in the NEW value.\n\nAre you sure "
    "you want to edit this value?");
const QString kEditFees = QStringLiteral(
    "You may edit this value only if:\n- cleared by the QOR, or\n- the Player shows a Receipt from the previous "
    "week.\nIn such case: fill in the NEW value.\n\nAre you sure you want to edit this value?");

TApplyResult NegativeAmount(const TFormField& box, const char* caption) {
  return TApplyResult::Failure(LoadStr(t::NegativeAmount).arg(QString::fromLatin1(caption)), &box);
}
}  // namespace

TPlayerFlagsForm::TPlayerFlagsForm(TFlagsKind kind, TTournament& tournament, IUserInterface& ui, TInputQuery input,
                                   TPrintReceipt print)
    : Kind(kind), FTournament(tournament), FUI(ui), FInput(std::move(input)), FPrint(std::move(print)) {
  const int edition = Edition();
  const bool professional = kind == TFlagsKind::Professional;
  chkConcurrency.Caption = LoadStr(professional || edition == edDEZURA ? t::ClearedByRules : t::ClearedByQOR);
  for (TCheckField* box : {&chkSuspensionCleared, &chkSanctionedCleared, &chkAgeEligibilityCleared})
    box->Caption = LoadStr(t::ClearedByQOR);
  lblKXADFee.Caption = LoadStr(kind == TFlagsKind::Seniors || (kind == TFlagsKind::Juniors && edition == edRUREDI)
                                   ? t::Fee
                                   : t::FeeOnline);
  cbIssued.Clear();
  if (professional) {
    cbIssued.Add(LoadStr(t::None), 0);
    cbIssued.Add(LoadStr(t::BeforeMidweek), 1);
    cbIssued.Add(LoadStr(t::ChangedAfterMidweek), 2);
    cbIssued.Add(LoadStr(t::AddedAfterMidweek), 3);
    // The fee changes only through Unlock here.
    btnKXADFee.Visible = false;
  } else if (kind == TFlagsKind::Seniors) {
    cbIssued.Add(LoadStr(t::None), 0);
    cbIssued.Add(LoadStr(t::MidweekReport), 11);
    cbIssued.Add(LoadStr(t::FinalReport), 12);
  } else {
    if (edition == edMVJX)
      for (TCheckField* box : {&chkConcurrency, &chkSuspensionCleared, &chkSanctionedCleared, &chkAgeEligibilityCleared})
        box->Caption = LoadStr(t::ClearedByMalvori);
    if (IsOneOf(edition, {edDEZURA, edMVJX, edZIVOVA, edRURODE}))
      btnKXADFee.Visible = btnPreview.Visible = btnPrint.Visible = false;
    if (edition == edRURODE)
      edtAgeEligibility.Visible = chkAgeEligibilityCleared.Visible = false;
  }
  if (!FPrint)
    btnPreview.Enabled = btnPrint.Enabled = false;
  // What only the professional dialog shows, and what the juniors' leaves out.
  const bool seniors = kind == TFlagsKind::Seniors;
  for (TTextField* box : {&edtHistoricFines, &edtCurrentYearfines, &edtTotal, &edtTotalCur, &edtMinPayment,
                          &edtMinPaymentCur, &edtOnsiteFines, &edtPrizeMoneyDeduction, &edtPrizeMoneyDeductionCur})
    box->Visible = professional;
  btnHistoricFines.Visible = btnCurrentYearFines.Visible = professional;
  for (TTextField* box : {&edtSuspension, &edtSanctioned})
    box->Visible = !professional;
  chkSuspensionCleared.Visible = chkSanctionedCleared.Visible = !professional;
  for (TTextField* box : {&edtQORRefund, &edtPaidInCash, &edtPaidInCashCur, &edtQORRefundPaid, &edtQORRefundPaidCUR,
                          &edtBalanceDue})
    box->Visible = professional || seniors;
  cbIssued.Visible = Memo1.Visible = professional || seniors;
  lblKXADFeeCUR.Visible = !professional;
  // The computed boxes take no typing.
  for (TTextField* box : {&edtPlayer, &edtCountry, &edtKXAD, &edtConcurrency, &edtSuspension, &edtSanctioned,
                          &edtAgeEligibility, &edtKXADFee, &edtHistoricFines, &edtCurrentYearfines, &edtTotal,
                          &edtTotalCur, &edtMinPayment, &edtMinPaymentCur, &edtOnsiteFines, &edtPaidInCashCur,
                          &edtPrizeMoneyDeductionCur, &edtQORRefundPaidCUR, &edtBalanceDue})
    box->Enabled = false;
}

QString TPlayerFlagsForm::AmountText(Currency amount) {
  if (amount == Currency())
    return QString();
  return amount.ToString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

Currency TPlayerFlagsForm::BoxAmount(const TTextField& box) {
  Currency amount;
  if (!ParseUserAmount(box.Text.trimmed(), amount))
    return Currency();
  return amount;
}

std::optional<Currency> TPlayerFlagsForm::UnlockFee(TFlagsKind kind, int32_t organization) {
  if (kind == TFlagsKind::Professional)
    return Currency::FromInt(65);
  if (IsOneOf(organization, {39, 83, 102}))
    return Currency::FromInt(40);
  if (IsOneOf(organization, {126, 141}))
    return kind == TFlagsKind::Juniors ? std::optional<Currency>(Currency::FromInt(40)) : std::nullopt;
  if (IsOneOf(organization, {57, 85}))
    return Currency::FromInt(25);
  if (organization == 59)
    return Currency::FromInt(10);
  return std::nullopt;
}

void TPlayerFlagsForm::ShowLocal(TTextField& local, Currency usd) {
  local.Text = AmountText(MultiplyCurrency(usd, ExchangeRate));
}

void TPlayerFlagsForm::SetPlayer(TPlayer* player) {
  FPlayer = player;
  FillCommon();
  if (Kind == TFlagsKind::Professional)
    FillProfessional();
  else
    FillJuniorsSeniors();
  CalculateTotals();
  CalculateBalance();
}

void TPlayerFlagsForm::FillCommon() {
  TPlayer& p = *FPlayer;
  Caption = p.LFName();
  FInformation = p.Gender == 2 ? FTournament.WomensInformation : FTournament.MensInformation;
  ExchangeRate = FInformation ? Currency::FromDouble(FInformation->ExchangeRate) : Currency();
  chkConcurrency.Checked = (p.QORFlagsHandled & qfConcurrency) != 0;
  const QString concurrency = p.Concurrency.trimmed();
  const auto differs = [&p](const TTournamentInformation* information) {
    return QString::compare(p.Concurrency, information ? information->TournamentID : QString(), Qt::CaseInsensitive) != 0;
  };
  chkConcurrency.Enabled = !concurrency.isEmpty() && ((p.Gender == 1 && differs(FTournament.MensInformation)) ||
                                                      (p.Gender == 2 && differs(FTournament.WomensInformation)));
  edtPlayer.Text = p.FormatName();
  edtCountry.Text = p.Country ? p.Country->Code : QString();
  edtKXAD.Text = p.KXADDisplay();
  const QString ownID = FInformation ? FInformation->TournamentID : QString();
  edtConcurrency.Text = p.Concurrency == ownID ? QString() : p.Concurrency;
  lblCurrency.Caption = LoadStr(t::Amount) + QLatin1Char(' ') + (FInformation ? FInformation->currency : QString());
  // Age eligibility, the same in all three.
  edtAgeEligibility.Text = p.AgeFlag ? LoadStr(t::ContactQOR) : QString();
  chkAgeEligibilityCleared.Enabled = p.AgeFlag;
  chkAgeEligibilityCleared.Checked = (p.QORFlagsHandled & qfAgeEligibility) != 0;
}

void TPlayerFlagsForm::FillProfessional() {
  TPlayer& p = *FPlayer;
  edtKXADFee.Text = AmountText(p.KXADFee);
  edtHistoricFines.Text = AmountText(p.HistoricFines);
  edtCurrentYearfines.Text = AmountText(p.CurrentYearFines);
  // Always the current total of the code violations' fines; Apply stores it.
  edtOnsiteFines.Text = AmountText(p.CodeViolations().TotalFines());
  edtQORRefund.Text = AmountText(p.QORRefundUSD);
  edtPaidInCash.Text = AmountText(p.PaidInCash);
  edtPrizeMoneyDeduction.Text = AmountText(p.PrizeMoneyDeductionUSD);
  edtQORRefundPaid.Text = AmountText(p.QORRefundPaid);
  cbIssued.SelectCode(p.PaymentIssued);
}

void TPlayerFlagsForm::FillJuniorsSeniors() {
  TPlayer& p = *FPlayer;
  edtSuspension.Text = p.Suspended ? LoadStr(t::SuspensionList) : QString();
  chkSuspensionCleared.Enabled = p.Suspended;
  chkSuspensionCleared.Checked = (p.QORFlagsHandled & qfSuspension) != 0;
  const bool endorsed = p.Sanctioned || (Kind == TFlagsKind::Juniors && Edition() == edMVJX);
  edtSanctioned.Text = endorsed ? QString() : LoadStr(t::SuspensionList);
  chkSanctionedCleared.Enabled = !endorsed;
  chkSanctionedCleared.Checked = (p.QORFlagsHandled & qfSanctioned) != 0;
  edtKXADFee.Text = AmountText(p.KXADFee);
  if (p.KXADFee == Currency())
    lblKXADFeeCUR.Text.clear();
  else
    ShowLocal(lblKXADFeeCUR, p.KXADFee);
  if (Kind == TFlagsKind::Seniors) {
    edtPaidInCash.Text = AmountText(p.PaidInCash);
    edtQORRefund.Text = AmountText(p.QORRefundUSD);
    edtQORRefundPaid.Text = AmountText(p.QORRefundPaid);
    cbIssued.SelectCode(p.PaymentIssued);
  }
}

void TPlayerFlagsForm::CalculateTotals() {
  if (Kind == TFlagsKind::Professional) {
    const Currency historic = BoxAmount(edtHistoricFines);
    TotalAmountDue = historic + BoxAmount(edtCurrentYearfines);
    MinimumPayment = TotalAmountDue >= Currency::FromInt(500) ? TotalAmountDue : historic;
    edtMinPayment.Text = AmountText(MinimumPayment);
    ShowLocal(edtMinPaymentCur, MinimumPayment);
    edtTotal.Text = AmountText(TotalAmountDue);
    ShowLocal(edtTotalCur, TotalAmountDue);
    Memo1.Visible = TotalAmountDue != Currency();
    return;
  }
  MinimumPayment = TotalAmountDue = BoxAmount(edtKXADFee);
  if (Kind == TFlagsKind::Seniors)
    Memo1.Visible = TotalAmountDue != Currency();
}

void TPlayerFlagsForm::CalculateBalance() {
  Currency balance;
  if (Kind == TFlagsKind::Professional) {
    balance = BoxAmount(edtTotal) + BoxAmount(edtOnsiteFines) - BoxAmount(edtPaidInCash) -
              BoxAmount(edtPrizeMoneyDeduction) - BoxAmount(edtQORRefund) + BoxAmount(edtQORRefundPaid);
    ShowLocal(edtPrizeMoneyDeductionCur, BoxAmount(edtPrizeMoneyDeduction));
  } else if (Kind == TFlagsKind::Seniors) {
    balance = BoxAmount(edtKXADFee) - BoxAmount(edtPaidInCash) - BoxAmount(edtQORRefund) + BoxAmount(edtQORRefundPaid);
  } else {
    return;
  }
  ShowLocal(edtPaidInCashCur, BoxAmount(edtPaidInCash));
  ShowLocal(edtQORRefundPaidCUR, BoxAmount(edtQORRefundPaid));
  // The balance always shows its two decimals.
  edtBalanceDue.Text = balance.ToString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

TApplyResult TPlayerFlagsForm::Check() {
  const Currency refund = BoxAmount(edtQORRefund), cash = BoxAmount(edtPaidInCash),
                 refunded = BoxAmount(edtQORRefundPaid);
  bool anyPayment = false;
  if (Kind == TFlagsKind::Professional) {
    const Currency fines = BoxAmount(edtOnsiteFines), deduction = BoxAmount(edtPrizeMoneyDeduction);
    const std::tuple<Currency, const TTextField*, const char*> checks[] = {
        {fines, &edtOnsiteFines, "On-site Fines Issued"},
        {refund, &edtQORRefund, "Refund Issued by QOR"},
        {refunded, &edtQORRefundPaid, "Refunded to player"},
        {cash, &edtPaidInCash, "Payment from player (cash)"},
        {deduction, &edtPrizeMoneyDeduction, "Deducted from Prize Money"}};
    for (const auto& [amount, box, caption] : checks)
      if (amount < Currency())
        return NegativeAmount(*box, caption);
    // The refund the federation issued needs no payment collected.
    anyPayment = cash != Currency() || deduction != Currency() || fines != Currency() || refunded != Currency();
  } else if (Kind == TFlagsKind::Seniors) {
    // A negative cash payment is accepted here.
    if (refund < Currency())
      return NegativeAmount(edtQORRefund, "Refund Issued by QOR");
    if (refunded < Currency())
      return NegativeAmount(edtQORRefundPaid, "Refunded to player");
    anyPayment = cash != Currency() || refunded != Currency();
  }
  if (!anyPayment)
    return TApplyResult::Success();
  if (cbIssued.ItemIndex > 0) {
    if (FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(t::CorrectCollected)))
      return TApplyResult::Success();
    return TApplyResult::Failure(QString(), &cbIssued);
  }
  return TApplyResult::Failure(LoadStr(t::SelectCollected), &cbIssued);
}

void TPlayerFlagsForm::SetBit(int32_t bit, bool on) {
  FPlayer->QORFlagsHandled = on ? (FPlayer->QORFlagsHandled | bit) : (FPlayer->QORFlagsHandled & ~bit);
}

TApplyResult TPlayerFlagsForm::Apply() {
  if (!FPlayer)
    return TApplyResult::Success();
  if (TApplyResult checked = Check(); !checked)
    return checked;
  TPlayer& p = *FPlayer;
  SetBit(qfConcurrency, chkConcurrency.Checked);
  SetBit(qfAgeEligibility, chkAgeEligibilityCleared.Checked);
  p.KXADFee = BoxAmount(edtKXADFee);
  if (Kind != TFlagsKind::Professional) {
    SetBit(qfSuspension, chkSuspensionCleared.Checked);
    SetBit(qfSanctioned, chkSanctionedCleared.Checked);
  }
  if (Kind == TFlagsKind::Juniors) {
    p.TotalAmountDue = TotalAmountDue;
    p.Save();
    return TApplyResult::Success();
  }
  if (Kind == TFlagsKind::Professional) {
    p.HistoricFines = BoxAmount(edtHistoricFines);
    p.CurrentYearFines = BoxAmount(edtCurrentYearfines);
    p.OnSiteFinesUSD = BoxAmount(edtOnsiteFines);
    p.PrizeMoneyDeductionUSD = BoxAmount(edtPrizeMoneyDeduction);
  } else {
    p.OnSiteFinesUSD = Currency();
    p.PrizeMoneyDeductionUSD = Currency();
  }
  p.QORRefundUSD = BoxAmount(edtQORRefund);
  p.QORRefundPaid = BoxAmount(edtQORRefundPaid);
  p.PaidInCash = BoxAmount(edtPaidInCash);
  p.PaymentIssued = int32_t(cbIssued.SelectedCode(0));
  p.MinimumPayment = MinimumPayment;
  p.TotalAmountDue = TotalAmountDue;
  p.Save();
  return TApplyResult::Success();
}

void TPlayerFlagsForm::Unlock() {
  if (!FPlayer)
    return;
  TPlayer& p = *FPlayer;
  const QString typed = FInput ? FInput(p.FormatName(), LoadStr(t::EnterKXAD), QString()) : QString();
  if (typed.trimmed().isEmpty() || QString::compare(typed, p.MemberID, Qt::CaseInsensitive) != 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(t::KXADMismatch));
    return;
  }
  SetBit(qfKXADUnlocked, true);
  if (const std::optional<Currency> fee = UnlockFee(Kind, FTournament.Organization()))
    p.KXADFee = *fee;
  edtKXADFee.Text = AmountText(p.KXADFee);
  if (Kind != TFlagsKind::Professional)
    ShowLocal(lblKXADFeeCUR, p.KXADFee);
  p.Save();
  edtKXAD.Text = p.KXADDisplay();
  // The totals and the balance follow the new fee at once.
  CalculateTotals();
  CalculateBalance();
  FUI.ShowMessage(TMessageKind::Information, LoadStr(t::KXADUnlocked));
}

void TPlayerFlagsForm::Edit(TTextField& box, const TStringEntry& title) {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, Kind == TFlagsKind::Professional ? kEditProfessional : kEditFees))
    return;
  const QString answer = FInput ? FInput(LoadStr(title), LoadStr(t::NewValue), box.Text) : box.Text;
  Currency amount;
  if (!ParseUserAmount(answer.trimmed(), amount))
    amount = Currency();
  box.Text = AmountText(amount);
  if (&box == &edtKXADFee && Kind != TFlagsKind::Professional)
    ShowLocal(lblKXADFeeCUR, amount);
  CalculateTotals();
  CalculateBalance();
}

TApplyResult TPlayerFlagsForm::PrintReceipt(bool preview) {
  TApplyResult result = Apply();
  if (result && FPrint)
    FPrint(FPlayer, preview);
  return result;
}
