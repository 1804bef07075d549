// The federation's e-mailed files, damaged: the file import refuses each one with the file's
// name and the reason before anything is written, so the tournament file and the master-list
// database stay byte for byte as they were.
#include "federation/entriesimport.h"
#include "federation/importqorexcelform.h"
#include "federation/masterlistimport.h"
#include "federation/masterlistlookup.h"
#include "federation/rankingsimport.h"
#include "federation/tournamentimport.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/xmlerrors.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"
#include "storage/playerdatabase.h"
#include "storage/settings.h"
#include "tests/support/hostilexml.h"
#include "tests/support/scripteduserinterface.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

class THostileFileSettings final : public IFederationSettings {
 public:
  explicit THostileFileSettings(TDM& dm) : FSettings(dm) {}
  void SetInteger(const QString& name, int32_t value) override { FSettings.SetSettingInteger(name, value); }
  void SetString(const QString& name, const QString& value) override { FSettings.SetSettingString(name, value); }
  void SetBool(const QString& name, bool value) override { FSettings.SetSettingBool(name, value); }
  void SetDate(const QString& name, TDateTime value) override { FSettings.SetSettingFloat(name, value); }

 private:
  TSettings FSettings;
};

QByteArray Utf16(const QString& text) {
  QByteArray bytes("\xFF\xFE", 2);
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

const QString GoodTournament = QStringLiteral(
    "<Data><Tournaments><TournamentDataContractV1><ProviderTournamentId>J-42</ProviderTournamentId>"
    "<StartDate>2026-06-01T00:00:00</StartDate><EndDate>2026-06-03T00:00:00</EndDate>"
    "<TennisCategoryId>3</TennisCategoryId><MediaName>Junior Open</MediaName>"
    "<TournamentDetails><TournamentDetailDataContract><Drawsheets><DrawsheetDataContract>"
    "<AgeCategoryId>1</AgeCategoryId><ClassificationId>1</ClassificationId><DrawsizeFrom>32</DrawsizeFrom>"
    "<MatchTypeId>1</MatchTypeId><PlayerTypeId>4</PlayerTypeId><StructureId>1</StructureId>"
    "</DrawsheetDataContract></Drawsheets></TournamentDetailDataContract></TournamentDetails>"
    "<TournamentEntryLists><TournamentEntryListDataContract><AgeCategoryId>1</AgeCategoryId><Entries>"
    "<TournamentEntryListEntryDataContract><Players><TournamentEntryListEntryPlayerDataContract>"
    "<PlayerId>F1</PlayerId></TournamentEntryListEntryPlayerDataContract></Players><Position>1</Position>"
    "<SectionId>1</SectionId><StatusId>1</StatusId></TournamentEntryListEntryDataContract></Entries>"
    "<MatchTypeId>1</MatchTypeId><PlayerTypeId>4</PlayerTypeId></TournamentEntryListDataContract>"
    "</TournamentEntryLists></TournamentDataContractV1></Tournaments>"
    "<Players><PlayerDataContract4><ProviderPlayerId>F1</ProviderPlayerId><FamilyName>Berg</FamilyName>"
    "<GenderId>4</GenderId></PlayerDataContract4></Players></Data>");
const QString GoodPlayers = QStringLiteral(
    "<L><Players><PlayerPlayStatusDataContractV1><MembershipId>M1</MembershipId><PublicPlayerId>F1</PublicPlayerId>"
    "<FamilyName>Berg</FamilyName><GenderId>1</GenderId></PlayerPlayStatusDataContractV1></Players></L>");
const QString GoodOfficials = QStringLiteral(
    "<O><Officials><OfficialDataContractV1><PublicOfficialID>O1</PublicOfficialID><FamilyName>Bakker</FamilyName>"
    "</OfficialDataContractV1></Officials></O>");
// The rank, points, national rank and rating of player F1, each to be replaced by a test.
QString RankingList(const QString& rank = QStringLiteral("9"), const QString& points = QStringLiteral("120.5"),
                    const QString& national = QStringLiteral("3"), const QString& rating = QStringLiteral("4.5")) {
  return QStringLiteral(
             "<R><WorldRankings><W><AgeCategoryId>1</AgeCategoryId><TennisBodyId>1</TennisBodyId>"
             "<PlayerTypeId>4</PlayerTypeId><RankDate>2026-01-05</RankDate><WorldRankingPlayers>"
             "<P><PlayerId>F0</PlayerId><Rank>1</Rank></P>"
             "<P><PlayerId>F1</PlayerId><Rank>%1</Rank><TotalPoints>%2</TotalPoints></P>"
             "</WorldRankingPlayers></W></WorldRankings>"
             "<NationalRankings><N><CountryCode>NED</CountryCode><NationalRankingPlayers>"
             "<P><PlayerId>F1</PlayerId><Rank>%3</Rank></P></NationalRankingPlayers></N></NationalRankings>"
             "<WorldRatings><W><WorldRatingPlayers><P><PlayerId>F1</PlayerId><Rating>%4</Rating></P>"
             "</WorldRatingPlayers></W></WorldRatings></R>")
      .arg(rank, points, national, rating);
}

class HostileImportFilesTest : public ::testing::Test {
 protected:
  HostileImportFilesTest() {
    Context->Edition = edDEZURA;
    TDM::CreateFile(TournamentFile());
    DM.Open(TournamentFile());
    DM.ConnectDB(T);
    EXPECT_EQ(DM.LoadTournament(T), 0);
    EXPECT_EQ(MasterList.Open(Dir.filePath(QStringLiteral("jx.pd"))), TPlayerDatabaseOpening::Created);
    Services.ReadDate = [this](const QString& name) { return TSettings(DM).GetSettingFloat(name, 0); };
    Services.WriteDate = [this](const QString& name, TDateTime value) { TSettings(DM).SetSettingFloat(name, value); };
    // As the program puts the wizard together: each import inside the tournament's update bracket.
    Services.ImportTournamentFromFile = [this](const QString& text, TKeyType keyType) {
      THostileFileSettings settings(DM);
      TTournamentImport import(T, settings);
      T.BeginUpdate();
      try {
        const bool imported = import.ImportTournamentFromFile(text, keyType);
        T.EndUpdate();
        return imported;
      } catch (...) {
        T.EndUpdate();
        throw;
      }
    };
    Services.ImportEntriesFromFile = [this](const QString& text) {
      THostileFileSettings settings(DM);
      TTournamentImport events(T, settings);
      TMasterListLookup lookup(MasterList, T);
      TEntriesImport import(T, events, &lookup);
      import.ShowError = [this](const QString& message) { UI.ShowMessage(TMessageKind::Error, message); };
      T.BeginUpdate();
      import.ImportEntriesFromFile(text);
      T.EndUpdate();
    };
    WriteGoodFiles();
  }

  QString TournamentFile() const { return Dir.filePath(QStringLiteral("junior.jx")); }
  QString Xml(const char* suffix) const { return Dir.filePath(QStringLiteral("J-42-%1.XML").arg(suffix)); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  void WriteGoodFiles() const {
    Write(Xml("Tournament"), Utf16(GoodTournament));
    Write(Xml("PlayerList"), Utf16(GoodPlayers));
    Write(Xml("Officiallist"), Utf16(GoodOfficials));
    Write(Xml("RankingList"), Utf16(RankingList()));
  }
  static QByteArray Hash(const QString& name) {
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
  }
  // What the tournament and the master list hold, on disk and in the model.
  QByteArray State() {
    return Hash(TournamentFile()) + Hash(Dir.filePath(QStringLiteral("jx.pd"))) +
           QByteArray::number(T.Events().Count()) + "/" + QByteArray::number(T.Players().Count()) + "/" +
           QByteArray::number(T.Entries().Count()) + "/" + QByteArray::number(T.TournamentDays().Count());
  }
  std::vector<std::string> Rows(const char* sql) {
    std::vector<std::string> rows;
    SQLite::Statement query(MasterList.Connection(), sql);
    while (query.executeStep())
      rows.push_back(query.getColumn(0).getString() +
                     (query.getColumnCount() > 1 ? "|" + query.getColumn(1).getString() : std::string()));
    return rows;
  }
  bool Import() {
    TImportQORExcelForm form(T, MasterList, UI, Services);
    form.ImportZRP = true;
    return form.ImportFromFiles(Xml("Tournament"), tkJunior);
  }

  QTemporaryDir Dir;
  TScopedProgramContext Context;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament T;
  TPlayerDatabase MasterList;
  TScriptedUserInterface UI;
  TFederationImportServices Services;
};

}  // namespace

TEST_F(HostileImportFilesTest, ADamagedFileIsRefusedWithItsNameAndNothingChanges) {
  // A first, sound import fills the tournament and the master list.
  ASSERT_TRUE(Import());
  ASSERT_EQ(T.Events().Count(), 1);
  ASSERT_EQ(T.Entries().Count(), 1);
  ASSERT_EQ(Rows("SELECT memberid FROM players"), std::vector<std::string>{"M1"});
  const QByteArray before = State();
  for (const char* suffix : {"Tournament", "PlayerList", "Officiallist", "RankingList"}) {
    for (const THostileXml& c : HostileXmlDocuments()) {
      SCOPED_TRACE(std::string(suffix) + ", " + c.Name);
      UI.Messages.clear();
      Write(Xml(suffix), c.Bytes);
      EXPECT_FALSE(Import());
      EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: The file \"%1\" cannot be imported: %2")
                                             .arg(QDir::toNativeSeparators(Xml(suffix)), c.Reason)});
      EXPECT_TRUE(UI.TaskWindows.empty());
      EXPECT_EQ(State(), before);
      WriteGoodFiles();
    }
  }
}

TEST_F(HostileImportFilesTest, ARankPointsOrRatingNoListCanMeanIsRefusedWithItsRow) {
  ASSERT_TRUE(Import());
  const QByteArray before = State();
  const std::vector<std::string> ranks = Rows("SELECT playerid, qor18ranking FROM players");
  const struct {
    const char* Name;
    QString File;
    QString Reason;
  } cases[] = {
      {"negative rank", RankingList(u"-5"_qs), u"world ranking 1, row 2 (player F1): the rank \"-5\" is no whole number from 0 to 2147483647"_qs},
      {"rank past 32 bits", RankingList(u"2147483648"_qs), u"world ranking 1, row 2 (player F1): the rank \"2147483648\" is no whole number from 0 to 2147483647"_qs},
      {"over-long rank", RankingList(u"99999999999"_qs), u"world ranking 1, row 2 (player F1): the rank \"99999999999\" is no whole number from 0 to 2147483647"_qs},
      {"rank that is no number", RankingList(u"first"_qs), u"world ranking 1, row 2 (player F1): the rank \"first\" is no whole number from 0 to 2147483647"_qs},
      {"points of 1e308", RankingList(u"9"_qs, u"1e308"_qs), u"world ranking 1, row 2 (player F1): the points \"1e308\" is no number from 0 to 2147483647"_qs},
      {"points NaN", RankingList(u"9"_qs, u"NaN"_qs), u"world ranking 1, row 2 (player F1): the points \"NaN\" is no number from 0 to 2147483647"_qs},
      {"negative national rank", RankingList(u"9"_qs, u"1"_qs, u"-5"_qs), u"national ranking 1, row 1 (player F1): the rank \"-5\" is no whole number from 0 to 2147483647"_qs},
      {"negative rating", RankingList(u"9"_qs, u"1"_qs, u"3"_qs, u"-5"_qs), u"world rating 1, row 1 (player F1): the rating \"-5\" is no number from 0 to 2147483647"_qs},
      {"rating of infinity", RankingList(u"9"_qs, u"1"_qs, u"3"_qs, u"INF"_qs), u"world rating 1, row 1 (player F1): the rating \"INF\" is no number from 0 to 2147483647"_qs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    Write(Xml("RankingList"), Utf16(c.File));
    EXPECT_FALSE(Import());
    EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: The file \"%1\" cannot be imported: %2")
                                           .arg(QDir::toNativeSeparators(Xml("RankingList")), c.Reason)});
    EXPECT_EQ(State(), before);
  }
  EXPECT_EQ(Rows("SELECT playerid, qor18ranking FROM players"), ranks);
}

// Each reader refuses a damaged file by itself as well, when it is called outside the wizard.
TEST_F(HostileImportFilesTest, EachReaderRefusesADamagedFileItself) {
  ASSERT_TRUE(Import());
  const QByteArray before = State();
  const THostileXml unclosed = HostileXmlDocuments()[3];
  const QByteArray text = unclosed.Bytes;
  const auto refusal = [&](const char* suffix) {
    return QStringLiteral("Error: The file \"%1\" cannot be imported: %2")
        .arg(QDir::toNativeSeparators(Xml(suffix)), unclosed.Reason);
  };
  TMasterListImport masterList(MasterList, UI);
  const struct {
    const char* Suffix;
    std::function<bool()> Read;  // true: refused as a failure
  } readers[] = {
      {"PlayerList", [&] { return masterList.ImportMasterListFromFile(Xml("PlayerList")) == TImportOutcome::Failed; }},
      {"Officiallist", [&] { return masterList.ImportOfficialsFromFile(Xml("Officiallist")) == TImportOutcome::Failed; }},
      {"RankingList", [&] { return masterList.ImportZRPFromFile(Xml("RankingList")) == TImportOutcome::Failed; }},
      {"RankingList", [&] {
         TRankingsImport rankings(MasterList, UI);
         return !rankings.ImportRankingsFromFile(Xml("RankingList"), tkJunior);
       }},
  };
  for (const auto& r : readers) {
    SCOPED_TRACE(r.Suffix);
    UI.Messages.clear();
    Write(Xml(r.Suffix), text);
    EXPECT_TRUE(r.Read());
    EXPECT_EQ(UI.Messages, QStringList{refusal(r.Suffix)});
    EXPECT_EQ(State(), before);
    WriteGoodFiles();
  }
  // The tournament's and the entries' texts, as the wizard hands them over.
  UI.Messages.clear();
  EXPECT_THROW(Services.ImportTournamentFromFile(QString::fromUtf8(text), tkJunior), EXmlParseError);
  Services.ImportEntriesFromFile(QString::fromUtf8(text));
  EXPECT_EQ(UI.Messages, QStringList{u"Error: The entries cannot be imported: "_qs + unclosed.Reason});
  EXPECT_EQ(State(), before);
}
