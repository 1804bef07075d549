#include "model/people/player.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/money/playerfees_texts.h"
#include "model/people/entry.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/vocabulary.h"

namespace {
namespace flags = str::playerflags;

const QString CR = QStringLiteral("\r");

// QORFlagsHandled: a set bit means the flag was dealt with and no longer counts.
enum : int32_t {
  handledConcurrency = 0x0001,
  handledRegistration = 0x0080,
  handledSuspension = 0x0100,
  handledEndorsement = 0x0200,
  handledAgeEligibility = 0x0400,
};

// ValidationFlags of the national validation service.
enum : int32_t {
  vfSuspension = 1,
  vfNoMembership = 2,
  vfInvalidMembershipType = 4,
  vfMedicalCertificate = 8,
  vfMaxTournaments = 16,
  vfAgeDispensation = 32,
  vfSafeSport = 64,
};

// Integer division rounding halves to the even neighbour (divisor above 0).
int64_t DivideRoundEven(__int128 value, int64_t divisor) {
  __int128 quotient = value / divisor;
  __int128 remainder = value % divisor;
  if (remainder < 0) {
    remainder += divisor;
    --quotient;
  }
  const __int128 twice = remainder * 2;
  if (twice > divisor || (twice == divisor && (quotient % 2 != 0)))
    ++quotient;
  return static_cast<int64_t>(quotient);
}

// Money times a rate, rounded to cents.
Currency MultiplyToCents(Currency amount, Currency rate) {
  const __int128 product = static_cast<__int128>(amount.Raw()) * rate.Raw();  // 1e-8 units
  return Currency::FromRaw(DivideRoundEven(product, Currency::Scale * 100) * 100);
}

Currency RoundToCents(Currency amount) {
  return Currency::FromRaw(DivideRoundEven(amount.Raw(), 100) * 100);
}

bool UsesFederationRules(const TTournament* tournament) {
  if (IsFederationEdition())
    return true;
  const int32_t organization = tournament ? tournament->Organization() : 0;
  return organization == 83 || organization == 102 || organization == 126 || organization == 141;
}

const TTournamentInformation* GenderInformation(const TTournament* tournament, int32_t gender) {
  if (!tournament)
    return nullptr;
  return gender == 2 ? tournament->WomensInformation : tournament->MensInformation;
}

// The tournament number of the men's information for gender 1 and of the women's for
// gender 2; other genders have none to compare with.
bool DiffersFromOwnTournament(const TPlayer& player, const QString& concurrency) {
  const TTournament* tournament = player.Tournament();
  if (!tournament || (player.Gender != 1 && player.Gender != 2))
    return false;
  const TTournamentInformation* information = GenderInformation(tournament, player.Gender);
  return concurrency != (information ? information->TournamentID : QString());
}

bool Handled(const TPlayer& player, int32_t bit) {
  return (player.QORFlagsHandled & bit) != 0;
}

// What the player still owes after the payments are set against the fees and fines.
struct TOpenAmounts {
  Currency Paid;
  Currency KXADFee, HistoricFines, CurrentYearFines, OnSiteFines;
};

TOpenAmounts Settle(const TPlayer& player, bool settleFee) {
  TOpenAmounts open;
  open.Paid = player.PaidInCash + player.PrizeMoneyDeductionUSD + player.QORRefundUSD;
  open.KXADFee = player.KXADFee;
  open.HistoricFines = player.HistoricFines;
  open.CurrentYearFines = player.CurrentYearFines;
  Currency remaining = open.Paid;
  const auto settle = [&remaining](Currency& amount) {
    if (amount <= Currency())
      return;
    if (remaining >= amount) {
      remaining -= amount;
      amount = Currency();
    } else {
      amount -= remaining;
      remaining = Currency();
    }
  };
  if (settleFee)
    settle(open.KXADFee);
  settle(open.HistoricFines);
  settle(open.CurrentYearFines);
  open.OnSiteFines = player.CodeViolations().TotalFines();
  if (open.OnSiteFines > Currency())
    open.OnSiteFines = remaining >= open.OnSiteFines ? Currency() : open.OnSiteFines - remaining;
  return open;
}

// Five significant digits in fixed notation with two decimals.
QString AmountText(Currency amount) {
  return FloatToStrF(amount.ToDouble(), ffFixed, 5, 2);
}

struct TWildCards {
  int32_t Main, Qual, Total;
};

TWildCards WildCardsFor(const TPlayer& player, const TEntry* entry) {
  if (entry->Event() && entry->Event()->IsDoubles())
    return {player.WCDoublesMain, player.WCDoublesQual, player.WCUsageAllowanceDoubles};
  return {player.WCSinglesMain, player.WCSinglesQual, player.WCUsageAllowanceSingles};
}
}  // namespace

// ---- money ----------------------------------------------------------------------------------

Currency TPlayer::TotalFee() const {
  const TTournament* tournament = Tournament();
  return tournament ? tournament->CalculateFee(FEntries, FPlayerEntryFormItems) : Currency();
}

Currency TPlayer::AmountDue() const {
  return TotalFee() - FPayments.Total() - Discount;
}

Currency TPlayer::QORCollectedFines() const {
  return PaidInCash + PrizeMoneyDeductionUSD - QORRefundPaid;
}

void TPlayer::CalculatePrizeMoney() {
  const TTournamentInformation* information = GenderInformation(Tournament(), Gender);
  ExchangeRate = information ? Currency::FromDouble(information->ExchangeRate) : Currency();
  TotalPrizeMoneyInput = PrizeMoneySinglesInput + PrizeMoneyDoublesInput;
  if (information && information->PrizeMoneyCurrency() == pmEUR) {
    SinglesPrizeMoney = PrizeMoneySinglesInput;
    DoublesPrizeMoney = PrizeMoneyDoublesInput;
    TotalPrizeMoney = TotalPrizeMoneyInput;
  } else {
    SinglesPrizeMoney = MultiplyCurrency(PrizeMoneySinglesInput, ExchangeRate);
    DoublesPrizeMoney = MultiplyCurrency(PrizeMoneyDoublesInput, ExchangeRate);
    TotalPrizeMoney = MultiplyCurrency(TotalPrizeMoneyInput, ExchangeRate);
  }
  // The percentage is a real: the tax is rounded to cents straight from the product.
  const Currency tax = Currency::FromRaw(
      Round(static_cast<double>(TotalPrizeMoney.Raw()) * TaxPercentage / 100.0 / 100.0) * 100);
  TotalTax = RoundToCents(tax + TaxAmount);
  PrizeMoneyDeduction = MultiplyToCents(PrizeMoneyDeductionUSD, ExchangeRate);
  TotalAfterTaxesAndFee = TotalPrizeMoney - tax - TaxAmount - QOREntryFee;
  TotalDeductions = PrizeMoneyDeduction + OtherItemsPaid - OtherItemsCollected;
  PrizeMoneyGrandTotal = TotalAfterTaxesAndFee - PrizeMoneyDeduction - OtherItemsPaid + OtherItemsCollected;
}

// ---- validation flags of the general editions ----------------------------------------------

bool TPlayer::HasCommittedTournament() const {
  if (Concurrency.isEmpty())
    return false;
  const TTournament* tournament = Tournament();
  const TTournamentInformation* general = tournament ? tournament->TournamentInformation : nullptr;
  return !SameTextAZ(Concurrency, general ? general->TournamentID : QString());
}

QString TPlayer::Flags(const TEntry* entry) const {
  if (UsesFederationRules(Tournament()))
    return QORFlags(entry);
  QString text;
  const auto line = [&text](const QString& value) { text += value + CR; };
  if (ValidationFlags & vfNoMembership)
    line(LoadStr(flags::NoActiveMembership));
  else if (ValidationFlags & vfInvalidMembershipType)
    line(LoadStr(flags::InvalidMembershipType));
  if (ValidationFlags & vfAgeDispensation)
    line(LoadStr(flags::AgeDispensation));
  if (ValidationFlags & vfSuspension)
    line(LoadStr(flags::SuspensionActive));
  if (ValidationFlags & vfMaxTournaments)
    line(LoadStr(flags::MaxTournamentsReached));
  if (ValidationFlags & vfMedicalCertificate)
    line(LoadStr(flags::MedicalCertificate));
  if (ValidationFlags & vfSafeSport)
    line(LoadStr(flags::SafeSportCertificate));
  if (HasCommittedTournament())
    line(LoadStr(flags::OtherTournament).arg(Concurrency));
  if (!Validated)
    line(LoadStr(flags::NotValidated));
  return text;
}

int32_t TPlayer::FlagStatus(const TEntry* entry) const {
  if (UsesFederationRules(Tournament()))
    return QORFlagStatus(entry);
  int32_t status = 0;
  if (ValidationFlags & vfAgeDispensation)
    status = 1;
  if (ValidationFlags & vfInvalidMembershipType)
    status = 2;
  if (ValidationFlags &
      (vfNoMembership | vfSuspension | vfMaxTournaments | vfMedicalCertificate | vfSafeSport))
    status = 3;
  if (HasCommittedTournament())
    status = 3;
  if (!Validated)
    status = 3;
  return status;
}

bool TPlayer::KXADVisible() const {
  return MemberShipCompleted || Handled(*this, handledRegistration);
}

QString TPlayer::KXADDisplay() const {
  return KXADVisible() ? MemberID : QString();
}

// ---- federation flags -----------------------------------------------------------------------

QString TPlayer::QORFlags(const TEntry* entry) const {
  const int edition = Edition();
  const TOpenAmounts open = Settle(*this, edition == edRUREDI);
  const auto afterPaid = [&open](Currency amount) {
    if (amount > Currency())
      return open.Paid >= amount ? Currency() : amount - open.Paid;
    return amount;
  };
  const Currency amountDue = afterPaid(open.OnSiteFines + TotalAmountDue);
  const Currency minimum = afterPaid(MinimumPayment);

  QString text;
  const auto line = [&text](const QString& value) { text += value + CR; };
  if (!Concurrency.isEmpty() && DiffersFromOwnTournament(*this, Concurrency))
    line(LoadStr(flags::Concurrency) + QStringLiteral(": ") + Concurrency);
  if (!MemberShipCompleted && !Handled(*this, handledRegistration))
    line(LoadStr(flags::NotRegistered));
  if (AgeFlag && !Handled(*this, handledAgeEligibility))
    line(LoadStr(flags::AgeEligibility));
  const bool suspended = Suspended && !Handled(*this, handledSuspension);
  const bool notEndorsed = !Sanctioned && !Handled(*this, handledEndorsement);
  switch (edition) {
    case edRERUD:
    case edZIVOVA:
    case edRURODE:
      if (suspended)
        line(LoadStr(flags::SuspendedSeparate));
      break;
    case edDEZURA:
    case edRUREDI:
      if (suspended)
        line(LoadStr(edition == edDEZURA ? flags::SuspendedList : flags::SuspendedSeparate));
      if (notEndorsed)
        line(LoadStr(flags::NotEndorsed));
      break;
    case edMVJX:
      if (suspended)
        line(LoadStr(flags::Suspended));
      if (MaxTournaments)
        line(LoadStr(flags::MaxTournamentsReached));
      if (!HasCVAccount)
        line(LoadStr(flags::NoAccount));
      break;
    default:
      break;
  }
  const std::pair<const TStringEntry*, Currency> amounts[] = {
      {&flags::KXADFee, open.KXADFee},
      {&flags::HistoricFines, open.HistoricFines},
      {&flags::CurrentYearFines, open.CurrentYearFines},
      {&flags::OnSiteFines, open.OnSiteFines},
      {&flags::TotalAmountDue, amountDue},
      {&flags::MinimumPayment, minimum},
  };
  for (const auto& [label, amount] : amounts)
    if (amount != Currency())
      line(LoadStr(*label) + QStringLiteral(": ") + AmountText(amount));
  if (entry) {
    const TWildCards cards = WildCardsFor(*this, entry);
    if (cards.Main > 0)
      line(LoadStr(flags::MaxMainWC).arg(cards.Main));
    if (cards.Qual > 0)
      line(LoadStr(flags::MaxQualWC).arg(cards.Qual));
    if (cards.Total > 0)
      line(LoadStr(flags::MaxTotalWC).arg(cards.Total));
  }
  return text;
}

int32_t TPlayer::QORFlagStatus(const TEntry* entry) const {
  const int edition = Edition();
  const TOpenAmounts open = Settle(*this, true);
  const Currency due = TotalAmountDue > Currency() ? TotalAmountDue - open.Paid : Currency();
  Currency minimum;
  if (MinimumPayment > Currency())
    minimum = PaidInCash >= MinimumPayment ? Currency() : MinimumPayment - open.Paid;

  int32_t status = 0;
  if (open.HistoricFines > Currency() || open.CurrentYearFines > Currency() || due > Currency() ||
      open.OnSiteFines > Currency::FromInt(1))
    status = 1;
  if (entry) {
    const TWildCards cards = WildCardsFor(*this, entry);
    if (cards.Main > 0 || cards.Qual > 0 || cards.Total > 0)
      status = 2;
  }
  if (open.KXADFee > Currency() || minimum > Currency())
    status = 2;
  const bool suspended = Suspended && !Handled(*this, handledSuspension);
  if (edition == edMVJX) {
    if (!HasCVAccount && status == 0)
      status = 1;
    if (suspended)
      status = 3;
    if (MaxTournaments)
      status = 3;
  }
  if (AgeFlag && !Handled(*this, handledAgeEligibility))
    status = edition == edDEZURA ? 3 : 2;
  switch (edition) {
    case edRERUD:
    case edZIVOVA:
    case edRURODE:
      if (suspended)
        status = 3;
      break;
    case edDEZURA:
    case edRUREDI:
      if (suspended)
        status = 3;
      if (!Sanctioned && !Handled(*this, handledEndorsement))
        status = 3;
      break;
    default:
      break;
  }
  if (!MemberShipCompleted && !Handled(*this, handledRegistration))
    status = 3;
  const QString concurrency = TrimControl(Concurrency);
  if (!concurrency.isEmpty() && DiffersFromOwnTournament(*this, concurrency) &&
      !Handled(*this, handledConcurrency))
    status = 3;
  return status;
}

// ---- singles status and code violations -----------------------------------------------------

void TPlayer::CalculateSinglesStatus() {
  int32_t status = 0;
  for (const TEntry* entry : FEntries) {
    if (!entry->Event() || entry->Event()->IsDoubles())
      continue;
    const TStageEntry* main = entry->StageEntries().FindStageType(stageMainDraw);
    const TStageEntry* qualifying = entry->StageEntries().FindStageType(stageQualifying);
    if (main && main->Status != 1)
      status = 1;
    else if (qualifying || main)
      status = 2;
    else if (entry->AcceptType == 1 || entry->AcceptType == 2)
      status = 3;
    break;
  }
  if (status != QORSinglesStatus) {
    QORSinglesStatus = status;
    Save();
  }
}

QString TPlayer::CodeViolationAsString() const {
  QString text;
  for (const TCodeViolation* violation : FCodeViolations)
    text += CodeViolationToShortText(violation->Code) + QStringLiteral("\r\n");
  return text;
}
