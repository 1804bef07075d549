#include "finance/collectionform.h"

#include "finance/bankamounts.h"
#include "finance/bankdates.h"
#include "finance/collectionservices.h"
#include "finance/collectiontexts.h"
#include "finance/korvelsepa.h"
#include "finance/sepachecks.h"
#include "foundation/checkdigits.h"
#include "foundation/clock.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/player.h"

namespace {
namespace txt = str::collection;

constexpr int32_t PaymentTypeClieOp = 5;
constexpr int32_t PaymentTypeSepa = 12;

// The highest own account number: Dutch domestic accounts have at most ten digits, and a
// longer one would lose its leading digits in the file.
constexpr int64_t MaxDutchAccount = 9'999'999'999LL;

// A trimmed account number as a whole number; false when it is none.
bool AccountNumber(const QString& text, int64_t& number) {
  bool ok = false;
  number = TrimControl(text).toLongLong(&ok);
  return ok;
}

bool IsBlank(const QString& text) {
  return TrimControl(text).isEmpty();
}

// A name that leaves nothing in the bank file's character set counts as missing: the file
// would carry an empty name, which the banks refuse.
bool IsBlankSepaName(const QString& text) {
  return IsBlank(SepaText(text));
}
}  // namespace

TCollectionForm::TCollectionForm(TCollectionKind kind, TTournament& tournament, const QString& tournamentName,
                                 ICollectionPrompts& prompts, ICollectionSettings& settings,
                                 const IClock& clock)
    : FKind(kind),
      FTournament(tournament),
      FTournamentName(tournamentName),
      FPrompts(prompts),
      FSettings(settings),
      FClock(clock) {}

QString TCollectionForm::Caption() const {
  return LoadStr(FKind == TCollectionKind::ClieOp ? txt::CaptionClieOp : txt::CaptionSepa);
}

int32_t TCollectionForm::PaymentType() const {
  return FKind == TCollectionKind::ClieOp ? PaymentTypeClieOp : PaymentTypeSepa;
}

std::vector<TCollectionChoice> TCollectionForm::BankChoices() {
  return {{LoadStr(txt::BankOther), btOther},
          {LoadStr(txt::BankABNAMRO), btABNAMRO},
          {LoadStr(txt::BankLanschot), btLanschot},
          {LoadStr(txt::BankRegiobank), btRegiobank}};
}

std::vector<TCollectionChoice> TCollectionForm::SequenceChoices() {
  return {{LoadStr(txt::SequenceOneOff), seqtypeOneOff},
          {LoadStr(txt::SequenceFirst), seqTypeFirst},
          {LoadStr(txt::SequenceRecurring), seqtypeRecurring}};
}

void TCollectionForm::Open() {
  ProcessingDate = FClock.Now() + (FKind == TCollectionKind::ClieOp ? 1 : 5);
  BatchName = FTournamentName;
  Bank = btOther;
  SepaType = seqtypeOneOff;
  LoadSettings();
  FillPlayerList();
}

void TCollectionForm::LoadSettings() {
  // A stored value that no item of a list carries leaves the list at its first item.
  auto choose = [](const std::vector<TCollectionChoice>& choices, int32_t stored, int32_t& value) {
    for (const TCollectionChoice& choice : choices)
      if (choice.Value == stored)
        value = stored;
  };
  AccountName = FSettings.GetSettingString(QStringLiteral("AccountName"), QString());
  if (FKind == TCollectionKind::ClieOp) {
    Account = FSettings.GetSettingString(QStringLiteral("Account"), QString());
    return;
  }
  choose(BankChoices(), FSettings.GetSettingInteger(QStringLiteral("Bank"), 0), Bank);
  AccountIBAN = FSettings.GetSettingString(QStringLiteral("AccountIBAN"), QString());
  AccountBIC = FSettings.GetSettingString(QStringLiteral("AccountBIC"), QString());
  IncassantID = FSettings.GetSettingString(QStringLiteral("IncassantID"), QString());
  choose(SequenceChoices(), FSettings.GetSettingInteger(QStringLiteral("SepaType"), 0), SepaType);
}

void TCollectionForm::SaveSettings() {
  FSettings.SetSettingString(QStringLiteral("AccountName"), AccountName);
  if (FKind == TCollectionKind::ClieOp) {
    FSettings.SetSettingString(QStringLiteral("Account"), Account);
    return;
  }
  FSettings.SetSettingInteger(QStringLiteral("Bank"), Bank);
  FSettings.SetSettingString(QStringLiteral("AccountIBAN"), AccountIBAN);
  FSettings.SetSettingString(QStringLiteral("AccountBIC"), AccountBIC);
  FSettings.SetSettingString(QStringLiteral("IncassantID"), IncassantID);
  FSettings.SetSettingInteger(QStringLiteral("SepaType"), SepaType);
}

void TCollectionForm::FillPlayerList() {
  FPlayerList.Clear();
  int32_t owing = 0;
  for (TPlayer* player : FTournament.Players()) {
    if (player->AmountDue() <= Currency())
      continue;
    ++owing;
    // As stored: an account of blanks still counts as given here and fails its check later.
    if (!player->BankAccount.isEmpty() && !player->BankAccountName.isEmpty())
      FPlayerList.Add(player);
  }
  FInfoText = LoadStr(txt::InfoText).arg(owing).arg(FPlayerList.Count());
}

Currency TCollectionForm::CollectAmount(const TPlayer& player) {
  // Rounded before it is written or summed, so the control sums equal the amounts in the
  // file and the payment recorded is the amount collected.
  const Currency due = RoundToCents(player.AmountDue());
  return due > Currency() ? due : Currency();
}

bool TCollectionForm::HasValidAccount(const TPlayer& player) const {
  if (FKind == TCollectionKind::ClieOp) {
    int64_t account = 0;
    return AccountNumber(player.BankAccount, account) && account != 0 &&
           IsValidDutchBankAccount(player.BankAccount);
  }
  // A holder's name that the bank's character set empties is no account fault: the writer
  // refuses it, naming the player, rather than the run listing the player's account as
  // invalid.
  return IsValidIBAN(player.BankAccount);
}

bool TCollectionForm::IsCollectable(const TPlayer& player) const {
  return CollectAmount(player) > Currency() && HasValidAccount(player);
}

const TCollectionForm::TCheck* TCollectionForm::FailingCheck() const {
  using F = const TCollectionForm&;
  using T = const TDateTime&;
  static const TCheck checks[] = {
      {true, false, [](F f, T) { return IsBlank(f.AccountName); }, &txt::NoCompanyName,
       TCollectionField::AccountName},
      {true, false, [](F f, T) { return IsBlank(f.Account); }, &txt::NoAccount, TCollectionField::Account},
      {true, false,
       [](F f, T) {
         int64_t account = 0;
         return !AccountNumber(f.Account, account) || account <= 0 || account > MaxDutchAccount;
       },
       &txt::InvalidAccount, TCollectionField::Account},
      {false, true, [](F f, T) { return IsBlank(f.AccountName) || IsBlankSepaName(f.AccountName); },
       &txt::NoCompanyName, TCollectionField::AccountName},
      {false, true, [](F f, T) { return IsBlank(f.AccountIBAN) || !IsValidIBAN(TrimControl(f.AccountIBAN)); },
       &txt::InvalidIBAN, TCollectionField::IBAN},
      {false, true, [](F f, T) { return IsBlank(f.AccountBIC); }, &txt::NoBIC, TCollectionField::BIC},
      {false, true, [](F f, T) { return !IsValidBIC(f.AccountBIC); }, &txt::InvalidBIC,
       TCollectionField::BIC},
      {false, true, [](F f, T) { return IsBlank(f.IncassantID); }, &txt::NoIncassantID,
       TCollectionField::IncassantID},
      {false, true, [](F f, T) { return !IsValidCreditorID(f.IncassantID); }, &txt::InvalidIncassantID,
       TCollectionField::IncassantID},
      {true, false, [](F f, T) { return IsBlank(f.BatchName); }, &txt::NoBatchName,
       TCollectionField::BatchName},
      // The batch name is the file's payment-information id, which may not be empty.
      {false, true, [](F f, T) { return IsBlank(f.BatchName) || IsBlankSepaName(f.BatchName); },
       &txt::NoBatchName, TCollectionField::BatchName},
      {true, true, [](F f, T now) { return f.ProcessingDate <= now; }, &txt::DateNotInFuture,
       TCollectionField::ProcessingDate},
  };
  const TDateTime now = FClock.Now();
  const bool clieop = FKind == TCollectionKind::ClieOp;
  for (const TCheck& check : checks)
    if ((clieop ? check.ClieOp : check.Sepa) && check.Fails(*this, now))
      return &check;
  return nullptr;
}

QString TCollectionForm::Filter() const {
  return LoadStr(FKind == TCollectionKind::ClieOp ? txt::FilterClieOp : txt::FilterSepa);
}

QString TCollectionForm::ProposedFileName() const {
  if (FKind == TCollectionKind::ClieOp)
    return QString();
  return QStringLiteral("SEPA ") + BankDayText(FClock.Now());
}

void TCollectionForm::Reset() {
  if (!FPrompts.AskYesNo(LoadStr(txt::ConfirmReset)))
    return;
  std::vector<TPayment*> doomed;
  for (TPlayer* player : FTournament.Players())
    for (TPayment* payment : player->Payments())
      if (payment->PaymentType == PaymentType())
        doomed.push_back(payment);
  for (TPayment* payment : doomed)
    payment->Delete();
  FillPlayerList();
}
