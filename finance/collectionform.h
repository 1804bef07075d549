#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "model/people/playerlist.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class ICollectionPrompts;
class ICollectionSettings;
class TPlayer;
class TTournament;
struct TStringEntry;

// Which bank file a collection dialog writes.
enum class TCollectionKind { ClieOp, Sepa };

// The controls a failed check sends the focus to.
enum class TCollectionField { None, AccountName, Account, IBAN, BIC, IncassantID, BatchName, ProcessingDate };

// One item of a drop-down list: its text and the value it carries.
struct TCollectionChoice {
  QString Text;
  int32_t Value = 0;
};

// What one click on "Opslaan" did.
struct TCollectionOutcome {
  bool Written = false;
  TCollectionField Focus = TCollectionField::None;  // of the failed check
  int32_t Transactions = 0;
  int32_t PaymentsRecorded = 0;
};

// Everything the two collection dialogs decide, without widgets: the players who owe and
// have bank details, the checks of the own account data, writing the bank file (ClieOp03 or
// a SEPA direct debit) and marking the collected players as paid, and removing the
// payments of its kind again. The dialog binds its controls to the public fields.
//
// Payments are recorded only once the file is in place, all in one bulk change, so a run
// either leaves a file and every payment or no payment at all.
class TCollectionForm {
 public:
  TCollectionForm(TCollectionKind kind, TTournament& tournament, const QString& tournamentName,
                  ICollectionPrompts& prompts, ICollectionSettings& settings, const IClock& clock);
  TCollectionForm(const TCollectionForm&) = delete;
  TCollectionForm& operator=(const TCollectionForm&) = delete;

  // Opening: the processing date (tomorrow for ClieOp, in five days for SEPA), the batch
  // name, the settings and the player list.
  void Open();
  // Closing, however the dialog is left: the settings are stored.
  void Close() { SaveSettings(); }

  void LoadSettings();
  void SaveSettings();
  // The candidates (they owe and have an account and a holder) and the info text.
  void FillPlayerList();

  // "Opslaan": checks, asks for the file, writes it and records the payments.
  TCollectionOutcome Save();
  // "Reset Betaling": after a Yes, every payment of this dialog's kind goes.
  void Reset();

  TCollectionKind Kind() const { return FKind; }
  QString Caption() const;
  int32_t PaymentType() const;  // 5 "Incasso CLIEOP (oud)", 12 "Incasso SEPA"
  const QString& InfoText() const { return FInfoText; }
  const TPlayerList& PlayerList() const { return FPlayerList; }
  static std::vector<TCollectionChoice> BankChoices();
  static std::vector<TCollectionChoice> SequenceChoices();

  // The amount a run collects from a player: the amount due in cents, 0 when nothing is due.
  static Currency CollectAmount(const TPlayer& player);

  // ---- the controls ----
  QString AccountName;  // "Bedrijfsnaam:" (ClieOp), "Rekeninghouder:" (SEPA)
  QString Account;      // ClieOp "Rekening nr.:"
  QString AccountIBAN;  // SEPA
  QString AccountBIC;   // SEPA
  QString IncassantID;  // SEPA
  QString BatchName;
  int32_t BatchNumber = 1;  // ClieOp "Nummer:"; the file always holds batch 1
  TDateTime ProcessingDate = 0;
  int32_t Bank = 0;      // SEPA, a TBankType
  int32_t SepaType = 0;  // SEPA, a TSEPASequenceType

 private:
  // One check of the own data before a file is written.
  struct TCheck {
    bool ClieOp;
    bool Sepa;
    bool (*Fails)(const TCollectionForm& form, const TDateTime& now);
    const TStringEntry* Message;
    TCollectionField Field;
  };
  struct TCollected {
    TPlayer* Player;
    Currency Amount;
  };
  struct TRun {
    std::vector<TCollected> Collected;
    QStringList Skipped;
  };

  bool IsCollectable(const TPlayer& player) const;
  bool HasValidAccount(const TPlayer& player) const;
  // The first failing check of the own data, or none.
  const TCheck* FailingCheck() const;
  QString Filter() const;
  QString ProposedFileName() const;
  // Hands every candidate with something to collect and a valid account to `add`, in list
  // order, and lists the others by name.
  TRun Collect(const std::function<void(const TPlayer&, Currency)>& add) const;
  // Builds the file and writes it; the run tells whom it holds and whom it passed over.
  // Nothing is written when it would hold no transaction.
  TRun WriteClieOp(const QString& fileName) const;
  TRun WriteSepa(const QString& fileName) const;
  // All payments in one bulk change; on a failure none stays. The count recorded.
  int32_t RecordPayments(const std::vector<TCollected>& collected);

  TCollectionKind FKind;
  TTournament& FTournament;
  QString FTournamentName;
  ICollectionPrompts& FPrompts;
  ICollectionSettings& FSettings;
  const IClock& FClock;
  TPlayerList FPlayerList;
  QString FInfoText;
};
