// The requests exactly as they leave: envelope bytes against golden files, and the HTTP head.
#include "scriptedservice.h"

#include "federation/clientcredentials.h"
#include "federation/korvelhttprio.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/programcontext.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Compares with soapenvelope_data/<name>.txt: the envelope with a line break between every two
// tags that have nothing between them.
void ExpectEnvelope(const QString& name, const QByteArray& body) {
  QByteArray actual = body;
  actual.replace("><", ">\n<");
  actual += '\n';
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/soapenvelope_data/") + name, QString::fromUtf8(actual));
}

ClientCredentialsDataContract Credentials() {
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, QStringLiteral("desk.official"), QStringLiteral("s3cret&<pw>"));
  return credentials;
}

const QString TournamentKey = QStringLiteral("0A1B-2025-0042");

TournamentPackageDataContract ResultsPackage() {
  TournamentPackageDataContract package;
  PlayerDataContract4& player = package.Players.Edit().emplace_back();
  player.ProviderPlayerId = QStringLiteral("311");
  player.FamilyName = QStringLiteral("O'Neill & Søn");
  player.GenderId = 1;
  player.BirthDate = TSoapDateTime::FromDateTime(EncodeDate(2008, 3, 14));

  OrderOfPlayDataContractV2& order = package.OrderOfPlays.Edit().emplace_back();
  order.ProviderOrderOfPlayId = QStringLiteral("1");
  OrderOfPlayCourtDataContract& court = order.OrderOfPlayCourts.Edit().emplace_back();
  court.ProviderOrderOfPlayCourtId = QStringLiteral("5");
  court.DisplayOrder = 1;  // Description never assigned: it is required, so it goes out as nil
  OrderOfPlayDayDataContract& day = order.OrderOfPlayDays.Edit().emplace_back();
  day.HeaderNote = QStringLiteral("Courts 1 & 2 <indoor>");
  day.PlayDate = TSoapDateTime::FromDateTime(EncodeDate(2025, 6, 2));
  OrderOfPlayMatchDataContract& scheduled = day.OrderOfPlayMatches.Edit().emplace_back();
  scheduled.MatchId = QStringLiteral("901");
  scheduled.OrderOfPlayCourtId = QStringLiteral("5");
  scheduled.ScheduleDateAndTime =
      TSoapDateTime::FromDateTime(EncodeDate(2025, 6, 2) + EncodeTime(10, 30, 0, 0));

  TournamentDataContract& tournament = package.Tournaments.Edit().emplace_back();
  tournament.ProviderTournamentId = QStringLiteral("1");
  tournament.RequesterTournamentId = TournamentKey;
  tournament.TournamentTypeId = 2;
  tournament.IsOutdoor = 1;
  tournament.PrizeMoney = TSoapDecimal::FromCurrency(Currency::Parse(QStringLiteral("15000.50")));
  TournamentDetailDataContract& detail = tournament.TournamentDetails.Edit().emplace_back();
  detail.RequesterTournamentDetailId = QStringLiteral("BS18");  // the provider's id left for nil
  detail.IsOutdoor = true;
  DrawsheetDataContract& draw = detail.Drawsheets.Edit().emplace_back();
  draw.ProviderDrawsheetId = QStringLiteral("12");
  draw.DrawsizeFrom = 32;
  MatchDataContract& match = draw.Matches.Edit().emplace_back();
  match.ProviderMatchId = QStringLiteral("901");
  match.MatchTypeId = 1;
  match.StatusId = 2;
  match.RoundNumber = 1;
  match.Set1Side1Score = 6;
  match.Set1Side2Score = 7;
  match.Set1Side2TieBreakScore = 5;
  match.Side1Player1Id = QStringLiteral("311");
  match.Side1Player1NoPointAllocationFlag = false;
  match.WinningSide = 2;
  SetStatisticsDataContract& set = match.SetsStatistics.Edit().emplace_back();
  set.Set_ = 1;
  set.Side2TotalWinners = 14;
  MatchDataContract& empty = draw.Matches.Edit().emplace_back();
  (void)empty;  // a match nobody filled still carries MatchTypeId and StatusId
  return package;
}

struct TOperation {
  const char* Name;
  std::function<void(TournamentManagementServiceContract&)> Call;
  QString Result;  // inner XML of the scripted response
};

std::vector<TOperation> Operations() {
  const QString yes = QStringLiteral("<s:%1Result>true</s:%1Result>");
  return {
      {"GetOfficials", [](auto& s) { s.GetOfficials(Credentials()); }, {}},
      {"GetPlayerPlayStatuses", [](auto& s) { s.GetPlayerPlayStatuses(Credentials(), TournamentKey); }, {}},
      {"GetTournamentRankings",
       [](auto& s) { s.GetTournamentRankings(Credentials(), TournamentKey, nullptr); },
       {}},
      {"IsTournamentDownloadable", [](auto& s) { s.IsTournamentDownloadable(Credentials(), TournamentKey); },
       yes.arg(QStringLiteral("IsTournamentDownloadable"))},
      {"GetTournament", [](auto& s) { s.GetTournament(Credentials(), TournamentKey); }, {}},
      {"GetTournamentChangeDelta",
       [](auto& s) {
         s.GetTournamentChangeDelta(Credentials(), TournamentKey,
                                    EncodeDate(2025, 6, 1) + EncodeTime(8, 30, 0, 0));
       },
       {}},
      {"IsTournamentResultsUploadable",
       [](auto& s) { s.IsTournamentResultsUploadable(Credentials(), TournamentKey); },
       yes.arg(QStringLiteral("IsTournamentResultsUploadable"))},
      {"SetTournamentResults", [](auto& s) { s.SetTournamentResults(Credentials(), ResultsPackage()); }, {}},
      {"IsTournamentCodeOfConductUploadable",
       [](auto& s) { s.IsTournamentCodeOfConductUploadable(Credentials(), TournamentKey); },
       yes.arg(QStringLiteral("IsTournamentCodeOfConductUploadable"))},
      {"SetTournamentCodeOfConduct",
       [](auto& s) {
         TournamentCodeOfConductDataContract conduct;
         conduct.PublicTournamentId = TournamentKey;
         conduct.PlayerCodeOfConductOffenceIdsToDelete = std::vector<int32_t>{12, 15};
         PlayerCodeOfConductOffenceDataContract& offence =
             conduct.PlayerCodeOfConductOffences.Edit().emplace_back();
         offence.PlayerId = QStringLiteral("Q-77");
         offence.OffenceTypeCode = QStringLiteral("AOB");
         offence.OffenceDate = TSoapDateTime::FromDateTime(EncodeDate(2025, 6, 3));
         offence.FineAmount = TSoapDecimal::FromCurrency(Currency::Parse(QStringLiteral("250")));
         offence.ProviderOffenceId = QStringLiteral("4");
         PlayerLinkDataContract& link = conduct.PlayerLinks.Edit().emplace_back();
         link.ProviderPlayerId = QStringLiteral("311");  // RequesterPlayerId is required: nil
         s.SetTournamentCodeOfConduct(Credentials(), conduct);
       },
       {}},
      {"SetTournamentCodeOfConductPayment",
       [](auto& s) {
         TournamentCodeOfConductPaymentDataContract payment;
         payment.PublicTournamentId = TournamentKey;
         PlayerCodeOfConductOffencePaymentDataContract& paid =
             payment.PlayerCodeOfConductOffencePayments.Edit().emplace_back();
         paid.PlayerId = QStringLiteral("Q-77");
         paid.PaymentAmount = TSoapDecimal::FromCurrency(Currency::Parse(QStringLiteral("125.5")));
         PlayerLinkDataContract& link = payment.PlayerLinks.Edit().emplace_back();
         link.ProviderPlayerId = QStringLiteral("311");
         link.RequesterPlayerId = QStringLiteral("Q-77");
         s.SetTournamentCodeOfConductPayment(Credentials(), payment);
       },
       {}},
      {"VerifyPlayers",
       [](auto& s) {
         PlayersDataContract players;
         PlayerDataContract3& first = players.Players.Edit().emplace_back();
         first.PublicPlayerId = QStringLiteral("Q-77");
         first.FamilyName = QStringLiteral("Łukasz <Jr>");
         first.GenderId = 1;
         first.BirthDate = TSoapDateTime::FromDateTime(EncodeDate(2009, 1, 2));
         PlayerDataContract3& second = players.Players.Edit().emplace_back();
         second.DataExchangePlayerId = 5012;
         second.NationalityCountryCode = QStringLiteral("NED");
         s.VerifyPlayers(Credentials(), TournamentKey, players);
       },
       {}},
  };
}

struct TEnvelopeFixture {
  TScopedProgramContext Context;
  TScriptedFederationService Service;
  TEnvelopeFixture() { Context->Edition = edDEZURA; }
};
}  // namespace

TEST(SoapEnvelope, TheOperationsTheProgramCallsGoOutAsRecorded) {
  TEnvelopeFixture f;
  const std::vector<TOperation> operations = Operations();
  for (const TOperation& op : operations) {
    const QString name = QLatin1String(op.Name);
    f.Service.Script(name,
                     TScriptedFederationService::Xml(TScriptedFederationService::Response(name, op.Result)));
    auto proxy = GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
    ASSERT_NO_THROW(op.Call(*proxy)) << op.Name;
    const std::vector<TLoopbackRequest> requests = f.Service.Requests();
    ASSERT_FALSE(requests.empty());
    const TLoopbackRequest& request = requests.back();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, FederationServicePath);
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.Header("SOAPAction"), "\"urn:" + QByteArray(op.Name) + '"');
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip, deflate");
    ExpectEnvelope(name, request.Body);
  }
  EXPECT_EQ(f.Service.Requests().size(), operations.size());
}

TEST(SoapEnvelope, TheTwoOperationsWithoutCredentialsSendNone) {
  TEnvelopeFixture f;
  f.Service.Script(
      QStringLiteral("IsAlive"),
      TScriptedFederationService::Xml(TScriptedFederationService::Response(
          QStringLiteral("IsAlive"), QStringLiteral("<s:IsAliveResult>true</s:IsAliveResult>"))));
  f.Service.Script(QStringLiteral("myDateTimeTest"),
                   TScriptedFederationService::Xml(TScriptedFederationService::Response(
                       QStringLiteral("myDateTimeTest"),
                       QStringLiteral("<s:myDateTimeTestResult><m:Date1>2025-01-02T03:04:05Z</m:Date1>"
                                      "</s:myDateTimeTestResult>"))));
  auto proxy = GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
  EXPECT_TRUE(proxy->IsAlive());
  const std::optional<TestDataContract> test = proxy->myDateTimeTest();
  ASSERT_TRUE(test);
  EXPECT_EQ(test->Date1().ToXml(), QStringLiteral("2025-01-02T03:04:05Z"));
  EXPECT_FALSE(test->Date2.Specified());
  for (const TLoopbackRequest& request : f.Service.Requests()) {
    EXPECT_FALSE(request.Body.contains("clientCredentials")) << request.Body.constData();
    EXPECT_FALSE(request.Body.contains("desk.official"));
  }
  const std::vector<TLoopbackRequest> requests = f.Service.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[0].Body.contains("<soap:Body><s:IsAlive/></soap:Body>"))
      << requests[0].Body.constData();
}

TEST(SoapEnvelope, APlainTransportAnnouncesNoCompression) {
  TEnvelopeFixture f;
  f.Service.Script(QStringLiteral("IsAlive"),
                   TScriptedFederationService::Xml(TScriptedFederationService::Response(
                       QStringLiteral("IsAlive"), QStringLiteral("<s:IsAliveResult>1</s:IsAliveResult>"))));
  auto proxy = GetTournamentManagementServiceContract();
  EXPECT_TRUE(proxy->IsAlive());
  ASSERT_EQ(f.Service.Requests().size(), 1u);
  EXPECT_TRUE(f.Service.Requests()[0].Header("Accept-Encoding").isEmpty());
}

TEST(SoapEnvelope, NamespacesAreTheConfiguredAuthorityWithFixedPaths) {
  TFederationServiceSettings settings;
  settings.Authority = QStringLiteral("services.federation.test");
  const TSoapNamespaces ns = SoapNamespaces(settings);
  const std::pair<TSoapNamespace, const char*> expected[] = {
      {TSoapNamespace::Service, "services.federation.test/tournamentmanagementgateway/servicecontracts"},
      {TSoapNamespace::Management, "services.federation.test/tournamentmanagement/datacontracts"},
      {TSoapNamespace::Exchange,
       "services.federation.test/tennisdataexchangestandards/datacontract/2012/01/01"},
      {TSoapNamespace::Fault, "services.federation.test/enterpriseservices/faultcontracts/2009/01/01"},
      {TSoapNamespace::Arrays, "http://schemas.microsoft.com/2003/10/Serialization/Arrays"},
      {TSoapNamespace::Serialization, "http://schemas.microsoft.com/2003/10/Serialization/"},
  };
  for (const auto& [which, uri] : expected)
    EXPECT_EQ(ns[static_cast<size_t>(which)].toStdString(), uri);
  settings.Host = QStringLiteral("https://services.federation.test/");
  EXPECT_EQ(
      FederationServiceEndpoint(settings),
      QStringLiteral(
          "https://services.federation.test/TournamentManagement.Gateway/TournamentManagementServices.svc"));
}
