#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class IClock;

// Writes one bank file in the Dutch ClieOp03 format: fixed records of 50 bytes, one a line,
// holding one batch of direct debits or of payments between domestic account numbers (up
// to ten digits). Every text passes the format's character filter and is cut to its field;
// an amount or account number that does not fit its field raises EBankFileRefused naming
// the party, before anything of that transaction is written. Whether an account is a valid
// Dutch account is its caller's check.
//
//   TClieOp clieop(clock);
//   clieop.MyAccount = ...;
//   clieop.MakeClieOpHeader();
//   clieop.AddIncasso(...);  // per debtor
//   clieop.MakeClieOpFooter();
//   clieop.SaveToFile(fileName);
class TClieOp {
 public:
  // Modulo of the hash total of account numbers: it keeps ten digits.
  static constexpr int64_t HashModulus = 10'000'000'000LL;

  // The clock dates the file header.
  explicit TClieOp(const IClock& clock);

  // The widest amount a transaction record holds: twelve digits of cents.
  static Currency MaxAmount();

  // Batch number 1, the counters at 0, then the records 0001, 0010, 0020 and 0030. Refuses
  // an own account number that is negative or has more than ten digits.
  void MakeClieOpHeader();
  // One direct debit from the debtor's account. Refuses a negative amount, one above
  // MaxAmount(), and an account number that is negative or has more than ten digits.
  void AddIncasso(const QString& Customer, Currency Amount, int64_t Account, const QString& City,
                  const QString& CustomerID, const QString& Description);
  // One payment to the beneficiary's account; the place is not written.
  void AddBetaling(const QString& Customer, Currency Amount, int64_t Account, const QString& City,
                   const QString& CustomerID, const QString& Description);
  // The records 9990 and 9999.
  void MakeClieOpFooter();

  // The records in the ANSI code page, each followed by CR LF.
  QByteArray AsBytes() const;
  // Written beside the target and renamed over it; raises EFCreateError when that fails.
  void SaveToFile(const QString& fileName) const;

  // Amount fields hold cents: the amount with two decimals, without its separator.
  static QString ClieOpAmountText(Currency amount);
  static QString ClieOpAmountField(Currency amount, int width);
  // The number with at least ten digits, of which the rightmost `width` are kept.
  static QString ClieOpNumberField(int64_t number, int width);
  // Accents removed, then only letters, digits, the blank and . , ( ) + & ' - / : ? kept:
  // no control character, line break or character outside the format reaches a record.
  static QString ClieOpText(const QString& text);
  // ClieOpText padded with blanks and cut to `width` characters.
  static QString ClieOpTextField(const QString& text, int width);

  int32_t TransactionCount = 0;
  Currency TotalAmount;
  int64_t TotalAccount = 0;  // hash total, modulo HashModulus
  int32_t BatchNumber = 0;
  int64_t MyAccount = 0;
  QString CompanyName;
  QString GeneralDescription;
  TDateTime ProcessingDate = 0;
  QStringList Lines;  // every record 50 characters, each one byte in the ANSI code page
  bool Test = false;
  int32_t ClieopType = 0;  // 0 direct debits, any other value payments

 private:
  // Refuses what the transaction's fields cannot hold, then counts it.
  void Count(const QString& Customer, Currency amount, int64_t account);
  void AddRecord(const QString& record);
  // The payment reference (0150) and the description (0160).
  void AddReferenceRecords(const QString& CustomerID, const QString& Description);

  const IClock& FClock;
};
