// The federation data import wizard without its window: the edition's keys, the pages' checks
// and the runs against the federation's SOAP service on a loopback server.
#include "federation/importqorexcelform.h"

#include "federation/korvelhttprio.h"
#include "federation/soapcontracts_tournament.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/federation/scriptedservice.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>

#include <string>
#include <vector>

namespace {

using TService = TScriptedFederationService;

QString Statuses() {
  return QStringLiteral(
      "<s:GetPlayerPlayStatusesResult><m:Players>"
      "<m:PlayerPlayStatusDataContract><m:FamilyName>O'Neil</m:FamilyName><m:GenderId>1</m:GenderId>"
      "<m:MembershipId>M1</m:MembershipId><m:PublicPlayerId>P1</m:PublicPlayerId></m:PlayerPlayStatusDataContract>"
      "<m:PlayerPlayStatusDataContract><m:FamilyName>Berg</m:FamilyName><m:GenderId>2</m:GenderId>"
      "<m:MembershipId>W1</m:MembershipId><m:PublicPlayerId>P2</m:PublicPlayerId></m:PlayerPlayStatusDataContract>"
      "</m:Players></s:GetPlayerPlayStatusesResult>");
}

QString Officials() {
  return QStringLiteral(
      "<s:GetOfficialsResult><m:Officials><m:OfficialDataContract><m:FamilyName>Bakker</m:FamilyName>"
      "<m:PublicOfficialId>O1</m:PublicOfficialId></m:OfficialDataContract></m:Officials></s:GetOfficialsResult>");
}

// A junior ranking package: boys' seeding list of the seeding date only.
QString Rankings() {
  return QStringLiteral(
      "<s:GetTournamentRankingsResult><x:WorldRankings><x:WorldRankingDataContract>"
      "<x:AgeCategoryId>1</x:AgeCategoryId><x:PlayerTypeId>4</x:PlayerTypeId><x:RankCategoryId>1</x:RankCategoryId>"
      "<x:RankDate>2026-01-05T00:00:00</x:RankDate><x:TennisBodyId>1</x:TennisBodyId><x:WorldRankingPlayers>"
      "<x:WorldRankingPlayerDataContract><x:PlayerId>P1</x:PlayerId><x:Rank>3</x:Rank>"
      "</x:WorldRankingPlayerDataContract></x:WorldRankingPlayers></x:WorldRankingDataContract></x:WorldRankings>"
      "</s:GetTournamentRankingsResult>");
}

QByteArray FatalFault(const char* message) {
  return TService::Envelope(
      QStringLiteral("<e:Fault><faultcode>e:Client</faultcode><faultstring xml:lang=\"en-US\">The creator of "
                     "this fault did not specify a Reason.</faultstring><detail>"
                     "<f:FatalFaultContract><f:Message>%1</f:Message></f:FatalFaultContract></detail></e:Fault>")
          .arg(QString::fromUtf8(message)));
}

class ImportQORExcelTest : public ::testing::Test {
 protected:
  ImportQORExcelTest() {
    Context->Edition = edDEZURA;
    Services.Service = [] {
      return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
    };
    Services.ImportTournament = [this](const TournamentPackageDataContract&, TKeyType keyType) {
      Imported << QStringLiteral("tournament %1").arg(keyType);
      return true;
    };
    Services.ImportEntries = [this](const TournamentPackageDataContract&) { Imported << QStringLiteral("entries"); };
    Services.ImportTournamentFromFile = [this](const QString& text, TKeyType keyType) {
      Imported << QStringLiteral("tournament file %1 %2").arg(keyType).arg(text.contains(u"J-42"));
      return true;
    };
    Services.ImportEntriesFromFile = [this](const QString&) { Imported << QStringLiteral("entries file"); };
    Services.ReadDate = [](const QString& name) {
      return name == u"SeedRankingDateBoys"_qs ? 46027.0 : 0.0;  // 2026-01-05
    };
    Service.Script(u"IsTournamentDownloadable"_qs,
                   TService::Xml(TService::Response(u"IsTournamentDownloadable"_qs,
                                                    u"<s:IsTournamentDownloadableResult>true</s:IsTournamentDownloadableResult>"_qs)));
    Service.Script(u"GetTournament"_qs,
                   TService::Xml(TService::Response(u"GetTournament"_qs, u"<s:GetTournamentResult/>"_qs)));
    Service.Script(u"GetPlayerPlayStatuses"_qs, TService::Xml(TService::Response(u"GetPlayerPlayStatuses"_qs, Statuses())));
    Service.Script(u"GetOfficials"_qs, TService::Xml(TService::Response(u"GetOfficials"_qs, Officials())));
    Service.Script(u"GetTournamentRankings"_qs, TService::Xml(TService::Response(u"GetTournamentRankings"_qs, Rankings())));
  }
  std::unique_ptr<TImportQORExcelForm> Form() {
    auto form = std::make_unique<TImportQORExcelForm>(T, File.DB, UI, Services);
    form->OnRunEnded = [this](const TFormProgress& progress) {
      Tasks.clear();
      for (const auto& task : progress.Tasks())
        Tasks.push_back(task.Name.toStdString() + ": " + std::to_string(int(task.Status)));
    };
    return form;
  }
  std::vector<std::string> Operations() const {
    std::vector<std::string> names;
    for (const TLoopbackRequest& r : Service.Requests())
      names.push_back(r.Header("SOAPAction").replace("\"", "").replace("urn:", "").toStdString());
    return names;
  }
  std::vector<std::string> Rows(const char* sql) { return File.Rows(sql); }

  TScopedProgramContext Context;
  TMasterListFile File;
  TTournament T;
  TScriptedUserInterface UI;
  TService Service;
  TFederationImportServices Services;
  QStringList Imported;
  std::vector<std::string> Tasks;
};

}  // namespace

TEST(ImportQORExcelEdition, KeysAndKeyTypesFollowTheEdition) {
  const struct {
    int edition;
    const char* label;
    const char* prefix;
    TKeyType download, file;
    bool oneKey, zrp;
  } cases[] = {
      {edRERUD, "Mens Tournament Key:", "M-", tkMen, tkMen, false, true},
      {edDEZURA, "Junior Tournament Key:", "J-", tkJunior, tkJunior, true, true},
      {edRUREDI, "Masters Tournament Key:", "S-", tkSenior, tkSenior, true, true},
      {edZIVOVA, "Wheelchair Tournament Key:", "WC-", tkWheel, tkWheel, true, false},
      {edRURODE, "Beach Tournament Key:", "B-", tkWheel, tkBeach, true, false},
  };
  TScopedProgramContext context;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    context->Edition = c.edition;
    EXPECT_EQ(TImportQORExcelForm::KeyLabel().toStdString(), c.label);
    EXPECT_EQ(TImportQORExcelForm::KeyPrefix().toStdString(), c.prefix);
    EXPECT_EQ(TImportQORExcelForm::DownloadKeyType(), c.download);
    EXPECT_EQ(TImportQORExcelForm::FileKeyType(), c.file);
    EXPECT_EQ(TImportQORExcelForm::OneKeyEdition(), c.oneKey);
    EXPECT_EQ(TImportQORExcelForm::EditionImportsZRP(), c.zrp);
  }
}

TEST_F(ImportQORExcelTest, TheDownloadPageChecksItsFieldsBeforeCalling) {
  const struct {
    int edition;
    const char* user;
    const char* men;
    const char* women;
    const char* focus;
    const char* message;
  } cases[] = {
      {edDEZURA, "", "J-1", "", "UserName", nullptr},
      {edDEZURA, "desk", "", "", "Key", "Error: Please specify a tournament key."},
      {edDEZURA, "desk", "M-1", "", "", "Error: The juniors tournament key should start with J-."},
      {edZIVOVA, "desk", "W-1", "", "", "Error: The wheelchair tournament key should start with WC-."},
      {edRERUD, "desk", "", "", "", nullptr},
      {edRERUD, "desk", "", "X-1", "", "Error: The women's tournament key should start with W-."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.men) + "/" + c.women);
    Context->Edition = c.edition;
    UI.Messages.clear();
    auto form = Form();
    form->Page = TImportQORExcelForm::pgDownload;
    form->UserName = QString::fromUtf8(c.user);
    form->Password = u"pw"_qs;
    form->KeyMen = QString::fromUtf8(c.men);
    form->KeyWomen = QString::fromUtf8(c.women);
    EXPECT_EQ(form->Next(), TImportQORExcelForm::TNext::Stay);
    EXPECT_EQ(form->FocusField.toStdString(), c.focus);
    EXPECT_EQ(UI.Messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
  }
  EXPECT_TRUE(Service.Requests().empty());
}

TEST_F(ImportQORExcelTest, AJuniorDownloadFillsTheMasterListAndReachesItsLastTask) {
  File.DB.Connection().exec("INSERT INTO players (memberid, gender) VALUES ('OLD', 2)");
  auto form = Form();
  form->Page = TImportQORExcelForm::pgDownload;
  form->UserName = u"desk"_qs;
  form->Password = u"pw"_qs;
  form->KeyMen = u"j-42"_qs;  // the prefix in any case
  EXPECT_EQ(form->Next(), TImportQORExcelForm::TNext::Close);
  EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentDownloadable", "GetTournament",
                                                    "GetPlayerPlayStatuses", "GetOfficials",
                                                    "GetTournamentRankings"}));
  EXPECT_EQ(Imported, (QStringList{u"tournament 3"_qs, u"entries"_qs}));
  EXPECT_EQ(Rows("SELECT memberid, name, qor18ranking FROM players ORDER BY id"),
            (std::vector<std::string>{"M1|O'Neil|3", "W1|Berg|-"}));
  EXPECT_EQ(Rows("SELECT officialid, name FROM officials"), std::vector<std::string>{"O1|Bakker"});
  // Without the boys' acceptance list the rankings step stops with its message.
  EXPECT_EQ(UI.Messages, QStringList{u"Error: Boys entryranking not found."_qs});
  ASSERT_GE(Tasks.size(), 9u);
  EXPECT_EQ(Tasks[7], "Import Boys Ranking: 0");
  EXPECT_EQ(Tasks[8], "Import Boys Acceptance Ranking: 2");
}

TEST_F(ImportQORExcelTest, UntickedStepsStillMarkTheirTasks) {
  auto form = Form();
  form->DownloadMasterListChecked = form->DownloadOfficialsChecked = form->DownloadRankingsChecked = false;
  EXPECT_TRUE(form->DownLoadFiles(u"J-42"_qs, tkJunior));
  EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentDownloadable", "GetTournament"}));
  // Two tasks a skipped step, the entries' one: the list ends at the acceptance lists.
  for (size_t i = 0; i < 9; ++i)
    EXPECT_EQ(Tasks[i].substr(Tasks[i].size() - 1), "0") << Tasks[i];
  EXPECT_EQ(Tasks.back(), "Import Acceptance Lists: -1");
}

TEST_F(ImportQORExcelTest, AFaultIsToldAndTheDownloadGoesOn) {
  Service.Script(u"GetOfficials"_qs, TService::Xml(FatalFault("Officials &amp; more are locked")));
  auto form = Form();
  EXPECT_TRUE(form->DownLoadFiles(u"J-42"_qs, tkJunior));
  ASSERT_GE(UI.Messages.size(), 1);
  EXPECT_EQ(UI.Messages[0], u"Error: Officials & more are locked"_qs);
  EXPECT_EQ(Rows("SELECT count(*) FROM players"), std::vector<std::string>{"2"});
  EXPECT_EQ(Operations().back(), "GetTournamentRankings");
}

TEST_F(ImportQORExcelTest, ATournamentThatIsNotDownloadableEndsTheRunSilently) {
  Service.Script(u"IsTournamentDownloadable"_qs,
                 TService::Xml(TService::Response(u"IsTournamentDownloadable"_qs,
                                                  u"<s:IsTournamentDownloadableResult>false</s:IsTournamentDownloadableResult>"_qs)));
  auto form = Form();
  EXPECT_FALSE(form->DownLoadFiles(u"J-42"_qs, tkJunior));
  EXPECT_TRUE(UI.Messages.isEmpty());
  EXPECT_EQ(Operations(), std::vector<std::string>{"IsTournamentDownloadable"});
  EXPECT_TRUE(Imported.isEmpty());
}

TEST_F(ImportQORExcelTest, TheReDownloadNeedsAKeyAndABox) {
  auto form = Form();
  form->InitReDownload();
  form->ReDownloadUserName = form->ReDownloadPassword = u"x"_qs;
  EXPECT_EQ(form->Next(), TImportQORExcelForm::TNext::Stay);
  TTournamentInformation* men = T.TournamentInformations().Add();
  men->TournamentID = u"J-42"_qs;
  men->QORKeyType = tkJunior;
  T.MensInformation = men;
  EXPECT_EQ(form->Next(), TImportQORExcelForm::TNext::Stay);
  form->ReDownloadOfficials = true;
  EXPECT_EQ(form->Next(), TImportQORExcelForm::TNext::Close);
  EXPECT_EQ(UI.Messages,
            (QStringList{u"Error: You have not downloaded any tournament information before. Please use menu "
                         "function Tournament-Import QOR Data."_qs,
                         u"Error: You must tick at least 1 box."_qs}));
  EXPECT_EQ(Operations(), std::vector<std::string>{"GetOfficials"});
  EXPECT_EQ(Rows("SELECT officialid FROM officials"), std::vector<std::string>{"O1"});
}

TEST_F(ImportQORExcelTest, TheFilesOfAKeyAreImportedFromTheirFolder) {
  const QString tournament = File.Path("J-42-Tournament.XML");
  File.WriteUtf16File(tournament, u"<Data><Tournaments><TournamentDataContractV1><ProviderTournamentId>J-42"
                                  "</ProviderTournamentId></TournamentDataContractV1></Tournaments></Data>"_qs);
  auto form = Form();
  EXPECT_FALSE(form->ImportFromFiles(tournament, tkJunior));
  EXPECT_EQ(UI.Messages, QStringList{u"Error: The PlayerList XML of this tournament could not be located in this folder."_qs});
  UI.Messages.clear();
  File.WriteUtf16File(File.Path("J-42-PlayerList.XML"),
                      u"<L><Players><PlayerPlayStatusDataContractV1><MembershipId>F1</MembershipId>"
                      "<PublicPlayerId>F1</PublicPlayerId><GenderId>1</GenderId></PlayerPlayStatusDataContractV1></Players></L>"_qs);
  File.WriteUtf16File(File.Path("J-42-RankingList.XML"),
                      u"<R><WorldRankings><W><AgeCategoryId>1</AgeCategoryId><TennisBodyId>1</TennisBodyId>"
                      "<PlayerTypeId>4</PlayerTypeId><RankDate>2026-01-05</RankDate><WorldRankingPlayers><P>"
                      "<PlayerId>F1</PlayerId><Rank>9</Rank></P></WorldRankingPlayers></W></WorldRankings></R>"_qs);
  File.WriteUtf16File(File.Path("J-42-Officiallist.XML"), u"<O><Officials/></O>"_qs);
  form->ImportZRP = false;
  EXPECT_TRUE(form->ImportFromFiles(tournament, tkJunior));
  EXPECT_EQ(Imported, (QStringList{u"tournament file 3 1"_qs, u"entries file"_qs}));
  EXPECT_EQ(Rows("SELECT memberid, qor18ranking FROM players"), std::vector<std::string>{"F1|9"});
  EXPECT_EQ(UI.Messages, QStringList{u"Error: Boys entryranking not found."_qs});
}

TEST_F(ImportQORExcelTest, AFileWithoutTournamentKeyIsRefused) {
  const QString name = File.Path("J-1-Tournament.XML");
  File.WriteUtf16File(name, u"<Data><Tournaments/></Data>"_qs);
  auto form = Form();
  EXPECT_FALSE(form->ImportFromFiles(name, tkJunior));
  EXPECT_FALSE(form->ImportFromFiles(File.Path("missing.XML"), tkJunior));
  ASSERT_EQ(UI.Messages.size(), 2);
  EXPECT_EQ(UI.Messages[0], u"Error: No tournament-key was found in this XML file."_qs);
  EXPECT_TRUE(UI.Messages[1].startsWith(u"Error: File not found: "_qs));
}

TEST_F(ImportQORExcelTest, AFailingEntriesImportIsToldAndClosesTheRun) {
  Services.ImportEntries = [](const TournamentPackageDataContract&) {
    throw std::runtime_error("the entries could not be written");
  };
  auto form = Form();
  EXPECT_FALSE(form->DownLoadFiles(u"J-42"_qs, tkJunior));
  EXPECT_TRUE(UI.Messages.contains(u"Error: the entries could not be written"_qs));
  EXPECT_TRUE(UI.TaskWindows.empty());
  EXPECT_EQ(form->Progress(), nullptr);
}

TEST_F(ImportQORExcelTest, TheJuniorsLoginComesOnlyFromTheInstallation) {
  auto none = Form();
  EXPECT_FALSE(none->FillJuniorsLogin());
  Services.JuniorsLogin = [](QString& userName, QString& password) {
    userName = u"desk7"_qs;
    password = u"from the keyring"_qs;
    return true;
  };
  auto form = Form();
  EXPECT_TRUE(form->FillJuniorsLogin());
  EXPECT_EQ(form->UserName, u"desk7"_qs);
  EXPECT_EQ(form->Password, u"from the keyring"_qs);
}
