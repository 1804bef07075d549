// A junior download from the federation's SOAP service into a real tournament file and a real
// master-list file, both opened again afterwards.
#include "federation/entriesimport.h"
#include "federation/importqorexcelform.h"
#include "federation/korvelhttprio.h"
#include "federation/masterlistlookup.h"
#include "federation/tournamentimport.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "storage/dm.h"
#include "storage/playerdatabase.h"
#include "storage/settings.h"
#include "tests/federation/scriptedservice.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using TService = TScriptedFederationService;

class TFileSettings final : public IFederationSettings {
 public:
  explicit TFileSettings(TDM& dm) : FSettings(dm) {}
  void SetInteger(const QString& name, int32_t value) override { FSettings.SetSettingInteger(name, value); }
  void SetString(const QString& name, const QString& value) override { FSettings.SetSettingString(name, value); }
  void SetBool(const QString& name, bool value) override { FSettings.SetSettingBool(name, value); }
  void SetDate(const QString& name, TDateTime value) override { FSettings.SetSettingFloat(name, value); }

 private:
  TSettings FSettings;
};

const QString DownloadJuniorPackage = QStringLiteral(
    "<s:GetTournamentResult>"
    "<x:Players><x:PlayerDataContract><x:FamilyName>O'Neil</x:FamilyName><x:GenderId>5</x:GenderId>"
    "<x:ProviderPlayerId>P\"1</x:ProviderPlayerId></x:PlayerDataContract></x:Players>"
    "<x:Tournaments><x:TournamentDataContract><x:EndDate>2026-06-07T00:00:00</x:EndDate>"
    "<x:MediaName>Junior Open</x:MediaName><x:ProviderTournamentId>J-42</x:ProviderTournamentId>"
    "<x:StartDate>2026-06-01T00:00:00</x:StartDate><x:TennisCategoryId>3</x:TennisCategoryId>"
    "<x:TournamentDetails><x:TournamentDetailDataContract><x:Drawsheets><x:DrawsheetDataContract>"
    "<x:AgeCategoryId>1</x:AgeCategoryId><x:ClassificationId>1</x:ClassificationId>"
    "<x:DrawsizeFrom>32</x:DrawsizeFrom><x:MatchTypeId>1</x:MatchTypeId><x:PlayerTypeId>5</x:PlayerTypeId>"
    "<x:StructureId>1</x:StructureId></x:DrawsheetDataContract></x:Drawsheets>"
    "</x:TournamentDetailDataContract></x:TournamentDetails>"
    "<x:TournamentEntryLists><x:TournamentEntryListDataContract><x:AgeCategoryId>1</x:AgeCategoryId>"
    "<x:Entries><x:TournamentEntryListEntryDataContract><x:Players>"
    "<x:TournamentEntryListEntryPlayerDataContract><x:PlayerId>P\"1</x:PlayerId>"
    "</x:TournamentEntryListEntryPlayerDataContract></x:Players><x:Position>1</x:Position>"
    "<x:SectionId>1</x:SectionId><x:StatusId>1</x:StatusId></x:TournamentEntryListEntryDataContract></x:Entries>"
    "<x:MatchTypeId>1</x:MatchTypeId><x:PlayerTypeId>5</x:PlayerTypeId></x:TournamentEntryListDataContract>"
    "</x:TournamentEntryLists></x:TournamentDataContract></x:Tournaments></s:GetTournamentResult>");

const QString DownloadStatuses = QStringLiteral(
    "<s:GetPlayerPlayStatusesResult><m:Players><m:PlayerPlayStatusDataContract>"
    "<m:FamilyName>O'Neil</m:FamilyName><m:GenderId>2</m:GenderId><m:GivenName>Ann</m:GivenName>"
    "<m:MembershipId>K'7</m:MembershipId><m:PublicPlayerId>P\"1</m:PublicPlayerId>"
    "</m:PlayerPlayStatusDataContract></m:Players></s:GetPlayerPlayStatusesResult>");

}  // namespace

TEST(FederationImportFiles, AJuniorDownloadIsInBothFilesAfterReopening) {
  TScopedProgramContext context;
  context->Edition = edDEZURA;
  QTemporaryDir dir;
  const QString tournamentFile = dir.filePath(QStringLiteral("junior.jx"));
  const QString masterListFile = dir.filePath(QStringLiteral("jx.pd"));
  TService service;
  service.Script(u"IsTournamentDownloadable"_qs,
                 TService::Xml(TService::Response(u"IsTournamentDownloadable"_qs,
                                                  u"<s:IsTournamentDownloadableResult>true</s:IsTournamentDownloadableResult>"_qs)));
  service.Script(u"GetTournament"_qs, TService::Xml(TService::Response(u"GetTournament"_qs, DownloadJuniorPackage)));
  service.Script(u"GetPlayerPlayStatuses"_qs, TService::Xml(TService::Response(u"GetPlayerPlayStatuses"_qs, DownloadStatuses)));
  service.Script(u"GetOfficials"_qs, TService::Xml(TService::Response(u"GetOfficials"_qs, u"<s:GetOfficialsResult/>"_qs)));
  service.Script(u"GetTournamentRankings"_qs,
                 TService::Xml(TService::Response(u"GetTournamentRankings"_qs, u"<s:GetTournamentRankingsResult/>"_qs)));
  {
    TMemorySecretStore secrets;
    TDM::CreateFile(tournamentFile);
    TDM dm(&secrets);
    dm.Open(tournamentFile);
    TTournament tournament;
    dm.ConnectDB(tournament);
    dm.InstallTransactionHooks(tournament);
    TPlayerDatabase masterList;
    ASSERT_EQ(masterList.Open(masterListFile), TPlayerDatabaseOpening::Created);
    TScriptedUserInterface ui;
    TFileSettings settings(dm);
    TFederationImportServices services;
    services.Service = [] {
      return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
    };
    services.ImportTournament = [&](const TournamentPackageDataContract& package, TKeyType keyType) {
      TTournamentImport import(tournament, settings);
      import.ImportTournament(package, keyType);
      return true;
    };
    services.ImportEntries = [&](const TournamentPackageDataContract& package) {
      TTournamentImport events(tournament, settings);
      TMasterListLookup lookup(masterList, tournament);
      TEntriesImport import(tournament, events, &lookup);
      import.ImportEntries(package);
    };
    TImportQORExcelForm form(tournament, masterList, ui, services);
    form.UserName = form.Password = u"x"_qs;
    form.Page = TImportQORExcelForm::pgDownload;
    form.KeyMen = u"J-42"_qs;
    EXPECT_EQ(form.Next(), TImportQORExcelForm::TNext::Close);
  }
  TMemorySecretStore secrets;
  TDM dm(&secrets);
  dm.Open(tournamentFile);
  TTournament reopened;
  dm.ConnectDB(reopened);
  dm.InstallTransactionHooks(reopened);
  ASSERT_EQ(dm.LoadTournament(reopened), 0);
  ASSERT_EQ(reopened.Events().Count(), 1);
  EXPECT_EQ(reopened.Events()[0]->Name.toStdString(), "GS18");
  EXPECT_EQ(reopened.Events()[0]->MainDrawSize, 32);
  ASSERT_EQ(reopened.Entries().Count(), 1);
  const TPlayer* player = reopened.Entries()[0]->Player1();
  ASSERT_TRUE(player);
  // Filled from the master list: the member ID of the federation id found exactly once.
  EXPECT_EQ(player->MemberID.toStdString(), "K'7");
  EXPECT_EQ(player->ForeignID.toStdString(), "P\"1");
  EXPECT_EQ(dm.Settings().GetSettingString(u"TournamentIDMens"_qs, QString()), u"J-42"_qs);
  EXPECT_EQ(reopened.TournamentDays().Count(), 7);

  TPlayerDatabase masterList;
  ASSERT_EQ(masterList.Open(masterListFile), TPlayerDatabaseOpening::Opened);
  ASSERT_TRUE(masterList.FindMemberID(u"k'7"_qs));
  EXPECT_EQ(masterList.FindMemberID(u"K'7"_qs)->Text("playerid").toStdString(), "P\"1");
}
