#include "finance/korvelsepa.h"
#include "foundation/exceptions.h"
#include "foundation/xmlnode.h"
#include "schemacheck.h"
#include "tests/finance/collectionfixture.h"
#include "tests/finance/refusal.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {
const TDateTime Now = EncodeDate(2025, 6, 1) + EncodeTime(14, 3, 9, 0);

// Compares with korvelsepa_data/<name>.xml: the compact text the file holds, with a line
// break between every two tags that have nothing between them. JX_UPDATE_GOLDEN=1 rewrites
// it, a mismatch writes <name>.actual.xml beside it.
void ExpectGolden(const QString& name, const TSimpleXML& document) {
  const QString base = QStringLiteral(JX_TEST_DATA_DIR "/korvelsepa_data/") + name;
  const QByteArray actual =
      document.AsString().replace(QStringLiteral("><"), QStringLiteral(">\n<")).toUtf8();
  if (qEnvironmentVariableIntValue("JX_UPDATE_GOLDEN") == 1) {
    QFile out(base + QStringLiteral(".xml"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual);
    return;
  }
  QFile in(base + QStringLiteral(".xml"));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString() << ": no golden file";
  const QByteArray expected = in.readAll();
  if (expected != actual) {
    QFile out(base + QStringLiteral(".actual.xml"));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      out.write(actual);
  }
  EXPECT_EQ(expected.toStdString(), actual.toStdString()) << name.toStdString();
}

struct TSepaFixture {
  TScopedLocale Locale{GermanGermany()};  // amounts must not follow the locale
  TFakeClock Clock{Now};
  TKorvelSepa Sepa{Clock};

  TSepaFixture() {
    Sepa.MyAccountName = QStringLiteral("Tennisclub De Korf & Zn");
    Sepa.MyIBAN = QStringLiteral("NL91ABNA0417164300");
    Sepa.MyBIC = QStringLiteral("ABNANL2A");
    Sepa.IncassantID = QStringLiteral("NL69ZZZ123456780000");
    Sepa.ProcessingDate = EncodeDate(2025, 6, 6);
    Sepa.BatchName = QStringLiteral("Zomertoernooi 2025");
  }
  void DirectDebit(std::initializer_list<const char*> amounts) {
    Sepa.InitIncassoXML();
    Sepa.AddIncassoHeader();
    int id = 7;
    for (const char* amount : amounts) {
      const QString n = QString::number(id++);
      Sepa.AddIncasso(QStringLiteral("Jansen"), QStringLiteral("NL20INGB0001234567"), Money(amount),
                      QStringLiteral("M") + n + QStringLiteral("-20250101120000"),
                      n + QStringLiteral("J. Jansen Zomertoernooi"),
                      QStringLiteral("P") + n + QStringLiteral("-20250601140309"), EncodeDate(2025, 5, 20));
    }
    Sepa.FinalizeIncasso();
  }
  TXMLNode* Node(const char* path) const {
    return Sepa.XmlDoc().Document()->FindNode(QString::fromLatin1(path));
  }
  QString NodeText(const char* path) const {
    TXMLNode* node = Node(path);
    return node ? node->Text() : QStringLiteral("<missing>");
  }
};

TEST(KorvelSepa, DirectDebitDocument) {
  TSepaFixture f;
  f.DirectDebit({"25"});
  ExpectGolden(QStringLiteral("directdebit_one"), f.Sepa.XmlDoc());
}

TEST(KorvelSepa, CreditTransferDocument) {
  TSepaFixture f;
  f.Sepa.InitPaymentXML();
  f.Sepa.AddPaymentHeader();
  f.Sepa.AddPayment(QStringLiteral("Jan de Vriés"), QStringLiteral("NL20INGB0001234567"), Money("12.5"),
                    QStringLiteral("Prijzengeld Finale"));
  f.Sepa.AddPayment(QStringLiteral("Piet Smit"), QStringLiteral("DE89370400440532013000"), Money("7.5"),
                    QStringLiteral("Prijzengeld Halve finale"));
  f.Sepa.FinalizePayment();
  ExpectGolden(QStringLiteral("credittransfer_two"), f.Sepa.XmlDoc());
  EXPECT_EQ(f.NodeText("Document\\CstmrCdtTrfInitn\\GrpHdr\\NbOfTxs"), QStringLiteral("2"));
  EXPECT_EQ(f.Node("Document\\CstmrCdtTrfInitn\\GrpHdr\\CtrlSum"), nullptr);
  EXPECT_EQ(f.Node("Document\\CstmrCdtTrfInitn\\PmtInf\\NbOfTxs"), nullptr);
}

TEST(KorvelSepa, CountsAndSumsInHeaderAndPaymentInformation) {
  const struct {
    const char* Name;
    std::initializer_list<const char*> Amounts;
    const char* Count;
    const char* Sum;
  } cases[] = {
      {"no transaction", {}, "0", "0.00"},
      {"12.50 and 7.5", {"12.50", "7.5"}, "2", "20.00"},
      {"three", {"0.01", "1000", "99.99"}, "3", "1100.00"},
      {"half cents, each written 0.02", {"0.015", "0.015"}, "2", "0.04"},
  };
  for (const auto& c : cases) {
    TSepaFixture f;
    f.DirectDebit(c.Amounts);
    for (const char* block :
         {"Document\\CstmrDrctDbtInitn\\GrpHdr\\", "Document\\CstmrDrctDbtInitn\\PmtInf\\"}) {
      EXPECT_EQ(f.NodeText((QByteArray(block) + "NbOfTxs").constData()), QLatin1String(c.Count)) << c.Name;
      EXPECT_EQ(f.NodeText((QByteArray(block) + "CtrlSum").constData()), QLatin1String(c.Sum)) << c.Name;
    }
    EXPECT_EQ(f.Sepa.NumTransactions(), static_cast<int32_t>(c.Amounts.size())) << c.Name;
  }
}

TEST(KorvelSepa, SequenceTypeCodes) {
  const struct {
    int32_t Value;
    const char* Code;
  } cases[] = {{0, "OOFF"}, {1, "FRST"}, {2, "RCUR"}, {5, "RCUR"}, {-1, "RCUR"}};
  for (const auto& c : cases) {
    TSepaFixture f;
    f.Sepa.SequenceType = static_cast<TSEPASequenceType>(c.Value);
    f.DirectDebit({"1"});
    EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\PmtInf\\PmtTpInf\\SeqTp"), QLatin1String(c.Code))
        << c.Value;
  }
}

TEST(KorvelSepa, DebtorBankByCreditorBank) {
  const struct {
    TBankType Bank;
    bool NotProvided;
  } cases[] = {{btOther, false}, {btABNAMRO, true}, {btLanschot, true}, {btRegiobank, true}};
  for (const auto& c : cases) {
    TSepaFixture f;
    f.Sepa.Bank = c.Bank;
    f.DirectDebit({"1"});
    TXMLNode* institution = f.Node("Document\\CstmrDrctDbtInitn\\PmtInf\\DrctDbtTxInf\\DbtrAgt\\FinInstnId");
    ASSERT_NE(institution, nullptr);
    if (c.NotProvided) {
      EXPECT_EQ(institution->Nodes().Count(), 1) << c.Bank;
      EXPECT_EQ(institution->NodeAsString(u"Othr\\Id"), QStringLiteral("NOTPROVIDED")) << c.Bank;
    } else {
      EXPECT_EQ(institution->Nodes().Count(), 0) << c.Bank;
      EXPECT_EQ(institution->Text(), QStringLiteral(" ")) << c.Bank;
    }
  }
}

TEST(KorvelSepa, TextsCutAndReduced) {
  TSepaFixture f;
  const QString longName = QStringLiteral("Émile ") + QString(80, QLatin1Char('x'));
  f.Sepa.MyAccountName = longName;
  f.Sepa.BatchName = QStringLiteral("Batch & co ") + QString(40, QLatin1Char('b'));
  f.Sepa.InitIncassoXML();
  f.Sepa.AddIncassoHeader();
  f.Sepa.AddIncasso(longName, QStringLiteral("NL20INGB0001234567"), Money("1"), QString(40, QLatin1Char('m')),
                    QStringLiteral("7 D'Artagnan ") + QString(40, QLatin1Char('d')),
                    QStringLiteral("P7-20250601140309 extra text to cut off"), 0);
  f.Sepa.FinalizeIncasso();
  const QString reduced = QStringLiteral("Emile ") + QString(80, QLatin1Char('x'));
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\GrpHdr\\InitgPty\\Nm"), reduced.left(35));
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\PmtInf\\PmtInfId"),
            (QStringLiteral("Batch  co ") + QString(40, QLatin1Char('b'))).left(35));
  // The creditor's own name keeps its characters; only its length is bounded.
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\PmtInf\\Cdtr\\Nm"), longName.left(70));
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\PmtInf\\CdtrSchmeId\\Nm"), longName.left(70));
  const char* tx = "Document\\CstmrDrctDbtInitn\\PmtInf\\DrctDbtTxInf\\";
  auto at = [&](const char* path) { return f.NodeText((QByteArray(tx) + path).constData()); };
  EXPECT_EQ(at("Dbtr\\Nm"), reduced.left(70));
  EXPECT_EQ(at("DrctDbtTx\\MndtRltdInf\\MndtId"), QString(35, QLatin1Char('m')));
  EXPECT_EQ(at("RmtInf\\Ustrd"), (QStringLiteral("7 DArtagnan ") + QString(40, QLatin1Char('d'))).left(35));
  EXPECT_EQ(at("PmtId\\EndToEndId"), QStringLiteral("P7-20250601140309 extra text to cut"));
  EXPECT_EQ(at("DrctDbtTx\\MndtRltdInf\\DtOfSgntr"), QStringLiteral("1899-12-30"));
}

TEST(KorvelSepa, MessageIdAndCreationTimeFromTheClock) {
  TSepaFixture f;
  f.DirectDebit({});
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\GrpHdr\\MsgId"),
            QStringLiteral("message-id-20250601140309"));
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\GrpHdr\\CreDtTm"),
            QStringLiteral("2025-06-01T14:03:09"));
  EXPECT_EQ(f.NodeText("Document\\CstmrDrctDbtInitn\\PmtInf\\ReqdColltnDt"), QStringLiteral("2025-06-06"));
}

TEST(KorvelSepa, CallsOutOfOrderAreRefused) {
  TSepaFixture f;
  EXPECT_THROW(f.Sepa.AddIncassoHeader(), Exception);
  EXPECT_THROW(f.Sepa.AddPaymentHeader(), Exception);
  f.Sepa.InitIncassoXML();
  EXPECT_THROW(f.Sepa.AddIncasso(QStringLiteral("A"), QStringLiteral("NL20INGB0001234567"), Money("1"),
                                 QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("P"), 0),
               Exception);
  EXPECT_THROW(f.Sepa.AddPayment(QStringLiteral("A"), QStringLiteral("NL20INGB0001234567"), Money("1"),
                                 QStringLiteral("D")),
               Exception);
}

// Every bank with every sequence type, and a credit transfer, as the banks' schemas take them.
TEST(KorvelSepa, FilesValidateAgainstTheSchemas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (TBankType bank : {btOther, btABNAMRO, btLanschot, btRegiobank})
    for (int32_t sequence : {0, 1, 2, 5}) {
      TSepaFixture f;
      f.Sepa.Bank = bank;
      f.Sepa.SequenceType = static_cast<TSEPASequenceType>(sequence);
      f.DirectDebit({"12.50", "7.5"});
      const QString name = dir.filePath(QStringLiteral("dd_%1_%2.xml").arg(bank).arg(sequence));
      f.Sepa.XmlDoc().SaveToFile(name, false);
      EXPECT_EQ(schemacheck::Validate(name, QStringLiteral("pain.008.001.02.xsd")), QString())
          << "bank " << bank << " sequence " << sequence;
    }
  TSepaFixture f;
  f.Sepa.InitPaymentXML();
  f.Sepa.AddPaymentHeader();
  f.Sepa.AddPayment(QStringLiteral("Jan de Vriés & Zn"), QStringLiteral("NL20INGB0001234567"), Money("12.5"),
                    QStringLiteral("Prijzengeld"));
  f.Sepa.FinalizePayment();
  const QString name = dir.filePath(QStringLiteral("ct.xml"));
  f.Sepa.XmlDoc().SaveToFile(name, false);
  EXPECT_EQ(schemacheck::Validate(name, QStringLiteral("pain.001.001.03.xsd")), QString());
}
// What players, clubs and settings may hand the writer. Each transaction is either refused
// with a message naming its party, leaving the document as it was, or written into a file
// that the message's schema accepts.
TEST(KorvelSepa, HostileTransactionsAreRefusedOrValidate) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  static const QByteArray longName = "Vereniging " + QByteArray(200, 'v');
  // Each text field: null takes the valid default, as UTF-8 otherwise.
  const struct {
    const char* Name;
    const char* AccountName;
    const char* IBAN;
    const char* Amount;
    const char* Mandate;
    const char* Description;
    const char* Reference;
    const char* Refusal;  // empty: written
    bool DebitOnly;       // the field exists only in a direct debit
  } cases[] = {
      {"line breaks and controls in the name", "Jan\r\nJansen\x01\t", {}, {}, {}, {}, {}, "", false},
      {"markup in the name", "<Jansen> & \"Zn\"", {}, {}, {}, {}, {}, "", false},
      {"noncharacter in the name", "Jan\xEF\xBF\xBFsen", {}, {}, {}, {}, {}, "", false},
      {"210 characters", longName.constData(), {}, {}, {}, {}, {}, "", false},
      {"name of characters outside Latin",
       "山田\U0001F3BE",
       {},
       {},
       {},
       {},
       {},
       "De naam van de rekeninghouder van 山田\U0001F3BE bevat geen tekens die de bank toelaat.",
       false},
      {"name left blank by the filter",
       "& '",
       {},
       {},
       {},
       {},
       {},
       "De naam van de rekeninghouder van & ' bevat geen tekens die de bank toelaat.",
       false},
      {"empty name",
       "",
       {},
       {},
       {},
       {},
       {},
       "De naam van de rekeninghouder van (zonder naam) bevat geen tekens die de bank toelaat.",
       false},
      {"description of emoji only",
       {},
       {},
       {},
       {},
       "\U0001F3BE\U0001F3BE",
       {},
       "De omschrijving van Jansen bevat geen tekens die de bank toelaat.",
       false},
      {"reference left empty",
       {},
       {},
       {},
       {},
       {},
       "東京",
       "Het transactiekenmerk van Jansen bevat geen tekens die de bank toelaat.",
       true},
      {"mandate with characters outside the set", {}, {}, {}, "M7-東京&1", {}, {}, "", true},
      {"mandate left empty",
       {},
       {},
       {},
       "\r\n",
       {},
       {},
       "Het machtigingskenmerk van Jansen bevat geen tekens die de bank toelaat.",
       true},
      {"IBAN in groups",
       {},
       "NL20 INGB 0001 2345 67",
       {},
       {},
       {},
       {},
       "Het IBAN-rekeningnummer \"NL20 INGB 0001 2345 67\" van Jansen is ongeldig.",
       false},
      {"IBAN with a line break",
       {},
       "NL20INGB0001234567\n",
       {},
       {},
       {},
       {},
       "Het IBAN-rekeningnummer \"NL20INGB0001234567\n\" van Jansen is ongeldig.",
       false},
      {"negative amount", {}, {}, "-1", {}, {}, {}, "Het bedrag -1.00 voor Jansen is negatief.", false},
      {"zero", {}, {}, "0", {}, {}, {}, "Het bedrag voor Jansen is minder dan een cent.", false},
      {"half a cent rounds to even, 0.00",
       {},
       {},
       "0.005",
       {},
       {},
       {},
       "Het bedrag voor Jansen is minder dan een cent.",
       false},
      {"nine tenths of a cent would round up to a cent",
       {},
       {},
       "0.009",
       {},
       {},
       {},
       "Het bedrag voor Jansen is minder dan een cent.",
       false},
      {"just under a cent", {}, {}, "0.0099", {}, {}, {}, "Het bedrag voor Jansen is minder dan een cent.", false},
      {"one cent", {}, {}, "0.01", {}, {}, {}, "", false},
      {"one and a half cents round to 0.02", {}, {}, "0.015", {}, {}, {}, "", false},
      {"the scheme's largest amount", {}, {}, "999999999.99", {}, {}, {}, "", false},
      {"a cent more",
       {},
       {},
       "1000000000",
       {},
       {},
       {},
       "Het bedrag 1000000000.00 voor Jansen is groter dan het bestand toelaat (999999999.99).",
       false},
  };
  const auto text = [](const char* given, const char* fallback) {
    return QString::fromUtf8(given ? given : fallback);
  };
  for (const bool debit : {true, false})
    for (const auto& c : cases) {
      if (!debit && c.DebitOnly)
        continue;
      SCOPED_TRACE(std::string(c.Name) + (debit ? ", direct debit" : ", credit transfer"));
      TSepaFixture f;
      debit ? f.Sepa.InitIncassoXML() : f.Sepa.InitPaymentXML();
      debit ? f.Sepa.AddIncassoHeader() : f.Sepa.AddPaymentHeader();
      const QString refusal = RefusalOf([&] {
        const QString holder = text(c.AccountName, "Jansen");
        const QString iban = text(c.IBAN, "NL20INGB0001234567");
        const Currency amount = Money(c.Amount ? c.Amount : "25");
        const QString description = text(c.Description, "7Jansen, J Zomer");
        if (debit)
          f.Sepa.AddIncasso(holder, iban, amount, text(c.Mandate, "M7-20250101120000"), description,
                            text(c.Reference, "P7-20250601140309"), EncodeDate(2025, 5, 20));
        else
          f.Sepa.AddPayment(holder, iban, amount, description);
      });
      EXPECT_EQ(refusal, QString::fromUtf8(c.Refusal));
      debit ? f.Sepa.FinalizeIncasso() : f.Sepa.FinalizePayment();
      const QString name = dir.filePath(QStringLiteral("hostile.xml"));
      QFile::remove(name);
      if (!refusal.isEmpty()) {
        EXPECT_EQ(f.Sepa.NumTransactions(), 0);
        EXPECT_EQ(f.Sepa.TotalAmount(), Currency());
        EXPECT_EQ(f.Node(debit ? "Document\\CstmrDrctDbtInitn\\PmtInf\\DrctDbtTxInf"
                               : "Document\\CstmrCdtTrfInitn\\PmtInf\\CdtTrfTxInf"),
                  nullptr);
        // A file of no transaction is no file the bank takes.
        EXPECT_EQ(RefusalOf([&] { f.Sepa.SaveToFile(name); }),
                  QStringLiteral("Het bestand bevat geen transacties en is niet opgeslagen."));
        EXPECT_FALSE(QFile::exists(name));
        continue;
      }
      f.Sepa.SaveToFile(name);
      EXPECT_EQ(schemacheck::Validate(name, debit ? QStringLiteral("pain.008.001.02.xsd")
                                                  : QStringLiteral("pain.001.001.03.xsd")),
                QString());
    }
}

TEST(KorvelSepa, OwnDataThatTheFileCannotCarryIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  using TSet = std::function<void(TKorvelSepa&)>;
  const struct {
    const char* Name;
    TSet Set;
    const char* Debit;     // the direct debit's refusal; empty: written
    const char* Transfer;  // the credit transfer's
  } cases[] = {
      {"own name outside Latin", [](TKorvelSepa& s) { s.MyAccountName = QStringLiteral("東京"); },
       "De naam van de eigen rekeninghouder bevat geen tekens die de bank toelaat.", ""},
      {"own name empty", [](TKorvelSepa& s) { s.MyAccountName = QStringLiteral(" \r\n"); },
       "De naam van de eigen rekeninghouder bevat geen tekens die de bank toelaat.",
       "De naam van de eigen rekeninghouder bevat geen tekens die de bank toelaat."},
      {"batch of ampersands", [](TKorvelSepa& s) { s.BatchName = QStringLiteral("&&"); },
       "De batchnaam bevat geen tekens die de bank toelaat.", ""},
      {"batch empty", [](TKorvelSepa& s) { s.BatchName.clear(); },
       "De batchnaam bevat geen tekens die de bank toelaat.",
       "De batchnaam bevat geen tekens die de bank toelaat."},
      {"own IBAN in groups", [](TKorvelSepa& s) { s.MyIBAN = QStringLiteral("NL91 ABNA 0417 1643 00"); },
       "Het eigen IBAN-rekeningnummer \"NL91 ABNA 0417 1643 00\" is ongeldig.",
       "Het eigen IBAN-rekeningnummer \"NL91 ABNA 0417 1643 00\" is ongeldig."},
      {"BIC with a blank before it", [](TKorvelSepa& s) { s.MyBIC = QStringLiteral(" ABNANL2A"); },
       "De eigen BIC-code \" ABNANL2A\" is ongeldig.", "De eigen BIC-code \" ABNANL2A\" is ongeldig."},
      {"BIC of 10", [](TKorvelSepa& s) { s.MyBIC = QStringLiteral("ABNANL2AXX"); },
       "De eigen BIC-code \"ABNANL2AXX\" is ongeldig.", "De eigen BIC-code \"ABNANL2AXX\" is ongeldig."},
      {"creditor id with a wrong check",
       [](TKorvelSepa& s) { s.IncassantID = QStringLiteral("NL00ZZZ123456780000"); },
       "Het incassant-ID \"NL00ZZZ123456780000\" is ongeldig.", ""},
  };
  for (const bool debit : {true, false})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (debit ? ", direct debit" : ", credit transfer"));
      TSepaFixture f;
      c.Set(f.Sepa);
      debit ? f.Sepa.InitIncassoXML() : f.Sepa.InitPaymentXML();
      const QString refusal =
          RefusalOf([&] { debit ? f.Sepa.AddIncassoHeader() : f.Sepa.AddPaymentHeader(); });
      EXPECT_EQ(refusal, QString::fromUtf8(debit ? c.Debit : c.Transfer));
      const char* initiation = debit ? "Document\\CstmrDrctDbtInitn\\" : "Document\\CstmrCdtTrfInitn\\";
      if (!refusal.isEmpty()) {
        EXPECT_EQ(f.Node((QByteArray(initiation) + "GrpHdr").constData()), nullptr);
        continue;
      }
      // The credit transfer keeps the own name and the batch as typed.
      debit ? f.Sepa.AddIncasso(QStringLiteral("Jansen"), QStringLiteral("NL20INGB0001234567"), Money("1"),
                                QStringLiteral("M7"), QStringLiteral("7J Zomer"), QStringLiteral("P7"), 0)
            : f.Sepa.AddPayment(QStringLiteral("Jansen"), QStringLiteral("NL20INGB0001234567"), Money("1"),
                                QStringLiteral("Prijzengeld"));
      debit ? f.Sepa.FinalizeIncasso() : f.Sepa.FinalizePayment();
      const QString name = dir.filePath(QStringLiteral("own.xml"));
      f.Sepa.SaveToFile(name);
      EXPECT_EQ(schemacheck::Validate(name, debit ? QStringLiteral("pain.008.001.02.xsd")
                                                  : QStringLiteral("pain.001.001.03.xsd")),
                QString());
    }
}

TEST(KorvelSepa, SaveReplacesTheFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(QStringLiteral("batch.xml"));
  QFile old(name);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  TSepaFixture empty;
  empty.DirectDebit({});
  EXPECT_THROW(empty.Sepa.SaveToFile(name), EBankFileRefused);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
  old.close();
  TSepaFixture f;
  f.DirectDebit({"25"});
  f.Sepa.SaveToFile(name);
  // The document compact, in UTF-8, as the document's own save writes it.
  const QString direct = dir.filePath(QStringLiteral("direct.xml"));
  f.Sepa.XmlDoc().SaveToFile(direct, false);
  QFile a(name), b(direct);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
}
}  // namespace
