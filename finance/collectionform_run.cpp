#include "finance/bankdates.h"
#include "finance/bankfilerefused.h"
#include "finance/clieop.h"
#include "finance/collectionform.h"
#include "finance/collectionservices.h"
#include "finance/collectiontexts.h"
#include "finance/korvelsepa.h"
#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/player.h"

#include <algorithm>

namespace {
namespace txt = str::collection;

QString ErrorText(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error))
    return own->Message();
  return QString::fromUtf8(error.what());
}

// The player as the person at the desk knows them: the name, or the number without one.
QString PlayerShown(const TPlayer& player) {
  const QString name = TrimControl(player.FLName());
  return name.isEmpty() ? QStringLiteral("#") + QString::number(player.ID()) : name;
}
}  // namespace

TCollectionOutcome TCollectionForm::Save() {
  TCollectionOutcome outcome;
  if (FPlayerList.IsEmpty()) {
    FPrompts.ShowError(LoadStr(txt::NoCandidates));
    return outcome;
  }
  const bool anyCollectable = std::any_of(FPlayerList.begin(), FPlayerList.end(),
                                          [this](const TPlayer* player) { return IsCollectable(*player); });
  if (!anyCollectable) {
    FPrompts.ShowError(LoadStr(txt::NoneCollectable));
    return outcome;
  }
  if (const TCheck* failed = FailingCheck()) {
    FPrompts.ShowError(LoadStr(*failed->Message));
    outcome.Focus = failed->Field;
    return outcome;
  }
  const QString fileName = FPrompts.ChooseSaveFile(
      Filter(), FKind == TCollectionKind::ClieOp ? QStringLiteral("cli") : QStringLiteral("XML"),
      ProposedFileName());
  if (fileName.isEmpty())
    return outcome;
  const bool markAsPaid = FPrompts.AskYesNo(LoadStr(txt::MarkAsPaid));

  TRun run;
  try {
    run = FKind == TCollectionKind::ClieOp ? WriteClieOp(fileName) : WriteSepa(fileName);
  } catch (const std::exception& error) {
    // Nothing was recorded: the payments follow the file.
    FPrompts.ShowError(ErrorText(error));
    return outcome;
  }
  if (run.Collected.empty()) {
    FPrompts.ShowError(LoadStr(txt::NoneCollectable));
    return outcome;
  }
  outcome.Written = true;
  outcome.Transactions = static_cast<int32_t>(run.Collected.size());
  if (markAsPaid)
    outcome.PaymentsRecorded = RecordPayments(run.Collected);
  if (!run.Skipped.isEmpty()) {
    QString text = LoadStr(txt::Skipped);
    for (const QString& line : run.Skipped)
      text += line + QStringLiteral("\r\n");
    FPrompts.ShowInformation(text);
  }
  return outcome;
}

TCollectionForm::TRun TCollectionForm::Collect(
    const std::function<void(const TPlayer&, Currency)>& add) const {
  TRun run;
  for (TPlayer* player : FPlayerList) {
    // Players marked paid in an earlier run stay on the list with nothing left to collect.
    const Currency amount = CollectAmount(*player);
    if (amount <= Currency())
      continue;
    if (!HasValidAccount(*player)) {
      run.Skipped << QStringLiteral("-") + player->FLName();
      continue;
    }
    try {
      add(*player, amount);
    } catch (const EBankFileRefused& refused) {
      // The whole run stops: a file without this player would look complete.
      throw EBankFileRefused(LoadStr(txt::PlayerRefused).arg(PlayerShown(*player), refused.Message()));
    }
    run.Collected.push_back({player, amount});
  }
  return run;
}

TCollectionForm::TRun TCollectionForm::WriteClieOp(const QString& fileName) const {
  TClieOp clieop(FClock);
  clieop.ProcessingDate = ProcessingDate;
  clieop.MyAccount = TrimControl(Account).toLongLong();
  clieop.CompanyName = AccountName;
  clieop.GeneralDescription = BatchName;
  clieop.MakeClieOpHeader();
  const TRun run = Collect([&](const TPlayer& player, Currency amount) {
    clieop.AddIncasso(player.BankAccountName, amount, TrimControl(player.BankAccount).toLongLong(),
                      player.City, player.MemberID + QStringLiteral("P") + QString::number(player.ID()),
                      player.InitialName() + QLatin1Char(' ') + FTournamentName);
  });
  clieop.MakeClieOpFooter();
  if (!run.Collected.empty())
    clieop.SaveToFile(fileName);
  return run;
}

TCollectionForm::TRun TCollectionForm::WriteSepa(const QString& fileName) const {
  TKorvelSepa sepa(FClock);
  sepa.Bank = static_cast<TBankType>(Bank);
  sepa.MyAccountName = AccountName;
  sepa.MyIBAN = TrimControl(AccountIBAN);
  sepa.MyBIC = TrimControl(AccountBIC);
  sepa.IncassantID = IncassantID;
  sepa.SequenceType = static_cast<TSEPASequenceType>(SepaType);
  sepa.ProcessingDate = ProcessingDate;
  sepa.BatchName = BatchName;
  sepa.InitIncassoXML();
  sepa.AddIncassoHeader();
  const QString uniCode = FSettings.GetSettingString(QStringLiteral("UniCode"), QString());
  const QString stamp = BankStampText(FClock.Now());
  const TRun run = Collect([&](const TPlayer& player, Currency amount) {
    const QString id = QString::number(player.ID());
    sepa.AddIncasso(player.BankAccountName, player.BankAccount, amount,
                    QStringLiteral("M") + id + QLatin1Char('-') + uniCode,
                    id + player.InitialName() + QLatin1Char(' ') + FTournamentName,
                    QStringLiteral("P") + id + QLatin1Char('-') + stamp, player.entryDate);
  });
  sepa.FinalizeIncasso();
  if (!run.Collected.empty())
    sepa.SaveToFile(fileName);
  return run;
}

int32_t TCollectionForm::RecordPayments(const std::vector<TCollected>& collected) {
  const TDateTime now = FClock.Now();
  std::vector<TPayment*> added;
  try {
    TBulkChange change(FTournament);
    for (const TCollected& item : collected) {
      TPayment* payment = FTournament.Payments().Add();
      added.push_back(payment);
      payment->SetPlayer(item.Player);
      payment->PaymentDate = now;
      payment->Amount = item.Amount;
      payment->PaymentType = PaymentType();
      payment->Save();
    }
    change.Commit();
  } catch (const std::exception& error) {
    // The storage rolled its records back; the model lets go of them too, so no player
    // shows as paid for a payment the file does not hold.
    for (TPayment* payment : added) {
      try {
        payment->Delete();
      } catch (...) {
        // Unsaved (the commit gave its id back): nothing of it is in the file to remove.
      }
    }
    FPrompts.ShowError(LoadStr(txt::PaymentsNotRecorded).arg(ErrorText(error)));
    return 0;
  }
  return static_cast<int32_t>(added.size());
}
