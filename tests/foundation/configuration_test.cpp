#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// A configuration over a temporary INI file and an in-memory secret store, in the
// general edition (edition key "JX").
class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FScope->Edition = edJX;
    FScope->Organization = 0;
  }

  QString FileName() const { return FDir.filePath(QStringLiteral("options.ini")); }
  TSettingsLocation Location() const { return {FileName(), QSettings::IniFormat}; }
  std::unique_ptr<TConfiguration> Make() { return std::make_unique<TConfiguration>(FSecrets, Location()); }

  // Stores text values under full key paths ("JX/Tennis/RestTime"), as an INI holds them.
  void Seed(std::initializer_list<std::pair<const char*, const char*>> values) {
    QSettings s(FileName(), QSettings::IniFormat);
    for (const auto& [key, value] : values)
      s.setValue(QString::fromUtf8(key), QString::fromUtf8(value));
  }
  QVariant Stored(const char* key) const {
    QSettings s(FileName(), QSettings::IniFormat);
    return s.value(QString::fromUtf8(key));
  }
  QStringList Keys(const char* group) const {
    QSettings s(FileName(), QSettings::IniFormat);
    s.beginGroup(QString::fromUtf8(group));
    return s.childKeys();
  }
  QStringList AllKeys() const {
    QSettings s(FileName(), QSettings::IniFormat);
    return s.allKeys();
  }
  QByteArray FileText() const {
    QFile f(FileName());
    if (!f.open(QIODevice::ReadOnly))
      return {};
    return f.readAll();
  }

  QTemporaryDir FDir;
  TScopedProgramContext FScope;
  TMemorySecretStore FSecrets;
};

void ExpectForcedDisplay(const TConfiguration& c) {
  EXPECT_FALSE(c.ShowMatchColors);
  EXPECT_EQ(c.DatumDisplay, 3);
  EXPECT_EQ(c.TimeFormat, 3);
  EXPECT_EQ(c.NaamDisplay, 0);
  EXPECT_EQ(c.LastNameFormat, 2);
  EXPECT_EQ(c.FirstNameFormat, 0);
}

}  // namespace

TEST(ColorText, StandardNamesOrHexOfTheBgrValue) {
  struct Case {
    TColor color;
    const char* text;
  } cases[] = {
      {0x000000FF, "clRed"},
      {0x00FF0000, "clBlue"},
      {0x00FFFF00, "clAqua"},
      {0x00FFFFFF, "clWhite"},
      {0x000080FF, "$000080FF"},
      {0x00123456, "$00123456"},
      {TColor(0xFF000005), "clWindow"},
      {TColor(0xFF00001F), "$FF00001F"},
      {0x1FFFFFFF, "clNone"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorToString(c.color), QString::fromUtf8(c.text));
    EXPECT_EQ(StringToColor(QString::fromUtf8(c.text)), c.color) << c.text;
  }
}

TEST(ColorText, ReadsNamesInAnyCaseAndRejectsOtherText) {
  struct Case {
    const char* text;
    std::optional<TColor> color;
  } cases[] = {
      {"CLRED", 0x000000FF},       {"clmoneygreen", 0x00C0DCC0},
      {"$000080ff", 0x000080FF},   {"$ff", 0xFF},
      {"red", std::nullopt},       {"", std::nullopt},
      {"$", std::nullopt},         {"255", std::nullopt},
      {"$-0000001", std::nullopt}, {"$+00000FF", std::nullopt},
      {"$ 00000FF", std::nullopt}, {"$0000000FF", std::nullopt},
      {"$0000FFG0", std::nullopt}, {"clRed ", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringToColor(QString::fromUtf8(c.text)), c.color) << c.text;
}

TEST_F(ConfigurationTest, FirstStartReadsNothingAndCreatesNoKey) {
  auto c = Make();
  EXPECT_TRUE(c->Event4.isEmpty());  // construction leaves the event texts empty
  c->Load(QStringLiteral("Tennis"));
  EXPECT_FALSE(QFile::exists(FileName()));
  EXPECT_EQ(c->RestTime, 120);
  EXPECT_EQ(c->PhoneComport, QStringLiteral("COM1"));
  EXPECT_EQ(c->clWedstrijdPLS, 0x000080FF);
  EXPECT_FALSE(c->UnderlinePaymentDue);
  EXPECT_EQ(c->Event4, QStringLiteral("2,4,0,0,0,0,0"));
  EXPECT_EQ(c->Event6, QStringLiteral("1,4,0,0,2,2,3"));
  EXPECT_EQ(c->Event8, QStringLiteral("1,8,0,0,0,0,0"));
  EXPECT_EQ(c->Event16, QStringLiteral("1,16,0,0,0,0,0"));
  EXPECT_EQ(c->Event32, QStringLiteral("1,32,0,0,0,0,0"));
  EXPECT_EQ(c->Event64, QStringLiteral("1,64,0,0,0,0,0"));
  EXPECT_EQ(c->Event128, QStringLiteral("1,128,0,0,0,0,0"));
  EXPECT_EQ(c->Event256, QStringLiteral("1,256,0,0,0,0,0"));
  ExpectForcedDisplay(*c);

  c->Save();
  EXPECT_EQ(Stored("JX/Tennis/RestTime").toString(), QStringLiteral("120"));
  EXPECT_EQ(Stored("JX/Tennis/Event6").toString(), QStringLiteral("1,4,0,0,2,2,3"));
}

TEST_F(ConfigurationTest, SaveWithoutSportWritesNothing) {
  auto c = Make();
  c->Save();
  EXPECT_FALSE(QFile::exists(FileName()));
}

TEST_F(ConfigurationTest, EverySavedValueReadsBack) {
  auto a = Make();
  a->Load(QStringLiteral("Tennis"));
  a->clWedstrijdNW = 0x000000FF;
  a->clWedstrijdNWS = 0x00010203;
  a->clWedstrijdWS = 0x00C0C0C0;
  a->clWedstrijdWSS = 0x00000001;
  a->clWedstrijdAW = 0x00FFFFFF;
  a->clWedstrijdAWS = 0x00000000;
  a->clWedstrijdBT = 0x00808080;
  a->clWedstrijdPL = TColor(0xFF00000F);
  a->clWedstrijdPLS = 0x00ABCDEF;
  a->SetScreenSize = true;
  a->WColWidths = true;
  a->MatchColWidth1 = QStringLiteral("10\r\n20");
  a->MatchColWidth2 = QStringLiteral("30");
  a->MatchColWidth3 = QStringLiteral("40");
  a->SchemaFontGrootte = 11;
  a->SchemaFontNaam = QStringLiteral("Arial");
  a->PhoneComport = QStringLiteral("COM3");
  a->PhonePrefix = QStringLiteral("0");
  a->UseProxy = true;
  a->ProxyAddress = QStringLiteral("proxy.example");
  a->ProxyPort = QStringLiteral("8080");
  a->TournamentFolder = QStringLiteral("/data/t");
  a->EntryFields = QStringLiteral("Name,Club");
  a->PlayerFields = QStringLiteral("Name, Rank");
  a->PlayerOrder = 2;
  a->EntryOrder = 3;
  a->Event4 = QStringLiteral("1,4,1,0,0,0,0");
  a->Event256 = QStringLiteral("1,256,1,0,0,0,0");
  a->PrintGroupDraws = true;
  a->PrintColorDraw = true;
  a->MatchFields = QStringLiteral("Time");
  a->MatchLine = false;
  a->Maximized = false;
  a->UpdateCableNews = true;
  a->CableNewsIP = QStringLiteral("10.0.0.1,10.0.0.2");
  a->CableNewsEnabled = QStringLiteral("1,0");
  a->PrintSections = 1;
  a->PrintSectionsDoubles = 16;
  a->PrintSectionsSingles = 128;
  a->MailLogin = true;
  a->MailServer = QStringLiteral("smtp.example");
  a->MailAccount = QStringLiteral("desk");
  a->MailPassword = QStringLiteral("m@il pass");
  a->FromEmail = QStringLiteral("desk@example");
  a->ScoreSheetShading = 1;
  a->ShowMatchFlags = false;
  a->PlayerWidth = 640;
  a->PlayerHeight = 480;
  a->Tournament1 = QStringLiteral("Open");
  a->TournamentFileName3 = QStringLiteral("/t/c.jx");
  a->CountryCode = QStringLiteral("31");
  a->ShowMatchSearch = false;
  a->MailPort = 587;
  a->CableNewsPort = -1;
  a->MailSSL = true;
  a->BackupFolder = QStringLiteral("/backup");
  a->RestTime = 90;
  a->SinglesBeforeDoubles = true;
  a->EmailMethod = 2;
  a->FormWidth = 1280;
  a->FormHeight = 1024;
  a->Save();

  auto b = Make();
  b->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(b->clWedstrijdNW, 0x000000FF);
  EXPECT_EQ(b->clWedstrijdNWS, 0x00010203);
  EXPECT_EQ(b->clWedstrijdWS, 0x00C0C0C0);
  EXPECT_EQ(b->clWedstrijdWSS, 0x00000001);
  EXPECT_EQ(b->clWedstrijdAW, 0x00FFFFFF);
  EXPECT_EQ(b->clWedstrijdAWS, 0x00000000);
  EXPECT_EQ(b->clWedstrijdBT, 0x00808080);
  EXPECT_EQ(b->clWedstrijdPL, TColor(0xFF00000F));
  EXPECT_EQ(b->clWedstrijdPLS, 0x00ABCDEF);
  EXPECT_TRUE(b->SetScreenSize);
  EXPECT_TRUE(b->WColWidths);
  EXPECT_EQ(b->MatchColWidth1, QStringLiteral("10\r\n20"));
  EXPECT_EQ(b->MatchColWidth2, QStringLiteral("30"));
  EXPECT_EQ(b->MatchColWidth3, QStringLiteral("40"));
  EXPECT_EQ(b->SchemaFontGrootte, 11);
  EXPECT_EQ(b->SchemaFontNaam, QStringLiteral("Arial"));
  EXPECT_EQ(b->PhoneComport, QStringLiteral("COM3"));
  EXPECT_EQ(b->PhonePrefix, QStringLiteral("0"));
  EXPECT_TRUE(b->UseProxy);
  EXPECT_EQ(b->ProxyAddress, QStringLiteral("proxy.example"));
  EXPECT_EQ(b->ProxyPort, QStringLiteral("8080"));
  EXPECT_EQ(b->TournamentFolder, QStringLiteral("/data/t"));
  EXPECT_EQ(b->EntryFields, QStringLiteral("Name,Club"));
  EXPECT_EQ(b->PlayerFields, QStringLiteral("Name, Rank"));
  EXPECT_EQ(b->PlayerOrder, 2);
  EXPECT_EQ(b->EntryOrder, 3);
  EXPECT_EQ(b->Event4, QStringLiteral("1,4,1,0,0,0,0"));
  EXPECT_EQ(b->Event256, QStringLiteral("1,256,1,0,0,0,0"));
  EXPECT_TRUE(b->PrintGroupDraws);
  EXPECT_TRUE(b->PrintColorDraw);
  EXPECT_EQ(b->MatchFields, QStringLiteral("Time"));
  EXPECT_FALSE(b->MatchLine);
  EXPECT_FALSE(b->Maximized);
  EXPECT_TRUE(b->UpdateCableNews);
  EXPECT_EQ(b->CableNewsIP, QStringLiteral("10.0.0.1,10.0.0.2"));
  EXPECT_EQ(b->CableNewsEnabled, QStringLiteral("1,0"));
  EXPECT_EQ(b->PrintSections, 1);
  EXPECT_EQ(b->PrintSectionsDoubles, 16);
  EXPECT_EQ(b->PrintSectionsSingles, 128);
  EXPECT_TRUE(b->MailLogin);
  EXPECT_EQ(b->MailServer, QStringLiteral("smtp.example"));
  EXPECT_EQ(b->MailAccount, QStringLiteral("desk"));
  EXPECT_EQ(b->MailPassword, QStringLiteral("m@il pass"));
  EXPECT_EQ(b->FromEmail, QStringLiteral("desk@example"));
  EXPECT_EQ(b->ScoreSheetShading, 1);
  EXPECT_FALSE(b->ShowMatchFlags);
  EXPECT_EQ(b->PlayerWidth, 640);
  EXPECT_EQ(b->PlayerHeight, 480);
  EXPECT_EQ(b->Tournament1, QStringLiteral("Open"));
  EXPECT_EQ(b->TournamentFileName3, QStringLiteral("/t/c.jx"));
  EXPECT_EQ(b->CountryCode, QStringLiteral("31"));
  EXPECT_FALSE(b->ShowMatchSearch);
  EXPECT_EQ(b->MailPort, 587);
  EXPECT_EQ(b->CableNewsPort, -1);
  EXPECT_TRUE(b->MailSSL);
  EXPECT_EQ(b->BackupFolder, QStringLiteral("/backup"));
  EXPECT_EQ(b->RestTime, 90);
  EXPECT_TRUE(b->SinglesBeforeDoubles);
  EXPECT_EQ(b->EmailMethod, 2);
  EXPECT_EQ(b->FormWidth, 1280);
  EXPECT_EQ(b->FormHeight, 1024);
  ExpectForcedDisplay(*b);

  // The stored forms: booleans as 0/1, colours as colour text, Save's own spellings.
  EXPECT_EQ(Stored("JX/Tennis/SetScreenSize").toString(), QStringLiteral("1"));
  EXPECT_EQ(Stored("JX/Tennis/MatchLine").toString(), QStringLiteral("0"));
  EXPECT_EQ(Stored("JX/Tennis/clWedstrijdNW").toString(), QStringLiteral("clRed"));
  EXPECT_EQ(Stored("JX/Tennis/clWedstrijdPLS").toString(), QStringLiteral("$00ABCDEF"));
  const QStringList keys = Keys("JX/Tennis");
  for (const char* name :
       {"formWidth", "formHeight", "ScoreSheetShading", "PrintShowScheduledMatches", "BmpDir"})
    EXPECT_TRUE(keys.contains(QString::fromUtf8(name))) << name;
  for (const char* name : {"UnderlinePaymentDue", "SportName", "MailPassword", "LTAUserName", "LTAPassword"})
    EXPECT_FALSE(keys.contains(QString::fromUtf8(name), Qt::CaseInsensitive)) << name;
}

TEST_F(ConfigurationTest, PasswordsStayOutOfTheSettingsFile) {
  FScope->Organization = 17;
  Seed({{"JX/Tennis/MailPassword", "old-secret"}, {"JX/Tennis/ltapassword", "old-secret"}});
  auto a = Make();
  a->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(a->MailPassword, QStringLiteral("old-secret"));  // taken over; the Save moves it
  a->MailPassword = QStringLiteral("first-secret");
  a->LTAPassword = QStringLiteral("second-secret");
  a->Save();
  EXPECT_FALSE(FileText().contains("secret"));
  EXPECT_EQ(FSecrets.Get(QStringLiteral("JX/Tennis/MailPassword")), QStringLiteral("first-secret"));
  EXPECT_EQ(FSecrets.Get(QStringLiteral("JX/Tennis/LTAPassword")), QStringLiteral("second-secret"));

  auto b = Make();
  b->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(b->MailPassword, QStringLiteral("first-secret"));
  EXPECT_EQ(b->LTAPassword, QStringLiteral("second-secret"));

  // Clearing a password removes it from the store.
  b->MailPassword.clear();
  b->Save();
  EXPECT_EQ(FSecrets.Get(QStringLiteral("JX/Tennis/MailPassword")), std::nullopt);
}

TEST_F(ConfigurationTest, ClearPasswordsLeaveTheFileWhateverTheOrganization) {
  for (int organization : {17, 0, 18}) {
    SCOPED_TRACE(organization);
    QFile::remove(FileName());
    FScope->Organization = organization;
    Seed({{"JX/Tennis/MailPassword", "clear-secret-1"},
          {"JX/Tennis/LTAPassword", "clear-secret-2"},
          {"JX/Tennis/ltapassword", "clear-secret-3"},
          {"JX/Tennis/RestTime", "30"}});
    auto c = Make();
    c->Load(QStringLiteral("Tennis"));
    c->Save();
    EXPECT_FALSE(FileText().contains("clear-secret")) << FileText().toStdString();
    EXPECT_EQ(Stored("JX/Tennis/RestTime").toString(), QStringLiteral("30"));
  }
}

// Passwords an earlier version kept in the clear, wherever they lie below the edition key,
// leave the file at the next Save and read back from the secret store.
TEST_F(ConfigurationTest, ClearPasswordsAnywhereMoveToTheSecretStore) {
  struct Case {
    const char* name;
    const char* key;             // where the clear password lies
    const char* storeKey;        // where the store holds it afterwards
    const char* loadSport;       // the sport loaded and saved
    const char* readBackBy;      // the sport whose Load reads it back ("" : the edition key's)
    const char* alreadyInStore;  // a newer password the store already holds there, or nullptr
  } cases[] = {
      {"under the edition key", "JX/MailPassword", "JX/MailPassword", "Tennis", "", nullptr},
      {"under another sport's key", "JX/Squash/MailPassword", "JX/Squash/MailPassword", "Tennis", "Squash",
       nullptr},
      {"under the loaded sport's key", "JX/Tennis/mailpassword", "JX/Tennis/MailPassword", "Tennis", "Tennis",
       nullptr},
      {"LTA password of another organization", "JX/Tennis/LTAPassword", "JX/Tennis/LTAPassword", "Tennis",
       nullptr, nullptr},
      {"under another sport's key, the store newer", "JX/Squash/MailPassword", "JX/Squash/MailPassword",
       "Tennis", "Squash", "newer-pw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(FileName());
    FSecrets = TMemorySecretStore();
    Seed({{c.key, "clear-pw"}, {"JX/Tennis/RestTime", "30"}, {"JX/Squash/RestTime", "40"}});
    if (c.alreadyInStore)
      FSecrets.Set(QString::fromLatin1(c.storeKey), QString::fromLatin1(c.alreadyInStore));
    auto a = Make();
    a->Load(QString::fromLatin1(c.loadSport));
    a->Save();
    EXPECT_FALSE(FileText().contains("clear-pw")) << FileText().toStdString();
    const QString expected = QString::fromLatin1(c.alreadyInStore ? c.alreadyInStore : "clear-pw");
    EXPECT_EQ(FSecrets.Get(QString::fromLatin1(c.storeKey)), expected);
    EXPECT_EQ(Stored("JX/Squash/RestTime").toString(), QStringLiteral("40"));  // nothing else goes
    if (c.readBackBy) {
      auto b = Make();
      b->Load(QString::fromLatin1(c.readBackBy));
      EXPECT_EQ(b->MailPassword, expected);
    }
  }
}

TEST_F(ConfigurationTest, UnreadableValueIsSkippedAlone) {
  struct Case {
    const char* label;
    const char* key;
    const char* text;
  } cases[] = {
      {"integer stored as words", "RestTime", "two hours"},
      {"integer with a fraction", "RestTime", "90.5"},
      {"integer beyond 32 bits", "RestTime", "4294967296"},
      {"boolean as a word", "SinglesBeforeDoubles", "true"},
      {"colour without a name", "clWedstrijdNW", "navyish"},
      {"colour as a decimal number", "clWedstrijdNW", "255"},
      {"series end value", "ScoresheetShading", "x"},
      {"guarded value", "CableNewsPort", "port"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QFile::remove(FileName());
    // Values before and after the bad one, in both the series and the guarded part.
    Seed({{"JX/Tennis/TournamentFolder", "/before"},
          {"JX/Tennis/RestTime", "45"},
          {"JX/Tennis/SinglesBeforeDoubles", "1"},
          {"JX/Tennis/clWedstrijdNW", "clTeal"},
          {"JX/Tennis/ScoresheetShading", "0"},
          {"JX/Tennis/CountryCode", "44"},
          {"JX/Tennis/UseProxy", "1"},
          {"JX/Tennis/CableNewsPort", "2000"},
          {"JX/Tennis/PlayerHeight", "300"}});
    Seed({{(std::string("JX/Tennis/") + c.key).c_str(), c.text}});
    auto conf = Make();
    conf->Load(QStringLiteral("Tennis"));

    const std::string bad = c.key;
    EXPECT_EQ(conf->TournamentFolder, QStringLiteral("/before"));
    EXPECT_EQ(conf->RestTime, bad == "RestTime" ? 120 : 45);
    EXPECT_EQ(conf->SinglesBeforeDoubles, bad != "SinglesBeforeDoubles");
    EXPECT_EQ(conf->clWedstrijdNW, bad == "clWedstrijdNW" ? 0x00FF0000 : 0x00808000);
    EXPECT_EQ(conf->ScoreSheetShading, bad == "ScoresheetShading" ? 2 : 0);
    EXPECT_EQ(conf->CountryCode, QStringLiteral("44"));
    EXPECT_TRUE(conf->UseProxy);
    EXPECT_EQ(conf->CableNewsPort, bad == "CableNewsPort" ? 13333 : 2000);
    EXPECT_EQ(conf->PlayerHeight, 300);
    ExpectForcedDisplay(*conf);
  }
}

TEST_F(ConfigurationTest, UnreadableRestTimeKeepsThePreviousSportsValue) {
  Seed({{"JX/Tennis/RestTime", "45"}, {"JX/Squash/RestTime", "soon"}, {"JX/Squash/MailPort", "465"}});
  auto c = Make();
  c->Load(QStringLiteral("Tennis"));
  c->Load(QStringLiteral("Squash"));
  EXPECT_EQ(c->RestTime, 45);
  EXPECT_EQ(c->MailPort, 465);
}

TEST_F(ConfigurationTest, ValueAndKeyNamesMatchInAnyLetterCase) {
  struct Case {
    const char* label;
    const char* key;
    const char* sport;
  } cases[] = {
      {"Load's spelling", "JX/Tennis/FormWidth", "Tennis"},
      {"Save's spelling", "JX/Tennis/formWidth", "Tennis"},
      {"other case", "JX/Tennis/FORMWIDTH", "Tennis"},
      {"key names in other case", "jx/TENNIS/formWidth", "Tennis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QFile::remove(FileName());
    Seed({{c.key, "777"}});
    auto conf = Make();
    conf->Load(QString::fromUtf8(c.sport));
    EXPECT_EQ(conf->FormWidth, 777);
    // Saving leaves the value once, under Save's spelling.
    conf->FormWidth = 778;
    conf->Save();
    const QStringList keys = AllKeys();
    EXPECT_EQ(keys.filter(QStringLiteral("formwidth"), Qt::CaseInsensitive).size(), 1)
        << keys.join(u' ').toStdString();
    auto again = Make();
    again->Load(QString::fromUtf8(c.sport));
    EXPECT_EQ(again->FormWidth, 778);
  }
}

TEST_F(ConfigurationTest, LoadAndSaveSpellingsNameOneValue) {
  FScope->Organization = 17;
  Seed({{"JX/Tennis/scoresheetshading", "1"},
        {"JX/Tennis/LTAUserName", "member"},
        {"JX/Tennis/FORMHEIGHT", "600"}});
  auto c = Make();
  c->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(c->ScoreSheetShading, 1);
  EXPECT_EQ(c->LTAUsername, QStringLiteral("member"));
  EXPECT_EQ(c->FormHeight, 600);
}

TEST_F(ConfigurationTest, SportWithoutKeyStartsFromTheEditionKey) {
  Seed({{"JX/RestTime", "30"}, {"JX/Squash/RestTime", "45"}, {"JX/Squash/MailServer", "smtp.squash"}});
  auto c = Make();
  c->Load(QStringLiteral("Squash"));
  c->MailServer = QStringLiteral("smtp.memory");  // changed in memory after the Load
  c->Load(QStringLiteral("Tennis"));

  // The sport key now holds the values that were in memory ...
  EXPECT_EQ(Stored("JX/Tennis/RestTime").toString(), QStringLiteral("45"));
  EXPECT_EQ(Stored("JX/Tennis/MailServer").toString(), QStringLiteral("smtp.memory"));
  // ... and what the edition key holds is read over them.
  EXPECT_EQ(c->RestTime, 30);
  EXPECT_EQ(c->MailServer, QStringLiteral("smtp.memory"));
  ExpectForcedDisplay(*c);
}

TEST_F(ConfigurationTest, EditionKeyWithOnlyOtherSportsCountsAsExisting) {
  Seed({{"JX/Squash/RestTime", "45"}});
  auto c = Make();
  c->RestTime = 60;
  c->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(c->RestTime, 60);
  EXPECT_EQ(Stored("JX/Tennis/RestTime").toString(), QStringLiteral("60"));
}

TEST_F(ConfigurationTest, WithoutTheEditionKeyNothingIsCreated) {
  Seed({{"DEZURA/Tennis/RestTime", "45"}});
  auto c = Make();
  c->RestTime = 60;
  c->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(c->RestTime, 60);
  EXPECT_EQ(c->Event8, QStringLiteral("1,8,0,0,0,0,0"));
  EXPECT_EQ(AllKeys(), QStringList{QStringLiteral("DEZURA/Tennis/RestTime")});
}

TEST_F(ConfigurationTest, EditionCodeNamesTheEditionKey) {
  struct Case {
    int edition;
    const char* key;
  } cases[] = {{edJX, "JX/Tennis/RestTime"},         {edRERUD, "RERUD/Tennis/RestTime"},
               {edDEZURA, "DEZURA/Tennis/RestTime"}, {edMVJX, "MVJX/Tennis/RestTime"},
               {edRUREDI, "RUREDI/Tennis/RestTime"}, {edZIVOVA, "ZIVOVA/Tennis/RestTime"},
               {edRURODE, "RURODE/Tennis/RestTime"}, {4, "JX/Tennis/RestTime"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    QFile::remove(FileName());
    FScope->Edition = c.edition;
    auto conf = Make();
    conf->Load(QStringLiteral("Tennis"));
    conf->Save();
    EXPECT_TRUE(AllKeys().contains(QString::fromUtf8(c.key)));
  }
}

TEST_F(ConfigurationTest, SixDisplaySettingsAreForcedOnEveryLoad) {
  Seed({{"JX/Tennis/ShowMatchColors", "1"},
        {"JX/Tennis/DatumDisplay", "1"},
        {"JX/Tennis/TimeFormat", "0"},
        {"JX/Tennis/NaamDisplay", "2"},
        {"JX/Tennis/LastNameFormat", "0"},
        {"JX/Tennis/FirstNameFormat", "1"}});
  auto c = Make();
  c->Load(QStringLiteral("Tennis"));
  ExpectForcedDisplay(*c);
  // A change is saved, yet the next Load replaces it again.
  c->DatumDisplay = 1;
  c->Save();
  EXPECT_EQ(Stored("JX/Tennis/DatumDisplay").toString(), QStringLiteral("1"));
  c->Load(QStringLiteral("Tennis"));
  ExpectForcedDisplay(*c);
}

TEST_F(ConfigurationTest, MissingValuesKeepThePreviousSportsValuesButEventsTakeDefaults) {
  Seed({{"JX/Tennis/RestTime", "45"},
        {"JX/Tennis/Event16", "2,16,0,0,0,0,0"},
        {"JX/Squash/MailPort", "465"},
        {"JX/Squash/Event32", "2,32,0,0,0,0,0"}});
  auto c = Make();
  c->Load(QStringLiteral("Tennis"));
  EXPECT_EQ(c->Event16, QStringLiteral("2,16,0,0,0,0,0"));
  c->Load(QStringLiteral("Squash"));
  EXPECT_EQ(c->RestTime, 45);
  EXPECT_EQ(c->MailPort, 465);
  EXPECT_EQ(c->Event16, QStringLiteral("1,16,0,0,0,0,0"));
  EXPECT_EQ(c->Event32, QStringLiteral("2,32,0,0,0,0,0"));
}

TEST_F(ConfigurationTest, LtaValuesOnlyForOrganization17) {
  for (int organization : {17, 0, 18}) {
    SCOPED_TRACE(organization);
    QFile::remove(FileName());
    FSecrets.Remove(QStringLiteral("JX/Tennis/LTAPassword"));
    FScope->Organization = organization;
    Seed({{"JX/Tennis/LTAUserName", "stored"}, {"JX/Tennis/LTARemember", "1"}});
    FSecrets.Set(QStringLiteral("JX/Tennis/LTAPassword"), QStringLiteral("stored-pw"));

    auto c = Make();
    c->Load(QStringLiteral("Tennis"));
    const bool lta = organization == 17;
    EXPECT_EQ(c->LTAUsername, lta ? QStringLiteral("stored") : QString());
    EXPECT_EQ(c->LTARemember, lta);
    EXPECT_EQ(c->LTAPassword, lta ? QStringLiteral("stored-pw") : QString());

    c->LTAUsername = QStringLiteral("changed");
    c->LTARemember = false;
    c->LTAPassword = QStringLiteral("changed-pw");
    c->Save();
    EXPECT_EQ(Stored("JX/Tennis/LTAUserName").toString(),
              lta ? QStringLiteral("changed") : QStringLiteral("stored"));
    EXPECT_EQ(Stored("JX/Tennis/LTARemember").toString(), lta ? QStringLiteral("0") : QStringLiteral("1"));
    EXPECT_EQ(FSecrets.Get(QStringLiteral("JX/Tennis/LTAPassword")),
              lta ? QStringLiteral("changed-pw") : QStringLiteral("stored-pw"));
  }
}

TEST_F(ConfigurationTest, AddRecentFile) {
  struct Case {
    const char* label;
    const char* name;
    const char* file;
    const char* expected;  // name=file of entries 1, 2, 3
  } cases[] = {
      {"new file enters at the top", "New", "/n.jx", "New=/n.jx A=/a.jx B=/b.jx"},
      {"first file only gets its name", "A2", "/A.JX", "A2=/A.JX B=/b.jx C=/c.jx"},
      {"second file swaps with the first", "B2", "/b.jx", "B2=/b.jx A=/a.jx C=/c.jx"},
      {"third file goes first", "C2", "/c.jx", "C2=/c.jx A=/a.jx B=/b.jx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto conf = Make();
    conf->Tournament1 = QStringLiteral("A");
    conf->TournamentFileName1 = QStringLiteral("/a.jx");
    conf->Tournament2 = QStringLiteral("B");
    conf->TournamentFileName2 = QStringLiteral("/b.jx");
    conf->Tournament3 = QStringLiteral("C");
    conf->TournamentFileName3 = QStringLiteral("/c.jx");
    conf->AddRecentFile(QString::fromUtf8(c.name), QString::fromUtf8(c.file));
    const QString list = conf->Tournament1 + u'=' + conf->TournamentFileName1 + u' ' + conf->Tournament2 +
                         u'=' + conf->TournamentFileName2 + u' ' + conf->Tournament3 + u'=' +
                         conf->TournamentFileName3;
    EXPECT_EQ(list, QString::fromUtf8(c.expected));
  }
}

TEST_F(ConfigurationTest, RecentFilesFillFromEmpty) {
  auto c = Make();
  c->AddRecentFile(QStringLiteral("A"), QStringLiteral("/a.jx"));
  c->AddRecentFile(QStringLiteral("B"), QStringLiteral("/b.jx"));
  c->AddRecentFile(QStringLiteral("A again"), QStringLiteral("/a.jx"));
  EXPECT_EQ(c->TournamentFileName1, QStringLiteral("/a.jx"));
  EXPECT_EQ(c->Tournament1, QStringLiteral("A again"));
  EXPECT_EQ(c->TournamentFileName2, QStringLiteral("/b.jx"));
  EXPECT_EQ(c->TournamentFileName3, QString());
}
