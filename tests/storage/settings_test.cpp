#include "storage/settings.h"
#include "foundation/exceptions.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>

namespace {
class SettingsTest : public StorageTest {
 protected:
  TSettings& S() { return FDM->Settings(); }
  void Raw(const char* table, const char* name, const QString& value) {
    SQLite::Statement insert(FDM->Connection(), QStringLiteral("INSERT INTO [%1] (name, Value) VALUES (?, ?)")
                                                    .arg(QLatin1String(table))
                                                    .toStdString());
    insert.bind(1, name);
    insert.bind(2, value.toStdString());
    insert.exec();
  }
  int Rows(const char* table) {
    return FDM->Connection()
        .execAndGet(QStringLiteral("SELECT count(*) FROM [%1]").arg(QLatin1String(table)).toStdString())
        .getInt();
  }
};

TEST_F(SettingsTest, BooleanIsStoredAsMinusOneInOneRow) {
  const int before = Rows("Settings");
  S().SetSettingBool(QStringLiteral("ShowByeNrs"), true);
  EXPECT_EQ(FDM->Connection().execAndGet("SELECT Value FROM Settings WHERE name = 'ShowByeNrs'").getString(),
            "-1");
  S().SetSettingBool(QStringLiteral("ShowByeNrs"), false);
  EXPECT_EQ(Rows("Settings"), before + 1);
  EXPECT_FALSE(S().GetSettingBool(QStringLiteral("ShowByeNrs"), true));
}

TEST_F(SettingsTest, BooleanReads) {
  struct {
    const char* Stored;
    bool Expected;
  } cases[] = {{"2", true}, {"0", false}, {"-1", true}, {"false", false}, {"TRUE", true}};
  for (const auto& c : cases) {
    S().DeleteSetting(QStringLiteral("B"));
    Raw("Settings", "B", QLatin1String(c.Stored));
    EXPECT_EQ(S().GetSettingBool(QStringLiteral("B"), !c.Expected), c.Expected) << c.Stored;
  }
  S().DeleteSetting(QStringLiteral("B"));
  Raw("Settings", "B", QStringLiteral("yes"));
  EXPECT_THROW(S().GetSettingBool(QStringLiteral("B"), false), EConvertError);
  EXPECT_TRUE(S().GetSettingBool(QStringLiteral("Absent"), true));
}

TEST_F(SettingsTest, IntegerAndStringReads) {
  Raw("Settings", "Count", QStringLiteral("12a"));
  EXPECT_EQ(S().GetSettingInteger(QStringLiteral("Count"), 7), 7);
  S().SetSettingInteger(QStringLiteral("Count"), -42);
  EXPECT_EQ(S().GetSettingInteger(QStringLiteral("count"), 7), -42);  // names compare without case
  Raw("Settings", "Referee", QString());
  EXPECT_EQ(S().GetSettingString(QStringLiteral("Referee"), QStringLiteral("x")), QString());
  EXPECT_EQ(S().GetSettingString(QStringLiteral("Absent"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST_F(SettingsTest, LongStringIsCutToTheColumn) {
  const QString text(300, QLatin1Char('a'));
  S().SetSettingString(QStringLiteral("Location"), text);
  S().SetSettingString(QStringLiteral("Location"), text);
  EXPECT_EQ(S().GetSettingString(QStringLiteral("Location"), QString()), text.left(DefaultTextSize));
}

TEST_F(SettingsTest, TextCutToTheColumnKeepsWholeCharacters) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xBE");
  const QString a254(DefaultTextSize - 1, u'a');
  struct TCase {
    const char* Name;
    QString Text;
    QString Stored;
  } cases[] = {
      {"character across the limit goes whole", a254 + emoji, a254},
      {"character ending at the limit stays", a254.left(DefaultTextSize - 2) + emoji,
       a254.left(DefaultTextSize - 2) + emoji},
      {"accented letters are single units", QString(DefaultTextSize + 5, QChar(0xE9)),
       QString(DefaultTextSize, QChar(0xE9))},
      {"combining accent across the limit goes with its letter", a254 + QStringLiteral("e\u0301"), a254},
      {"flag across the limit goes whole",
       a254.left(DefaultTextSize - 2) + QString::fromUtf8("\xF0\x9F\x87\xB3\xF0\x9F\x87\xB1"),
       a254.left(DefaultTextSize - 2)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S().SetSettingString(QStringLiteral("Location"), c.Text);
    TRecordWriter draw(*FDM, SchemaTable(QStringLiteral("draw")), 0);
    draw.SetFieldString("name", c.Text);
    const int32_t id = draw.Post();
    for (const std::string& sql : {std::string("SELECT Value FROM Settings WHERE name = 'Location'"),
                                   "SELECT name FROM draw WHERE id = " + std::to_string(id)}) {
      const std::string bytes = FDM->Connection().execAndGet(sql).getString();
      const QString stored = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
      EXPECT_EQ(stored, c.Stored) << sql;
      EXPECT_FALSE(stored.contains(QChar(0xFFFD)));
    }
  }
}

TEST_F(SettingsTest, FloatAndCurrency) {
  Raw("SettingsFloat", "LastBackup", QStringLiteral("45000.5"));
  EXPECT_DOUBLE_EQ(S().GetSettingFloat(QStringLiteral("lastbackup"), 0), 45000.5);
  S().SetSettingFloat(QStringLiteral("LASTBACKUP"), 45001);
  EXPECT_EQ(
      FDM->Connection().execAndGet("SELECT name FROM SettingsFloat WHERE name = 'lastbackup'").getString(),
      "LastBackup");  // the stored name keeps its case

  Raw("SettingsFloat", "WeekOf", QStringLiteral("not a date"));
  EXPECT_DOUBLE_EQ(S().GetSettingFloat(QStringLiteral("WeekOf"), 3), 3);
  EXPECT_EQ(FDM->Connection().execAndGet("SELECT count(*) FROM SettingsFloat WHERE name = 'WeekOf'").getInt(),
            0);

  S().SetSettingCurrency(QStringLiteral("Fee1"), Currency::Parse(QStringLiteral("12.3456")));
  EXPECT_DOUBLE_EQ(
      FDM->Connection().execAndGet("SELECT Value FROM SettingsFloat WHERE name = 'Fee1'").getDouble(),
      12.3456);
  EXPECT_EQ(S().GetSettingCurrency(QStringLiteral("Fee1"), Currency()).Raw(), 123456);
  Raw("SettingsFloat", "Fee2", QStringLiteral("abc"));
  EXPECT_EQ(S().GetSettingCurrency(QStringLiteral("Fee2"), Currency::FromInt(5)).Raw(), 50000);
  EXPECT_EQ(FDM->Connection().execAndGet("SELECT count(*) FROM SettingsFloat WHERE name = 'Fee2'").getInt(),
            1);
}

TEST_F(SettingsTest, Memos) {
  EXPECT_EQ(S().GetSettingMemoFirstLine(QStringLiteral("Website")), QString());
  S().SetSettingMemoText(QStringLiteral("Website"), QStringLiteral("first\nsecond\r\nthird"));
  EXPECT_EQ(FDM->Connection().execAndGet("SELECT Value FROM SettingsMemo WHERE name = 'Website'").getString(),
            "first\r\nsecond\r\nthird\r\n");
  EXPECT_EQ(S().GetSettingMemo(QStringLiteral("Website")),
            (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
  EXPECT_EQ(S().GetSettingMemoFirstLine(QStringLiteral("website")), QStringLiteral("first"));
  S().SetSettingMemo(QStringLiteral("Website"), {});
  EXPECT_EQ(Rows("SettingsMemo"), 1);
  EXPECT_TRUE(S().GetSettingMemo(QStringLiteral("Website")).isEmpty());
  S().DeleteSettingMemo(QStringLiteral("Website"));
  EXPECT_EQ(Rows("SettingsMemo"), 0);
}

TEST_F(SettingsTest, SecretsStayOutOfTheFile) {
  for (const char* name : {"MCPassword", "OnlineResultsPassword", "PaypalCertificate"}) {
    S().SetSettingString(QLatin1String(name), QStringLiteral("s3cret"));
    EXPECT_EQ(S().GetSettingString(QLatin1String(name), QString()), QStringLiteral("s3cret")) << name;
  }
  EXPECT_EQ(FDM->Connection().execAndGet("SELECT count(*) FROM Settings WHERE Value = 's3cret'").getInt(), 0);
  S().DeleteSetting(QStringLiteral("MCPassword"));
  EXPECT_EQ(S().GetSettingString(QStringLiteral("MCPassword"), QStringLiteral("none")),
            QStringLiteral("none"));
}

TEST_F(SettingsTest, EveryWriterKeepsSecretsOutOfTheFileBytes) {
  struct TCase {
    const char* Name;
    const char* Table;  // where an older file kept the clear copy
    std::function<void(TSettings&, const QString&, const QString&)> Write;
    std::function<QString(TSettings&, const QString&)> Read;
  } cases[] = {
      {"string", "Settings",
       [](TSettings& s, const QString& n, const QString& v) { s.SetSettingString(n, v); },
       [](TSettings& s, const QString& n) { return s.GetSettingString(n, QString()); }},
      {"memo", "SettingsMemo",
       [](TSettings& s, const QString& n, const QString& v) { s.SetSettingMemo(n, v.split(u'|')); },
       [](TSettings& s, const QString& n) { return s.GetSettingMemo(n).join(u'|'); }},
      {"memo text", "SettingsMemo",
       [](TSettings& s, const QString& n, const QString& v) {
         s.SetSettingMemoText(n, QString(v).replace(u'|', QStringLiteral("\r\n")));
       },
       [](TSettings& s, const QString& n) { return s.GetSettingMemo(n).join(u'|'); }},
  };
  for (const TCase& c : cases)
    for (const char* name : {"PaypalCertificate", "MCPassword"}) {
      SCOPED_TRACE(std::string(c.Name) + " " + name);
      const QString key = QLatin1String(name);
      Raw(c.Table, name, QStringLiteral("OldClearValue-%1").arg(QLatin1String(c.Name)));
      c.Write(S(), key, QStringLiteral("Cert-7f3a|line-two"));
      EXPECT_EQ(c.Read(S(), key), QStringLiteral("Cert-7f3a|line-two"));
      QFile file(FFileName);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      EXPECT_FALSE(bytes.contains("Cert-7f3a"));
      EXPECT_FALSE(bytes.contains("line-two"));
      EXPECT_FALSE(bytes.contains("OldClearValue"));
      S().DeleteSettingMemo(key);
      S().DeleteSetting(key);
    }
  EXPECT_EQ(FSecrets.Get(QStringLiteral("tournament:%1:paypalcertificate").arg(S().TournamentIdentity())),
            std::nullopt);
}

TEST_F(SettingsTest, FreeRoutinesActOnTheCurrentModule) {
  TDM::SetCurrent(FDM.get());
  SetSettingString(QStringLiteral("LTASiebelID"), QStringLiteral("S1"));
  EXPECT_TRUE(HasLTASiebelID());
  EXPECT_FALSE(IsKNLTBDownload());
  TDM::SetCurrent(nullptr);
}
}  // namespace
