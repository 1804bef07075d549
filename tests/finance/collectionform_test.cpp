#include "finance/collectionform.h"
#include "collectionfixture.h"
#include "finance/collectiontexts.h"
#include "finance/korvelsepa.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"
#include "schemacheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
namespace txt = str::collection;

QString Error(const TStringEntry& entry) {
  return QStringLiteral("error: ") + LoadStr(entry);
}

QByteArray ReadFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<TPayment*> PaymentsOf(const TTournament& t, int32_t type) {
  std::vector<TPayment*> result;
  for (TPayment* payment : t.Payments())
    if (payment->PaymentType == type)
      result.push_back(payment);
  return result;
}

struct TFormFixture : TCollectionFixture {
  QTemporaryDir Dir;
  TCollectionForm Form;

  explicit TFormFixture(TCollectionKind kind)
      : Form(kind, T, QStringLiteral("Zomertoernooi"), Prompts, Settings, Clock) {}

  // Opens the form with valid own data; the players must exist by then.
  void Open() {
    Form.Open();
    FillOwnData(Form);
  }
  QString Path(const char* name) const { return Dir.filePath(QLatin1String(name)); }
  // One click on "Opslaan" writing to the file, with the answer to the mark-as-paid question.
  TCollectionOutcome SaveTo(const QString& fileName, bool markAsPaid) {
    Prompts.FileNames.push_back(fileName);
    Prompts.Answers.push_back(markAsPaid);
    return Form.Save();
  }
};

TEST(CollectionForm, OpeningFillsDefaultsAndCandidates) {
  for (TCollectionKind kind : {TCollectionKind::ClieOp, TCollectionKind::Sepa}) {
    TFormFixture f(kind);
    f.Player("Jan", "Jansen", "NL20INGB0001234567", "J. Jansen");
    f.Player("Piet", "Smit", "", "P. Smit");
    f.Player("Kees", "Bos", "NL20INGB0001234567", "");
    TPlayer* paid = f.Player("Anna", "Vos", "NL20INGB0001234567", "A. Vos");
    paid->Discount = Money("25");
    f.Form.Open();
    const bool clieop = kind == TCollectionKind::ClieOp;
    EXPECT_EQ(f.Form.Caption(), clieop ? QStringLiteral("ClieOp") : QStringLiteral("SEPA Incasso"));
    EXPECT_EQ(f.Form.ProcessingDate, f.Clock.Now() + (clieop ? 1 : 5));
    EXPECT_EQ(f.Form.BatchName, QStringLiteral("Zomertoernooi"));
    EXPECT_EQ(
        f.Form.InfoText(),
        QStringLiteral("3 spelers hebben nog niet betaald, daarvan hebben 1 spelers bankgegevens ingevuld."));
    ASSERT_EQ(f.Form.PlayerList().Count(), 1);
    EXPECT_EQ(f.Form.PlayerList()[0]->LastName, QStringLiteral("Jansen"));
  }
}

TEST(CollectionForm, NobodyToCollect) {
  const struct {
    const char* Name;
    const char* Account;
    const char* Holder;
    const char* Extra;
    const TStringEntry* Message;
  } cases[] = {
      {"nobody owes", "NL20INGB0001234567", "J. Jansen", "-25", &txt::NoCandidates},
      {"no account holder", "NL20INGB0001234567", "", "0", &txt::NoCandidates},
      {"account fails its check", "NL20INGB0001234568", "J. Jansen", "0", &txt::NoneCollectable},
      {"less than half a cent due", "NL20INGB0001234567", "J. Jansen", "-24.996", &txt::NoneCollectable},
  };
  for (const auto& c : cases) {
    TFormFixture f(TCollectionKind::Sepa);
    f.Player("Jan", "Jansen", c.Account, c.Holder, c.Extra);
    f.Open();
    EXPECT_FALSE(f.Form.Save().Written) << c.Name;
    EXPECT_EQ(f.Prompts.Shown, QStringList{Error(*c.Message)}) << c.Name;
  }
  TFormFixture none(TCollectionKind::ClieOp);
  none.Open();
  EXPECT_EQ(
      none.Form.InfoText(),
      QStringLiteral("0 spelers hebben nog niet betaald, daarvan hebben 0 spelers bankgegevens ingevuld."));
  none.Form.Save();
  EXPECT_EQ(none.Prompts.Shown, QStringList{Error(txt::NoCandidates)});
}

struct TCheckStep {
  const char* Change;  // what the row fixes or spoils before the click
  std::function<void(TCollectionForm&, TDateTime now)> Apply;
  const TStringEntry* Message;  // null: every check passes
  TCollectionField Focus;
};

// Starting from empty own data, each row changes one field; the click reports the first
// check that still fails, so the rows walk through the checks in their order.
void WalkChecks(TCollectionKind kind, const std::vector<TCheckStep>& steps) {
  TFormFixture f(kind);
  f.Player("Jan", "Jansen", kind == TCollectionKind::Sepa ? "NL20INGB0001234567" : "417164300", "J. Jansen");
  f.Form.Open();
  f.Form.BatchName.clear();
  for (const TCheckStep& step : steps) {
    f.Prompts.Shown.clear();
    step.Apply(f.Form, f.Clock.Now());
    if (!step.Message)
      f.Prompts.FileNames.push_back(QString());  // cancelled: nothing more happens
    const TCollectionOutcome outcome = f.Form.Save();
    if (step.Message) {
      EXPECT_EQ(f.Prompts.Shown, QStringList{Error(*step.Message)}) << step.Change;
      EXPECT_EQ(outcome.Focus, step.Focus) << step.Change;
    } else {
      EXPECT_TRUE(f.Prompts.Shown.isEmpty()) << step.Change;
      EXPECT_TRUE(f.Prompts.FileNames.empty()) << step.Change << ": the file dialog was not reached";
    }
  }
}

TEST(CollectionForm, SepaChecksInOrder) {
  using F = TCollectionForm&;
  using D = TDateTime;
  using C = TCollectionField;
  WalkChecks(
      TCollectionKind::Sepa,
      {
          {"all empty", [](F, D) {}, &txt::NoCompanyName, C::AccountName},
          {"holder without Latin letters", [](F f, D) { f.AccountName = QStringLiteral("東京"); },
           &txt::NoCompanyName, C::AccountName},
          {"holder", [](F f, D) { f.AccountName = QStringLiteral("TC De Korf"); }, &txt::InvalidIBAN,
           C::IBAN},
          {"IBAN in groups", [](F f, D) { f.AccountIBAN = QStringLiteral("NL91 ABNA 0417 1643 00"); },
           &txt::InvalidIBAN, C::IBAN},
          {"IBAN with blanks around", [](F f, D) { f.AccountIBAN = QStringLiteral("  NL91ABNA0417164300 "); },
           &txt::NoBIC, C::BIC},
          {"BIC of 10", [](F f, D) { f.AccountBIC = QStringLiteral("ABNANL2AXX"); }, &txt::InvalidBIC,
           C::BIC},
          {"BIC", [](F f, D) { f.AccountBIC = QStringLiteral("ABNANL2A"); }, &txt::NoIncassantID,
           C::IncassantID},
          {"creditor id with wrong check",
           [](F f, D) { f.IncassantID = QStringLiteral("NL00ZZZ123456780000"); }, &txt::InvalidIncassantID,
           C::IncassantID},
          {"creditor id", [](F f, D) { f.IncassantID = QStringLiteral("NL69ZZZ123456780000"); },
           &txt::NoBatchName, C::BatchName},
          {"batch name without Latin letters", [](F f, D) { f.BatchName = QStringLiteral("東京"); },
           &txt::NoBatchName, C::BatchName},
          {"batch name, date today",
           [](F f, D now) {
             f.BatchName = QStringLiteral("Zomer");
             f.ProcessingDate = DateOf(now);
           },
           &txt::DateNotInFuture, C::ProcessingDate},
          {"date now", [](F f, D now) { f.ProcessingDate = now; }, &txt::DateNotInFuture, C::ProcessingDate},
          {"date tomorrow", [](F f, D now) { f.ProcessingDate = DateOf(now) + 1; }, nullptr, C::None},
      });
}

TEST(CollectionForm, ClieOpChecksInOrder) {
  using F = TCollectionForm&;
  using D = TDateTime;
  using C = TCollectionField;
  WalkChecks(
      TCollectionKind::ClieOp,
      {
          {"all empty", [](F, D) {}, &txt::NoCompanyName, C::AccountName},
          {"company name", [](F f, D) { f.AccountName = QStringLiteral("TC De Korf"); }, &txt::NoAccount,
           C::Account},
          {"account of blanks", [](F f, D) { f.Account = QStringLiteral("   "); }, &txt::NoAccount,
           C::Account},
          {"account not a number", [](F f, D) { f.Account = QStringLiteral("12a"); }, &txt::InvalidAccount,
           C::Account},
          {"account 0", [](F f, D) { f.Account = QStringLiteral("0"); }, &txt::InvalidAccount, C::Account},
          {"negative account", [](F f, D) { f.Account = QStringLiteral("-417164300"); }, &txt::InvalidAccount,
           C::Account},
          {"eleven digits", [](F f, D) { f.Account = QStringLiteral("12345678901"); }, &txt::InvalidAccount,
           C::Account},
          {"ten digits", [](F f, D) { f.Account = QStringLiteral(" 9999999999 "); }, &txt::NoBatchName,
           C::BatchName},
          {"batch name, date today",
           [](F f, D now) {
             f.BatchName = QStringLiteral("Zomer");
             f.ProcessingDate = DateOf(now);
           },
           &txt::DateNotInFuture, C::ProcessingDate},
          {"date tomorrow", [](F f, D now) { f.ProcessingDate = DateOf(now) + 1; }, nullptr, C::None},
      });
}

TEST(CollectionForm, SepaRunWritesTheFileThenRecordsEveryPayment) {
  TFormFixture f(TCollectionKind::Sepa);
  f.Settings.Values[QStringLiteral("unicode")] = QStringLiteral("20250101120000123");
  TPlayer* jansen = f.Player("Jan", "Jansen", "NL20INGB0001234567", "Jansen & Zn", "-12.50");  // owes 12.50
  jansen->entryDate = EncodeDate(2025, 5, 20);
  TPlayer* vries = f.Player("Émile", "d'Vriés", "DE89370400440532013000", "Émile d'Vriés", "-17.50");  // 7.50
  TPlayer* groups = f.Player("Piet", "Smit", "NL20 INGB 0001 2345 67", "P. Smit");
  const QString longHolder = QStringLiteral("Vereniging ") + QString(80, QLatin1Char('v'));
  TPlayer* longName = f.Player("Lang", "Naam", "BE68539007547034", longHolder.toUtf8().constData());
  f.Open();
  f.Form.Bank = btABNAMRO;
  f.Form.SepaType = seqtypeRecurring;
  f.Sink.TakeLines();

  const QString name = f.Path("SEPA 20250601.XML");
  const TCollectionOutcome outcome = f.SaveTo(name, true);
  EXPECT_TRUE(outcome.Written);
  EXPECT_EQ(outcome.Transactions, 3);
  EXPECT_EQ(f.Prompts.LastFilter, QStringLiteral("SEPA bestanden (*.XML)|*.XML"));
  EXPECT_EQ(f.Prompts.LastExtension, QStringLiteral("XML"));
  EXPECT_EQ(f.Prompts.LastProposedName, QStringLiteral("SEPA 20250601"));
  EXPECT_EQ(f.Prompts.Asked, QStringList{LoadStr(txt::MarkAsPaid)});
  EXPECT_EQ(f.Prompts.Shown,
            QStringList{QStringLiteral("info: ") + LoadStr(txt::Skipped) + QStringLiteral("-Piet Smit\r\n")});

  // One bulk change for every payment, each the amount in the file.
  EXPECT_EQ(f.Sink.Lines.first(), QStringLiteral("commit"));
  EXPECT_EQ(f.Sink.Lines.filter(QStringLiteral("write Payment")).size(), 3);
  EXPECT_EQ(outcome.PaymentsRecorded, 3);
  for (const auto& [player, amount] : {std::pair{jansen, "12.50"}, {vries, "7.50"}, {longName, "25.00"}}) {
    ASSERT_EQ(player->Payments().Count(), 1);
    const TPayment* payment = player->Payments()[0];
    EXPECT_EQ(payment->Amount, Money(amount));
    EXPECT_EQ(payment->PaymentType, 12);
    EXPECT_EQ(payment->PaymentDate, f.Clock.Now());
    EXPECT_EQ(player->AmountDue(), Currency());
  }
  EXPECT_TRUE(groups->Payments().IsEmpty());

  TSimpleXML document;
  document.LoadFromFile(name);
  TXMLNode* info = document.Document()->FindNode(u"Document\\CstmrDrctDbtInitn\\PmtInf");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->NodeAsString(u"CtrlSum"), QStringLiteral("45.00"));
  EXPECT_EQ(info->NodeAsString(u"PmtTpInf\\SeqTp"), QStringLiteral("RCUR"));
  EXPECT_EQ(info->NodeAsString(u"CdtrAcct\\Id\\IBAN"), QStringLiteral("NL91ABNA0417164300"));
  TXMLNode* first = info->FindNode(u"DrctDbtTxInf");
  ASSERT_NE(first, nullptr);
  const QString id = QString::number(jansen->ID());
  EXPECT_EQ(first->NodeAsString(u"PmtId\\EndToEndId"),
            QStringLiteral("P") + id + QStringLiteral("-20250601140309"));
  EXPECT_EQ(first->NodeAsString(u"DrctDbtTx\\MndtRltdInf\\MndtId"),
            QStringLiteral("M") + id + QStringLiteral("-20250101120000123"));
  EXPECT_EQ(first->NodeAsString(u"DrctDbtTx\\MndtRltdInf\\DtOfSgntr"), QStringLiteral("2025-05-20"));
  EXPECT_EQ(first->NodeAsString(u"Dbtr\\Nm"), QStringLiteral("Jansen  Zn"));
  EXPECT_EQ(first->NodeAsString(u"RmtInf\\Ustrd"), id + QStringLiteral("Jansen, J Zomertoernooi"));
  EXPECT_EQ(first->NodeAsString(u"InstdAmt"), QStringLiteral("12.50"));

  EXPECT_EQ(schemacheck::Validate(name, QStringLiteral("pain.008.001.02.xsd")), QString());
}

TEST(CollectionForm, SepaFilesOfEveryBankValidate) {
  for (int32_t bank : {btOther, btABNAMRO, btLanschot, btRegiobank}) {
    TFormFixture f(TCollectionKind::Sepa);
    f.Player("Jan", "Jansen", "NL20INGB0001234567", "J. Jansen");
    f.Open();
    f.Form.Bank = bank;
    const QString name = f.Path("one.xml");
    ASSERT_TRUE(f.SaveTo(name, false).Written);
    EXPECT_EQ(schemacheck::Validate(name, QStringLiteral("pain.008.001.02.xsd")), QString()) << bank;
  }
}

TEST(CollectionForm, NoToMarkAsPaidWritesTheSameFileWithoutPayments) {
  for (TCollectionKind kind : {TCollectionKind::ClieOp, TCollectionKind::Sepa}) {
    const bool sepa = kind == TCollectionKind::Sepa;
    QByteArray files[2];
    for (bool markAsPaid : {true, false}) {
      TFormFixture f(kind);
      f.Player("Jan", "Jansen", sepa ? "NL20INGB0001234567" : "417164300", "J. Jansen");
      f.Open();
      f.Sink.TakeLines();
      const QString name = f.Path("out");
      EXPECT_TRUE(f.SaveTo(name, markAsPaid).Written);
      files[markAsPaid] = ReadFile(name);
      EXPECT_EQ(f.T.Payments().Count(), markAsPaid ? 1 : 0);
      if (!markAsPaid) {
        EXPECT_TRUE(f.Sink.Lines.isEmpty()) << f.Sink.Lines.join(QLatin1Char(',')).toStdString();
      }
    }
    EXPECT_FALSE(files[0].isEmpty());
    EXPECT_EQ(files[0], files[1]);
  }
}

TEST(CollectionForm, UnwritableTargetRecordsNothing) {
  for (TCollectionKind kind : {TCollectionKind::ClieOp, TCollectionKind::Sepa}) {
    TFormFixture f(kind);
    f.Player("Jan", "Jansen", kind == TCollectionKind::Sepa ? "NL20INGB0001234567" : "417164300",
             "J. Jansen");
    f.Open();
    f.Sink.TakeLines();
    const QString name = f.Path("no such folder/out.file");
    const TCollectionOutcome outcome = f.SaveTo(name, true);
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(f.T.Payments().Count(), 0);
    EXPECT_TRUE(f.Sink.Lines.isEmpty());
    ASSERT_EQ(f.Prompts.Shown.size(), 1);
    EXPECT_TRUE(f.Prompts.Shown[0].startsWith(QStringLiteral("error: "))) << f.Prompts.Shown[0].toStdString();
    EXPECT_TRUE(f.Prompts.Shown[0].contains(name)) << f.Prompts.Shown[0].toStdString();
    EXPECT_FALSE(QFile::exists(name));
  }
}

TEST(CollectionForm, FailedRecordingLeavesNoPayment) {
  TFormFixture f(TCollectionKind::Sepa);
  TPlayer* jansen = f.Player("Jan", "Jansen", "NL20INGB0001234567", "J. Jansen");
  f.Player("Piet", "Smit", "BE68539007547034", "P. Smit");
  f.Open();
  f.Sink.CommitThrows = true;
  const QString name = f.Path("out.xml");
  const TCollectionOutcome outcome = f.SaveTo(name, true);
  EXPECT_TRUE(outcome.Written);
  EXPECT_TRUE(QFile::exists(name));
  EXPECT_EQ(outcome.PaymentsRecorded, 0);
  EXPECT_EQ(f.T.Payments().Count(), 0);
  EXPECT_TRUE(jansen->Payments().IsEmpty());
  EXPECT_EQ(jansen->AmountDue(), Money("25"));
  EXPECT_EQ(f.Prompts.Shown, QStringList{QStringLiteral("error: ") +
                                         LoadStr(txt::PaymentsNotRecorded).arg(QStringLiteral("disk full"))});
}

TEST(CollectionForm, ClieOpRunCollectsValidDutchAccounts) {
  TFormFixture f(TCollectionKind::ClieOp);
  TPlayer* jansen = f.Player("Jan", "Jansen", "417164300", "J. Jansen");
  jansen->City = QStringLiteral("Utrecht");
  jansen->MemberID = QStringLiteral("12345");
  TPlayer* big = f.Player("Groot", "Getal", " 9999999999 ", "G. Getal");  // above the 32-bit range
  f.Player("Iban", "Houder", "NL20INGB0001234567", "I. Houder");          // not a number
  f.Player("Elf", "Proef", "417164301", "E. Proef");                      // fails the eleven test
  f.Player("Nul", "Nummer", "0000000", "N. Nummer");                      // converts to 0
  f.Open();
  const QString name = f.Path("batch.cli");
  const TCollectionOutcome outcome = f.SaveTo(name, true);
  EXPECT_EQ(outcome.Transactions, 2);
  EXPECT_EQ(f.Prompts.LastFilter, QStringLiteral("ClieOp bestanden (*.cli)|*.cli"));
  EXPECT_EQ(f.Prompts.LastExtension, QStringLiteral("cli"));
  EXPECT_EQ(f.Prompts.LastProposedName, QString());
  EXPECT_EQ(f.Prompts.Shown, QStringList{QStringLiteral("info: ") + LoadStr(txt::Skipped) +
                                         QStringLiteral("-Iban Houder\r\n-Elf Proef\r\n-Nul Nummer\r\n")});
  EXPECT_EQ(PaymentsOf(f.T, 5).size(), 2u);
  EXPECT_EQ(big->AmountDue(), Currency());

  const QList<QByteArray> records = ReadFile(name).split('\n');
  ASSERT_EQ(records.size(), 16);  // 4 header, 6 + 5 transaction, 2 footer records, and the end
  auto record = [](const QByteArray& fields) { return fields.leftJustified(50, ' ') + "\r"; };
  EXPECT_EQ(records[2], record("0020AZomertoernooi 2025"));
  EXPECT_EQ(records[4], record("0100A1001"
                               "000000002500"
                               "0417164300"
                               "0123456789"));
  EXPECT_EQ(records[5], record("0110BJ. Jansen"));
  EXPECT_EQ(records[6], record("0113BUtrecht"));
  EXPECT_EQ(records[7], record("0150A12345P" + QByteArray::number(jansen->ID())));
  EXPECT_EQ(records[8], record("0160AJansen, J Zomertoernooi"));
  EXPECT_EQ(records[9], record("0100A1001"
                               "000000002500"
                               "9999999999"
                               "0123456789"));
  // Hash total: 417164300 + 9999999999 + 2 * 123456789, of which ten digits stay.
  EXPECT_EQ(records[13], record("9990A"
                                "000000000000005000"
                                "0664077877"
                                "0000002"));
}

// A player whose data the bank file cannot carry stops the run with a message naming the
// player: no file replaces the one on disk and nobody is marked paid, also not the players
// before.
TEST(CollectionForm, APlayerTheFileCannotCarryStopsTheRun) {
  const QString tail = QStringLiteral("\r\nHet bestand is niet opgeslagen.");
  const struct {
    const char* Name;
    TCollectionKind Kind;
    const char* First;
    const char* Last;
    const char* Holder;
    const char* Extra;
    QString Message;
  } cases[] = {
      {"holder outside Latin", TCollectionKind::Sepa, "Taro", "Yamada", "山田太郎", "0",
       QStringLiteral("Speler Taro Yamada: De naam van de rekeninghouder van 山田太郎 bevat geen tekens die "
                      "de bank toelaat.")},
      {"holder of a line break only", TCollectionKind::Sepa, "Piet", "Smit", "\r\n", "0",
       QStringLiteral("Speler Piet Smit: De naam van de rekeninghouder van (zonder naam) bevat geen tekens "
                      "die de bank toelaat.")},
      {"player without a name", TCollectionKind::Sepa, "", "", "東京", "0",
       QStringLiteral("Speler #8: De naam van de rekeninghouder van 東京 bevat geen tekens die de bank "
                      "toelaat.")},
      {"amount above the scheme's limit", TCollectionKind::Sepa, "Rijk", "Man", "R. Man", "1000000000",
       QStringLiteral("Speler Rijk Man: Het bedrag 1000000025.00 voor R. Man is groter dan het bestand "
                      "toelaat (999999999.99).")},
      {"amount wider than its field", TCollectionKind::ClieOp, "Rijk", "Man", "R. Man", "10000000000",
       QStringLiteral("Speler Rijk Man: Het bedrag 10000000025.00 voor R. Man is groter dan het bestand "
                      "toelaat (9999999999.99).")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormFixture f(c.Kind);
    const bool sepa = c.Kind == TCollectionKind::Sepa;
    TPlayer* good = f.Player("Jan", "Jansen", sepa ? "NL20INGB0001234567" : "417164300", "J. Jansen");
    f.Player(c.First, c.Last, sepa ? "BE68539007547034" : "123456789", c.Holder, c.Extra);
    f.Open();
    f.Sink.TakeLines();
    const QString name = f.Path("kept.file");
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const TCollectionOutcome outcome = f.SaveTo(name, true);
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(f.Prompts.Shown, QStringList{QStringLiteral("error: ") + c.Message + tail});
    EXPECT_EQ(ReadFile(name), QByteArray("old"));
    EXPECT_EQ(QDir(f.Dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.file")});
    EXPECT_EQ(f.T.Payments().Count(), 0);
    EXPECT_TRUE(good->Payments().IsEmpty());
    EXPECT_TRUE(f.Sink.Lines.isEmpty()) << f.Sink.Lines.join(QLatin1Char(',')).toStdString();
  }
}

TEST(CollectionForm, ResetRemovesOnlyItsOwnKind) {
  for (bool yes : {false, true}) {
    TFormFixture f(TCollectionKind::Sepa);
    TPlayer* player = f.Player("Jan", "Jansen", "NL20INGB0001234567", "J. Jansen");
    // Paid in full: two collections of this kind, one of the other, one in cash.
    for (const auto& [type, amount] : {std::pair{12, "10"}, {5, "5"}, {1, "5"}, {12, "5"}}) {
      TPayment* payment = f.T.Payments().Add();
      payment->SetPlayer(player);
      payment->PaymentType = type;
      payment->Amount = Money(amount);
    }
    f.Form.Open();
    f.Prompts.Answers.push_back(yes);
    f.Form.Reset();
    EXPECT_EQ(f.Prompts.Asked, QStringList{LoadStr(txt::ConfirmReset)});
    EXPECT_EQ(PaymentsOf(f.T, 12).size(), yes ? 0u : 2u);
    EXPECT_EQ(PaymentsOf(f.T, 5).size(), 1u);
    EXPECT_EQ(PaymentsOf(f.T, 1).size(), 1u);
    EXPECT_EQ(player->Payments().Count(), yes ? 2 : 4);
    // The list is rebuilt after a reset only: then the player owes again.
    EXPECT_EQ(f.Form.PlayerList().Count(), yes ? 1 : 0);
    EXPECT_EQ(player->AmountDue(), Money(yes ? "15" : "0"));
  }
}

TEST(CollectionForm, SettingsLoadedOnOpeningAndStoredOnClosing) {
  TCollectionFixture shared;
  TCollectionForm sepa(TCollectionKind::Sepa, shared.T, QStringLiteral("Zomer"), shared.Prompts,
                       shared.Settings, shared.Clock);
  sepa.Open();
  EXPECT_EQ(sepa.Bank, btOther);
  EXPECT_EQ(sepa.SepaType, seqtypeOneOff);
  sepa.AccountName = QStringLiteral("TC De Korf");
  sepa.AccountIBAN = QStringLiteral("NL91ABNA0417164300");
  sepa.AccountBIC = QStringLiteral("ABNANL2A");
  sepa.IncassantID = QStringLiteral("NL69ZZZ123456780000");
  sepa.Bank = btRegiobank;
  sepa.SepaType = seqTypeFirst;
  sepa.Close();  // "Sluiten" without a file
  EXPECT_EQ(shared.Settings.Values.value(QStringLiteral("accountname")), QStringLiteral("TC De Korf"));
  EXPECT_EQ(shared.Settings.Values.value(QStringLiteral("bank")), QStringLiteral("3"));
  EXPECT_EQ(shared.Settings.Values.value(QStringLiteral("sepatype")), QStringLiteral("1"));
  EXPECT_FALSE(shared.Settings.Values.contains(QStringLiteral("account")));

  TCollectionForm again(TCollectionKind::Sepa, shared.T, QStringLiteral("Zomer"), shared.Prompts,
                        shared.Settings, shared.Clock);
  again.Open();
  EXPECT_EQ(again.AccountIBAN, QStringLiteral("NL91ABNA0417164300"));
  EXPECT_EQ(again.AccountBIC, QStringLiteral("ABNANL2A"));
  EXPECT_EQ(again.IncassantID, QStringLiteral("NL69ZZZ123456780000"));
  EXPECT_EQ(again.Bank, btRegiobank);
  EXPECT_EQ(again.SepaType, seqTypeFirst);

  // The account holder is one value for both dialogs.
  TCollectionForm clieop(TCollectionKind::ClieOp, shared.T, QStringLiteral("Zomer"), shared.Prompts,
                         shared.Settings, shared.Clock);
  clieop.Open();
  EXPECT_EQ(clieop.AccountName, QStringLiteral("TC De Korf"));
  clieop.Account = QStringLiteral("123456789");
  clieop.Close();
  EXPECT_EQ(shared.Settings.Values.value(QStringLiteral("account")), QStringLiteral("123456789"));
  EXPECT_FALSE(shared.Settings.Values.contains(QStringLiteral("unicode")));

  // A stored value that no list item carries leaves the list at its first item.
  shared.Settings.Values[QStringLiteral("bank")] = QStringLiteral("9");
  shared.Settings.Values[QStringLiteral("sepatype")] = QStringLiteral("5");
  TCollectionForm odd(TCollectionKind::Sepa, shared.T, QStringLiteral("Zomer"), shared.Prompts,
                      shared.Settings, shared.Clock);
  odd.Open();
  EXPECT_EQ(odd.Bank, btOther);
  EXPECT_EQ(odd.SepaType, seqtypeOneOff);
}

TEST(CollectionForm, AmountsAreCollectedInCents) {
  const struct {
    const char* Due;
    const char* Collected;
  } cases[] = {{"25", "25.00"}, {"12.345", "12.34"}, {"12.355", "12.36"}, {"0.004", "0.00"}, {"-3", "0.00"}};
  for (const auto& c : cases) {
    TCollectionFixture f;
    TPlayer* player = f.T.Players().Add();
    player->Discount = -Money(c.Due);
    EXPECT_EQ(TCollectionForm::CollectAmount(*player), Money(c.Collected)) << c.Due;
  }
}
}  // namespace
