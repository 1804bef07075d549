#include "finance/clieop.h"
#include "foundation/exceptions.h"
#include "tests/finance/collectionfixture.h"
#include "tests/finance/refusal.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <limits>

namespace {
// Compares the file's bytes with clieop_data/<name>.cli; JX_UPDATE_GOLDEN=1 rewrites it, a
// mismatch writes <name>.actual.cli beside it and names the first differing record.
void ExpectGolden(const QString& name, const QByteArray& actual) {
  const QString base = QStringLiteral(JX_TEST_DATA_DIR "/clieop_data/") + name;
  if (qEnvironmentVariableIntValue("JX_UPDATE_GOLDEN") == 1) {
    QFile out(base + QStringLiteral(".cli"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual);
    return;
  }
  QFile in(base + QStringLiteral(".cli"));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString() << ": no golden file";
  const QByteArray expected = in.readAll();
  if (expected == actual)
    return;
  QFile out(base + QStringLiteral(".actual.cli"));
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    out.write(actual);
  const QList<QByteArray> want = expected.split('\n');
  const QList<QByteArray> got = actual.split('\n');
  for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
    const QByteArray a = want.value(i), b = got.value(i);
    if (a != b) {
      ADD_FAILURE() << name.toStdString() << ", record " << i + 1 << ":\nexpected " << a.toStdString()
                    << "\nactual   " << b.toStdString();
      return;
    }
  }
}

struct TClieOpFixture {
  TFakeClock Clock{EncodeDate(2025, 6, 1) + EncodeTime(14, 3, 9, 0)};
  TClieOp ClieOp{Clock};

  TClieOpFixture() {
    ClieOp.MyAccount = 123456789;
    ClieOp.CompanyName = QStringLiteral("Tennisclub De Korf");
    ClieOp.GeneralDescription = QStringLiteral("Zomertoernooi 2025");
    ClieOp.ProcessingDate = EncodeDate(2025, 6, 2);
  }
};

// Under a locale with the decimal comma: the files never follow it.
TEST(ClieOp, GoldenFiles) {
  TScopedLocale locale(GermanGermany());
  using TFill = std::function<void(TClieOp&)>;
  const struct {
    const char* Name;
    TFill Fill;
    bool TestFileOfPayments = false;
  } cases[] = {
      {"debit_without_place",
       [](TClieOp& c) {
         c.AddIncasso(QStringLiteral("J. Jansen"), Money("25.00"), 417164300, QString(),
                      QStringLiteral("12345P7"), QStringLiteral("J. Jansen Zomertoernooi 2025"));
       }},
      {"debit_with_place",
       [](TClieOp& c) {
         c.AddIncasso(QStringLiteral("J. Jansen"), Money("25.00"), 417164300, QStringLiteral("Utrecht"),
                      QStringLiteral("12345P7"), QStringLiteral("J. Jansen Zomertoernooi 2025"));
       }},
      {"debit_blank_place_long_name",
       [](TClieOp& c) {
         c.AddIncasso(QStringLiteral("Aaaaaaaaaa Bbbbbbbbbb Cccccccccc Ddddddd"), Money("25.00"), 417164300,
                      QStringLiteral("   "), QStringLiteral("P7"),
                      QStringLiteral("A description longer than thirty-two characters"));
       }},
      {"hash_total_wraps",
       [](TClieOp& c) {
         c.AddIncasso(QStringLiteral("Groot"), Money("12.50"), 9999999999LL, QString(), QStringLiteral("1P1"),
                      QStringLiteral("Groot"));
         c.AddIncasso(QStringLiteral("Groter"), Money("7.5"), 9999999980LL, QString(), QStringLiteral("2P2"),
                      QStringLiteral("Groter"));
       }},
      {"payment_test_file",
       [](TClieOp& c) {
         c.AddBetaling(QStringLiteral("Prijswinnaar"), Money("150"), 5123456783LL, QStringLiteral("Delft"),
                       QStringLiteral("P9"), QStringLiteral("Prijzengeld"));
       },
       true},
  };
  for (const auto& c : cases) {
    TClieOpFixture f;
    f.ClieOp.Test = c.TestFileOfPayments;
    f.ClieOp.ClieopType = c.TestFileOfPayments ? 1 : 0;
    f.ClieOp.BatchNumber = 7;  // the header always starts batch 1
    f.ClieOp.MakeClieOpHeader();
    c.Fill(f.ClieOp);
    f.ClieOp.MakeClieOpFooter();
    ExpectGolden(QLatin1String(c.Name), f.ClieOp.AsBytes());
  }
}

TEST(ClieOp, AmountsIgnoreTheDecimalCommaOfTheLocale) {
  TScopedLocale locale(GermanGermany());
  const struct {
    const char* Amount;
    int Width;
    const char* Field;
  } cases[] = {
      {"12.50", 12, "000000001250"},           {"0.005", 12, "000000000000"},  // half to even
      {"0.015", 12, "000000000002"},           {"1234567.89", 12, "000123456789"},
      {"123456789012.34", 12, "345678901234"},  // the leading digits fall off
  };
  for (const auto& c : cases)
    EXPECT_EQ(TClieOp::ClieOpAmountField(Money(c.Amount), c.Width), QLatin1String(c.Field)) << c.Amount;
}

TEST(ClieOp, TotalIsTheSumOfTheAmountsWritten) {
  TClieOpFixture f;
  f.ClieOp.MakeClieOpHeader();
  for (int i = 0; i < 3; ++i)  // each written 0.02; unrounded they would sum to 0.045
    f.ClieOp.AddIncasso(QStringLiteral("A"), Money("0.015"), 417164300, QString(), QString(), QString());
  f.ClieOp.MakeClieOpFooter();
  EXPECT_EQ(f.ClieOp.TotalAmount, Money("0.06"));
  EXPECT_TRUE(
      f.ClieOp.Lines[f.ClieOp.Lines.size() - 2].startsWith(QStringLiteral("9990A000000000000000006")));
}

// Texts as players and clubs type or paste them: nothing outside the format's characters
// reaches a record, and every record stays 50 characters.
TEST(ClieOp, TextsKeepOnlyTheFormatsCharacters) {
  const struct {
    const char* Name;
    QString Text;
    const char* Field;  // the 35-wide field, blanks trimmed on the right
  } cases[] = {
      {"line breaks inside", QStringLiteral("Jan\r\nJansen\n"), "JanJansen"},
      {"control characters and tab",
       QStringLiteral("A\x01"
                      "B\tC\x7F") +
           QChar(0) + QStringLiteral("D"),
       "ABCD"},
      {"accents reduced", QStringLiteral("Ånström Désirée Çelik"), "Anstrom Desiree Celik"},
      {"combining accent reduced", QStringLiteral("Jose\u0301"), "Jose"},
      {"allowed punctuation stays", QStringLiteral("O'Neil & Zn. (B.V.) +1,-2/3:4?"),
       "O'Neil & Zn. (B.V.) +1,-2/3:4?"},
      {"other punctuation dropped", QStringLiteral("a;b=c!d\"e*f@g%h$i_j#k<l>m"), "abcdefghijklm"},
      {"characters outside Latin dropped", QStringLiteral("東京 Ōsaka \U0001F3BE \u20AC5"), " Osaka  5"},
      {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c\u0085d"), "abcd"},
      {"only characters the format lacks", QStringLiteral("東京\r\n"), ""},
  };
  for (const auto& c : cases) {
    TClieOpFixture f;
    f.ClieOp.CompanyName = c.Text;
    f.ClieOp.GeneralDescription = c.Text;
    f.ClieOp.MakeClieOpHeader();
    f.ClieOp.AddIncasso(c.Text, Money("25"), 417164300, c.Text, c.Text, c.Text);
    f.ClieOp.AddBetaling(c.Text, Money("25"), 417164300, c.Text, c.Text, c.Text);
    f.ClieOp.MakeClieOpFooter();
    const QByteArray bytes = f.ClieOp.AsBytes();
    const QList<QByteArray> records = bytes.split('\n');
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
      EXPECT_EQ(records[i].size(), 51) << c.Name << ", record " << i + 1 << " (with its CR)";
      EXPECT_TRUE(records[i].endsWith('\r')) << c.Name << ", record " << i + 1;
    }
    for (const char byte : bytes)
      EXPECT_TRUE((byte >= 0x20 && byte < 0x7F) || byte == '\r' || byte == '\n')
          << c.Name << ": byte " << int(byte);
    const QString field = QString::fromLatin1(c.Field);
    EXPECT_EQ(f.ClieOp.Lines[5], QStringLiteral("0110B") + field.leftJustified(45)) << c.Name;
    EXPECT_EQ(f.ClieOp.Lines[2], QStringLiteral("0020A") + field.left(32).leftJustified(45)) << c.Name;
    // A place that the filter empties adds no place record, as one of blanks.
    const bool place = !field.trimmed().isEmpty();
    EXPECT_EQ(f.ClieOp.Lines[6].left(4), place ? QStringLiteral("0113") : QStringLiteral("0150")) << c.Name;
  }
}

TEST(ClieOp, AmountsAndAccountsThatDoNotFitAreRefused) {
  using TAdd =
      void (TClieOp::*)(const QString&, Currency, int64_t, const QString&, const QString&, const QString&);
  const struct {
    const char* Name;
    const char* Amount;
    int64_t Account;
    const char* Refusal;  // empty: written
  } cases[] = {
      {"largest amount", "9999999999.99", 417164300, ""},
      {"half a cent below the largest rounds down", "9999999999.9949", 417164300, ""},
      {"one cent more", "10000000000.00", 417164300,
       "Het bedrag 10000000000.00 voor J. Jansen is groter dan het bestand toelaat (9999999999.99)."},
      {"rounds up past the largest", "9999999999.995", 417164300,
       "Het bedrag 9999999999.995 voor J. Jansen is groter dan het bestand toelaat (9999999999.99)."},
      {"negative amount", "-12.50", 417164300, "Het bedrag -12.50 voor J. Jansen is negatief."},
      {"negative below a cent", "-0.004", 417164300, "Het bedrag -0.004 voor J. Jansen is negatief."},
      {"zero amount", "0", 417164300, ""},
      {"ten-digit account", "25", 9999999999LL, ""},
      {"eleven-digit account", "25", 10000000000LL,
       "Het rekeningnummer 10000000000 van J. Jansen is geen rekeningnummer van hoogstens tien cijfers."},
      {"negative account", "25", -417164300,
       "Het rekeningnummer -417164300 van J. Jansen is geen rekeningnummer van hoogstens tien cijfers."},
  };
  for (TAdd add : {&TClieOp::AddIncasso, &TClieOp::AddBetaling})
    for (const auto& c : cases) {
      TClieOpFixture f;
      f.ClieOp.MakeClieOpHeader();
      const QStringList before = f.ClieOp.Lines;
      const QString refusal = RefusalOf([&] {
        (f.ClieOp.*add)(QStringLiteral("J.\r\nJansen "), Money(c.Amount), c.Account, QString(),
                        QStringLiteral("P7"), QStringLiteral("Fee"));
      });
      EXPECT_EQ(refusal, QString::fromUtf8(c.Refusal)) << c.Name;
      if (refusal.isEmpty())
        continue;
      // Nothing of the refused transaction was written or counted.
      EXPECT_EQ(f.ClieOp.Lines, before) << c.Name;
      EXPECT_EQ(f.ClieOp.TransactionCount, 0) << c.Name;
      EXPECT_EQ(f.ClieOp.TotalAmount, Currency()) << c.Name;
      EXPECT_EQ(f.ClieOp.TotalAccount, 0) << c.Name;
    }
}

TEST(ClieOp, OwnAccountAndTotalThatDoNotFitAreRefused) {
  for (const int64_t account : {int64_t(-1), int64_t(10000000000LL)}) {
    TClieOpFixture f;
    f.ClieOp.MyAccount = account;
    EXPECT_EQ(RefusalOf([&] { f.ClieOp.MakeClieOpHeader(); }),
              QStringLiteral("Het eigen rekeningnummer %1 is geen rekeningnummer van hoogstens tien cijfers.")
                  .arg(account));
    EXPECT_TRUE(f.ClieOp.Lines.isEmpty());
  }
  TClieOpFixture f;
  f.ClieOp.MakeClieOpHeader();
  f.ClieOp.TotalAmount = Currency::FromRaw(std::numeric_limits<int64_t>::max() - 100);
  EXPECT_EQ(
      RefusalOf([&] {
        f.ClieOp.AddIncasso(QStringLiteral("J. Jansen"), Money("1"), 417164300, QString(), QString(),
                            QString());
      }),
      QStringLiteral("Met het bedrag 1.00 voor J. Jansen wordt het totaal groter dan het bestand toelaat."));
  EXPECT_EQ(f.ClieOp.TransactionCount, 0);
}

TEST(ClieOp, SaveReplacesTheFileOrLeavesItAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TClieOpFixture f;
  f.ClieOp.MakeClieOpHeader();
  f.ClieOp.MakeClieOpFooter();
  const QString name = dir.filePath(QStringLiteral("batch.cli"));
  f.ClieOp.SaveToFile(name);
  QFile written(name);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), f.ClieOp.AsBytes());
  EXPECT_THROW(f.ClieOp.SaveToFile(dir.filePath(QStringLiteral("missing/batch.cli"))), Exception);
}
}  // namespace
