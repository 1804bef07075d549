#include "finance/korvelsepa.h"
#include "foundation/exceptions.h"
#include "foundation/xmlnode.h"
#include "schemacheck.h"
#include "tests/finance/collectionfixture.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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
  const QString unavailable = schemacheck::Unavailable();
  if (!unavailable.isEmpty())
    GTEST_SKIP() << "schema check skipped: " << unavailable.toStdString();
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
}  // namespace
