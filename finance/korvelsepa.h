#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/simplexml.h"

#include <QString>
#include <cstdint>

class IClock;
class TXMLNode;

// Sequence type of a direct-debit batch.
enum TSEPASequenceType : int32_t {
  seqtypeOneOff = 0,     // "OOFF"
  seqTypeFirst = 1,      // "FRST"
  seqtypeRecurring = 2,  // "RCUR", also written for any other value
};

// The creditor's bank, which decides how the debtor's bank is written.
enum TBankType : int32_t {
  btOther = 0,
  btABNAMRO = 1,
  btLanschot = 2,
  btRegiobank = 3,
};

// Builds one SEPA bank file in memory: a direct-debit collection (pain.008.001.02) or a
// credit transfer (pain.001.001.03). The caller sets the own account data before the
// header, adds the transactions in order and saves the file. One writer builds one file.
// Amounts go into the file and its control sum in whole cents, halves to even.
//
// What the file would carry wrongly is refused with EBankFileRefused naming the party,
// before anything of the header or the transaction is added: an account that fails its
// check, an amount that is negative, under a cent or above the scheme's limit, and a name,
// description, reference, mandate or batch that the character filter leaves blank. So
// every file it saves validates against the message's schema.
//
//   TKorvelSepa sepa(clock);
//   sepa.MyIBAN = ...;
//   sepa.InitIncassoXML();
//   sepa.AddIncassoHeader();
//   sepa.AddIncasso(...);  // per debtor
//   sepa.FinalizeIncasso();
//   sepa.SaveToFile(fileName);
class TKorvelSepa {
 public:
  // The clock gives the message id and the creation time.
  explicit TKorvelSepa(const IClock& clock);
  TKorvelSepa(const TKorvelSepa&) = delete;
  TKorvelSepa& operator=(const TKorvelSepa&) = delete;

  // ---- direct debit ----
  void InitIncassoXML();
  // The group header and the one payment-information block; the counters start at 0.
  void AddIncassoHeader();
  void AddIncasso(const QString& AccountName, const QString& AccountIBAN, Currency Amount,
                  const QString& MandateId, const QString& Description, const QString& IncassoID,
                  TDateTime SignatureDate);
  void FinalizeIncasso();

  // ---- credit transfer ----
  void InitPaymentXML();
  void AddPaymentHeader();
  void AddPayment(const QString& AccountName, const QString& AccountIBAN, Currency Amount,
                  const QString& Description);
  void FinalizePayment();

  // The document compact, in UTF-8, written beside the target and renamed over it. Refuses
  // a document without transactions, which neither message allows.
  void SaveToFile(const QString& fileName) const;

  TSimpleXML& XmlDoc() { return FXmlDoc; }
  const TSimpleXML& XmlDoc() const { return FXmlDoc; }
  int32_t NumTransactions() const { return FNumTransactions; }
  Currency TotalAmount() const { return FTotalAmount; }

  QString BatchName;
  QString MyIBAN;
  QString MyBIC;
  QString MyAccountName;
  QString IncassantID;
  TDateTime ProcessingDate = 0;
  TSEPASequenceType SequenceType = seqtypeOneOff;
  TBankType Bank = btOther;

 private:
  void InitDocument(const QString& messageName, bool withSchemaLocation, const QString& initiationName);
  // The group header's message id, creation time and a count the trailer replaces.
  void AddGroupHeader();
  TXMLNode* PaymentInformation() const;
  // The payment-information block; raises when the header was not written first.
  TXMLNode* TransactionParent() const;
  // The count and the control sum into every place of the document that holds them.
  void WriteTotals();
  // The control sum with one more amount; refused where it would leave the currency's range.
  Currency Total(Currency given, Currency amount, const QString& party) const;

  const IClock& FClock;
  TSimpleXML FXmlDoc;
  TXMLNode* FXmlRoot = nullptr;
  TXMLNode* FInitiationNode = nullptr;
  TXMLNode* FHeaderNode = nullptr;
  int32_t FNumTransactions = 0;
  Currency FTotalAmount;
};
