#include "finance/korvelsepa.h"

#include "finance/bankamounts.h"
#include "finance/bankdates.h"
#include "finance/bankfilerefused.h"
#include "finance/banktext.h"
#include "finance/sepachecks.h"
#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "foundation/stringtable.h"
#include "foundation/textcompare.h"
#include "foundation/xmlnode.h"

namespace str::sepa {
inline constexpr TStringEntry HeaderFirst{0, "A transaction can only be added after the header."};
inline constexpr TStringEntry InitFirst{0, "The header can only be written after the document was started."};
}  // namespace str::sepa

namespace {
const QString SchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString DirectDebitMessage = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.008.001.02");
const QString CreditTransferMessage = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");

// Identifiers and the short texts of the scheme hold 35 characters. Names hold 70, as the
// scheme's rulebook asks, although the message schema would take 140.
constexpr int ShortText = 35;
constexpr int NameText = 70;

// The first characters of a text, never ending inside a surrogate pair.
QString Cut(const QString& text, int length) {
  if (text.size() <= length)
    return text;
  if (text[length - 1].isHighSurrogate())
    --length;
  return text.left(length);
}

// Two decimals and "." whatever the user's locale: 12.5 is 12.50, 0 is 0.00.
QString AmountText(Currency amount) {
  return amount.ToString(2);
}

QString SequenceTypeCode(TSEPASequenceType type) {
  switch (type) {
    case seqtypeOneOff:
      return QStringLiteral("OOFF");
    case seqTypeFirst:
      return QStringLiteral("FRST");
    default:
      return QStringLiteral("RCUR");
  }
}

// Appends the chain of elements a path of names separated by "/" spells, and gives the
// last one the text (when there is one). Returns the last element.
TXMLNode* Add(TXMLNode* parent, QStringView path, const QString* text = nullptr) {
  TXMLNode* node = parent;
  for (QStringView name : path.split(u'/'))
    node = node->Nodes().Add(name.toString());
  if (text)
    node->SetText(*text);
  return node;
}

TXMLNode* Add(TXMLNode* parent, QStringView path, const QString& text) {
  return Add(parent, path, &text);
}

void SetChildText(TXMLNode* parent, QStringView name, const QString& text) {
  if (!parent)
    return;
  if (TXMLNode* child = parent->FindNode(name))
    child->SetText(text);
}

// The scheme's largest amount of one transaction.
Currency MaxSepaAmount() {
  return Currency::Parse(QStringLiteral("999999999.99"));
}

// A text as the file will hold it; an element the filter left without a character would
// be empty or blank, which the schema or the banks refuse.
QString Required(const QString& written, const TStringEntry& field, const QString& party) {
  if (TrimControl(written).isEmpty())
    throw EBankFileRefused(party.isNull() ? LoadStr(str::bankfile::EmptyOwnText).arg(LoadStr(field))
                                          : LoadStr(str::bankfile::EmptyText).arg(LoadStr(field), party));
  return written;
}

void CheckOwnAccount(const QString& iban, const QString& bic) {
  if (!IsValidIBAN(iban))
    throw EBankFileRefused(LoadStr(str::bankfile::InvalidOwnIBAN).arg(iban));
  // Written as given, so blanks around it would fail the schema's pattern.
  if (!IsValidBIC(bic) || bic != TrimControl(bic))
    throw EBankFileRefused(LoadStr(str::bankfile::InvalidOwnBIC).arg(bic));
}

// The amount in cents, refused when it is negative, less than a cent or above the scheme's
// limit.
Currency TransactionAmount(Currency amount, const QString& party) {
  if (amount < Currency())
    throw EBankFileRefused(LoadStr(str::bankfile::NegativeAmount).arg(ShownAmount(amount), party));
  // Judged before rounding: 0.009 would otherwise round up to a cent nobody owes.
  if (amount < Currency::FromRaw(Currency::Scale / 100))
    throw EBankFileRefused(LoadStr(str::bankfile::ZeroAmount).arg(party));
  const Currency cents = RoundToCents(amount);
  if (cents > MaxSepaAmount())
    throw EBankFileRefused(
        LoadStr(str::bankfile::AmountTooLarge).arg(ShownAmount(amount), party, ShownAmount(MaxSepaAmount())));
  return cents;
}

void CheckIBAN(const QString& iban, const QString& party) {
  if (!IsValidIBAN(iban))
    throw EBankFileRefused(LoadStr(str::bankfile::InvalidIBAN).arg(iban, party));
}
}  // namespace

TKorvelSepa::TKorvelSepa(const IClock& clock) : FClock(clock) {}

void TKorvelSepa::InitDocument(const QString& messageName, bool withSchemaLocation,
                               const QString& initiationName) {
  FXmlRoot = FXmlDoc.Document()->Nodes().Add(QStringLiteral("Document"));
  FXmlRoot->Attributes().AddAttribute(QStringLiteral("xmlns:xsi"), SchemaInstance);
  FXmlRoot->Attributes().AddAttribute(QStringLiteral("xmlns"), messageName);
  if (withSchemaLocation)
    FXmlRoot->Attributes().AddAttribute(QStringLiteral("xsi:schemaLocation"),
                                        messageName + QStringLiteral(" pain.001.001.03.xsd"));
  FInitiationNode = FXmlRoot->Nodes().Add(initiationName);
}

TXMLNode* TKorvelSepa::PaymentInformation() const {
  return FInitiationNode ? FInitiationNode->FindNode(u"PmtInf") : nullptr;
}

TXMLNode* TKorvelSepa::TransactionParent() const {
  TXMLNode* info = PaymentInformation();
  if (!info)
    throw Exception(LoadStr(str::sepa::HeaderFirst));
  return info;
}

void TKorvelSepa::AddGroupHeader() {
  if (!FInitiationNode)
    throw Exception(LoadStr(str::sepa::InitFirst));
  const TDateTime now = FClock.Now();
  FHeaderNode = Add(FInitiationNode, u"GrpHdr");
  Add(FHeaderNode, u"MsgId", Cut(QStringLiteral("message-id-") + BankStampText(now), ShortText));
  Add(FHeaderNode, u"CreDtTm", BankDateTimeText(now));
  Add(FHeaderNode, u"NbOfTxs", QStringLiteral("0"));
}

void TKorvelSepa::InitIncassoXML() {
  InitDocument(DirectDebitMessage, false, QStringLiteral("CstmrDrctDbtInitn"));
}

void TKorvelSepa::AddIncassoHeader() {
  const QString initiator =
      Required(Cut(SepaText(MyAccountName), ShortText), str::bankfile::FieldOwnName, QString());
  const QString batch = Required(Cut(SepaText(BatchName), ShortText), str::bankfile::FieldBatch, QString());
  CheckOwnAccount(MyIBAN, MyBIC);
  if (!IsValidCreditorID(IncassantID))
    throw EBankFileRefused(LoadStr(str::bankfile::InvalidCreditorID).arg(IncassantID));

  AddGroupHeader();
  Add(FHeaderNode, u"CtrlSum", QStringLiteral("0.00"));
  Add(FHeaderNode, u"InitgPty/Nm", initiator);

  TXMLNode* info = Add(FInitiationNode, u"PmtInf");
  Add(info, u"PmtInfId", batch);
  Add(info, u"PmtMtd", QStringLiteral("DD"));
  Add(info, u"NbOfTxs", QStringLiteral("1"));
  Add(info, u"CtrlSum", QStringLiteral("0.00"));
  TXMLNode* type = Add(info, u"PmtTpInf");
  Add(type, u"SvcLvl/Cd", QStringLiteral("SEPA"));
  Add(type, u"LclInstrm/Cd", QStringLiteral("CORE"));
  Add(type, u"SeqTp", SequenceTypeCode(SequenceType));
  Add(info, u"ReqdColltnDt", BankDateText(ProcessingDate));
  Add(info, u"Cdtr/Nm", Cut(MyAccountName, NameText));
  Add(info, u"CdtrAcct/Id/IBAN", MyIBAN);
  Add(info, u"CdtrAgt/FinInstnId/BIC", MyBIC);
  Add(info, u"ChrgBr", QStringLiteral("SLEV"));
  TXMLNode* scheme = Add(info, u"CdtrSchmeId");
  Add(scheme, u"Nm", Cut(MyAccountName, NameText));
  TXMLNode* other = Add(scheme, u"Id/PrvtId/Othr");
  Add(other, u"Id", IncassantID);
  Add(other, u"SchmeNm/Prtry", QStringLiteral("SEPA"));

  FNumTransactions = 0;
  FTotalAmount = Currency();
}

void TKorvelSepa::AddIncasso(const QString& AccountName, const QString& AccountIBAN, Currency Amount,
                             const QString& MandateId, const QString& Description, const QString& IncassoID,
                             TDateTime SignatureDate) {
  // Everything is checked before the first element is added: a refused transaction leaves
  // the document and the counters as they were.
  TXMLNode* parent = TransactionParent();
  const QString party = BankPartyName(AccountName);
  const Currency amount = TransactionAmount(Amount, party);
  const Currency total = Total(Amount, amount, party);
  CheckIBAN(AccountIBAN, party);
  const QString name = Required(Cut(SepaText(AccountName), NameText), str::bankfile::FieldName, party);
  const QString reference =
      Required(Cut(SepaText(IncassoID), ShortText), str::bankfile::FieldReference, party);
  const QString mandate = Required(Cut(SepaText(MandateId), ShortText), str::bankfile::FieldMandate, party);
  const QString description =
      Required(Cut(SepaText(Description), ShortText), str::bankfile::FieldDescription, party);

  TXMLNode* transaction = Add(parent, u"DrctDbtTxInf");
  ++FNumTransactions;
  FTotalAmount = total;
  Add(transaction, u"PmtId/EndToEndId", reference);
  Add(transaction, u"InstdAmt", AmountText(amount))->Attributes().AddAttribute(QStringLiteral("Ccy"), "EUR");
  TXMLNode* mandateNode = Add(transaction, u"DrctDbtTx/MndtRltdInf");
  Add(mandateNode, u"MndtId", mandate);
  Add(mandateNode, u"DtOfSgntr", BankDateText(SignatureDate));
  TXMLNode* institution = Add(transaction, u"DbtrAgt/FinInstnId");
  switch (Bank) {
    case btABNAMRO:
    case btLanschot:
    case btRegiobank:
      Add(institution, u"Othr/Id", QStringLiteral("NOTPROVIDED"));
      break;
    default:
      // No identification of the debtor's bank: a blank, as the files that banks have
      // accepted so far carry it.
      institution->SetText(u" ");
      break;
  }
  Add(transaction, u"Dbtr/Nm", name);
  Add(transaction, u"DbtrAcct/Id/IBAN", AccountIBAN);
  Add(transaction, u"RmtInf/Ustrd", description);
}

Currency TKorvelSepa::Total(Currency given, Currency amount, const QString& party) const {
  try {
    return FTotalAmount + amount;
  } catch (const EIntOverflow&) {
    throw EBankFileRefused(LoadStr(str::bankfile::TotalTooLarge).arg(ShownAmount(given), party));
  }
}

void TKorvelSepa::WriteTotals() {
  const QString count = QString::number(FNumTransactions);
  const QString sum = AmountText(FTotalAmount);
  for (TXMLNode* node : {FHeaderNode, PaymentInformation()}) {
    SetChildText(node, u"NbOfTxs", count);
    SetChildText(node, u"CtrlSum", sum);
  }
}

void TKorvelSepa::FinalizeIncasso() {
  WriteTotals();
}

void TKorvelSepa::InitPaymentXML() {
  InitDocument(CreditTransferMessage, true, QStringLiteral("CstmrCdtTrfInitn"));
}

void TKorvelSepa::AddPaymentHeader() {
  // This message keeps the own name and the batch as typed; only their emptiness is refused.
  const QString initiator = Required(Cut(MyAccountName, ShortText), str::bankfile::FieldOwnName, QString());
  const QString batch = Required(Cut(BatchName, ShortText), str::bankfile::FieldBatch, QString());
  CheckOwnAccount(MyIBAN, MyBIC);

  AddGroupHeader();
  Add(FHeaderNode, u"InitgPty/Nm", initiator);

  TXMLNode* info = Add(FInitiationNode, u"PmtInf");
  Add(info, u"PmtInfId", batch);
  Add(info, u"PmtMtd", QStringLiteral("TRF"));
  Add(info, u"ReqdExctnDt", BankDateText(ProcessingDate));
  Add(info, u"Dbtr/Nm", Cut(MyAccountName, NameText));
  Add(info, u"DbtrAcct/Id/IBAN", MyIBAN);
  Add(info, u"DbtrAgt/FinInstnId/BIC", MyBIC);

  FNumTransactions = 0;
  FTotalAmount = Currency();
}

void TKorvelSepa::AddPayment(const QString& AccountName, const QString& AccountIBAN, Currency Amount,
                             const QString& Description) {
  TXMLNode* parent = TransactionParent();
  const QString party = BankPartyName(AccountName);
  const Currency amount = TransactionAmount(Amount, party);
  const Currency total = Total(Amount, amount, party);
  CheckIBAN(AccountIBAN, party);
  const QString reference =
      Required(Cut(SepaText(Description), ShortText), str::bankfile::FieldDescription, party);
  const QString name = Required(Cut(SepaText(AccountName), NameText), str::bankfile::FieldName, party);

  TXMLNode* transaction = Add(parent, u"CdtTrfTxInf");
  ++FNumTransactions;
  FTotalAmount = total;
  Add(transaction, u"PmtId/EndToEndId", reference);
  Add(transaction, u"Amt/InstdAmt", AmountText(amount))
      ->Attributes()
      .AddAttribute(QStringLiteral("Ccy"), "EUR");
  Add(transaction, u"Cdtr/Nm", name);
  Add(transaction, u"CdtrAcct/Id/IBAN", AccountIBAN);
}

void TKorvelSepa::FinalizePayment() {
  WriteTotals();
}

void TKorvelSepa::SaveToFile(const QString& fileName) const {
  // Both messages need at least one transaction; a file without any is no file the bank
  // takes.
  if (FNumTransactions == 0)
    throw EBankFileRefused(LoadStr(str::bankfile::NoTransactions));
  FXmlDoc.SaveToFile(fileName, false);
}
