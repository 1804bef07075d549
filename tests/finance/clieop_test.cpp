#include "finance/clieop.h"
#include "foundation/exceptions.h"
#include "tests/finance/collectionfixture.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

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

TEST(ClieOp, EveryRecordIsFiftyBytes) {
  TClieOpFixture f;
  f.ClieOp.CompanyName = QStringLiteral("Société Générale de Tennis à Paris et Environs");
  f.ClieOp.MakeClieOpHeader();
  // Characters without a byte in the code page, and one outside the basic plane.
  f.ClieOp.AddIncasso(QStringLiteral("東京 Ōsaka \U0001F3BE Ånström"), Money("25"), 417164300,
                      QStringLiteral("Zürich \U0001F3BE"), QStringLiteral("ÄÖÜ\U0001F3BE"),
                      QStringLiteral("€ Überweisung \U0001F3BE"));
  f.ClieOp.MakeClieOpFooter();
  const QList<QByteArray> records = f.ClieOp.AsBytes().split('\n');
  ASSERT_EQ(records.size(), 12);  // 11 records and what follows the last line break
  for (qsizetype i = 0; i + 1 < records.size(); ++i)
    EXPECT_EQ(records[i].size(), 51) << "record " << i + 1 << " (with its CR)";
  EXPECT_TRUE(records.last().isEmpty());
  for (const QString& line : f.ClieOp.Lines)
    EXPECT_EQ(line.size(), 50) << line.toStdString();
  EXPECT_TRUE(f.ClieOp.Lines[5].startsWith(QStringLiteral("0110B?? ?saka ")))
      << f.ClieOp.Lines[5].toStdString();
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
