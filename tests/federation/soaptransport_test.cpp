// Replies as the service may send them, over the wire: results read into contracts, compressed
// replies, every kind of failure with its error class and message.
#include "scriptedservice.h"

#include "federation/korvelhttprio.h"
#include "federation/soaperrors.h"
#include "federation/tournamentmanagementservicecontract.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using TService = TScriptedFederationService;

ClientCredentialsDataContract TransportCredentials() {
  ClientCredentialsDataContract credentials;
  credentials.UserName = QStringLiteral("desk");
  credentials.Password = QStringLiteral("pw");
  return credentials;
}

std::unique_ptr<TournamentManagementServiceContract> Proxy(int timeoutMs = TKorvelHTTPRIO::DefaultTimeout) {
  auto rio = std::make_unique<TKorvelHTTPRIO>();
  rio->ConnectTimeout = rio->SendTimeout = rio->ReceiveTimeout = timeoutMs;
  return GetTournamentManagementServiceContract(QString(), std::move(rio));
}

const QString PackageResult = QStringLiteral(
    "<s:GetTournamentResult>"
    "<x:OrderOfPlays i:nil=\"true\"/>"
    "<x:Players><x:PlayerDataContract><x:FamilyName>de Vries &amp; Zn</x:FamilyName>"
    "<x:ProviderPlayerId>88</x:ProviderPlayerId></x:PlayerDataContract></x:Players>"
    "<x:Tournaments><x:TournamentDataContract><x:IsOutdoor>1</x:IsOutdoor>"
    "<x:PrizeMoney>25000.00</x:PrizeMoney><x:StartDate>2025-06-01T00:00:00</x:StartDate>"
    "<x:TournamentDetails><x:TournamentDetailDataContract><x:IsOutdoor>true</x:IsOutdoor>"
    "<x:ProviderTournamentDetailId>D1</x:ProviderTournamentDetailId></x:TournamentDetailDataContract>"
    "</x:TournamentDetails><x:TournamentTypeId>3</x:TournamentTypeId></x:TournamentDataContract>"
    "</x:Tournaments></s:GetTournamentResult>");

// The replies of the operations the program calls, and what must be read from each.
struct TReplyCase {
  const char* Operation;
  QString Result;
  std::function<void(TournamentManagementServiceContract&)> Check;
};

std::vector<TReplyCase> ReplyCases() {
  const QString key = QStringLiteral("K1");
  return {
      {"GetOfficials",
       QStringLiteral(
           "<s:GetOfficialsResult><m:CreationDate>2025-05-30T12:00:00Z</m:CreationDate><m:Officials>"
           "<m:OfficialDataContract><m:ChairUmpireCertificationId>3</m:ChairUmpireCertificationId>"
           "<m:FamilyName>Bakker</m:FamilyName><m:GenderId>2</m:GenderId></m:OfficialDataContract>"
           "</m:Officials></s:GetOfficialsResult>"),
       [](auto& s) {
         const auto officials = s.GetOfficials(TransportCredentials());
         ASSERT_TRUE(officials);
         ASSERT_EQ(officials->Officials().size(), 1u);
         EXPECT_EQ(officials->Officials()[0].ChairUmpireCertificationId(), 3);
         EXPECT_EQ(officials->Officials()[0].FamilyName(), QStringLiteral("Bakker"));
         EXPECT_FALSE(officials->Officials()[0].EmailAddress.Specified());
       }},
      {"GetPlayerPlayStatuses",
       QStringLiteral("<s:GetPlayerPlayStatusesResult><m:Players><m:PlayerPlayStatusDataContract>"
                      "<m:CurrentYearFinesOutstanding>12.50</m:CurrentYearFinesOutstanding>"
                      "<m:PublicPlayerId>Q-1</m:PublicPlayerId><m:SuspendedFlag>false</m:SuspendedFlag>"
                      "</m:PlayerPlayStatusDataContract><m:PlayerPlayStatusDataContract i:nil=\"true\"/>"
                      "</m:Players></s:GetPlayerPlayStatusesResult>"),
       [key](auto& s) {
         const auto statuses = s.GetPlayerPlayStatuses(TransportCredentials(), key);
         ASSERT_TRUE(statuses);
         ASSERT_EQ(statuses->Players().size(), 2u);
         EXPECT_EQ(statuses->Players()[0].CurrentYearFinesOutstanding().Text(), QStringLiteral("12.50"));
         EXPECT_TRUE(statuses->Players()[0].SuspendedFlag.Specified());
         EXPECT_FALSE(statuses->Players()[0].SuspendedFlag());
         EXPECT_FALSE(statuses->CreationDate.Specified());
       }},
      {"GetTournamentRankings",
       QStringLiteral(
           "<s:GetTournamentRankingsResult><x:NationalRankings><x:NationalRankingDataContract>"
           "<x:NationalRankingPlayers><x:NationalRankingPlayerDataContract><x:PlayerId>88</x:PlayerId>"
           "<x:Rank>4</x:Rank></x:NationalRankingPlayerDataContract></x:NationalRankingPlayers>"
           "</x:NationalRankingDataContract></x:NationalRankings></s:GetTournamentRankingsResult>"),
       [key](auto& s) {
         const auto rankings = s.GetTournamentRankings(TransportCredentials(), key, nullptr);
         ASSERT_TRUE(rankings);
         ASSERT_EQ(rankings->NationalRankings().size(), 1u);
         EXPECT_EQ(rankings->NationalRankings()[0].NationalRankingPlayers()[0].Rank(), 4);
       }},
      {"IsTournamentDownloadable",
       QStringLiteral("<s:IsTournamentDownloadableResult>true</s:IsTournamentDownloadableResult>"),
       [key](auto& s) { EXPECT_TRUE(s.IsTournamentDownloadable(TransportCredentials(), key)); }},
      {"GetTournament", PackageResult,
       [key](auto& s) {
         const auto package = s.GetTournament(TransportCredentials(), key);
         ASSERT_TRUE(package);
         EXPECT_TRUE(package->OrderOfPlays.Specified());
         EXPECT_TRUE(package->OrderOfPlays().empty());
         EXPECT_EQ(package->Players()[0].FamilyName(), QStringLiteral("de Vries & Zn"));
         const TournamentDataContract& t = package->Tournaments()[0];
         EXPECT_EQ(t.IsOutdoor(), 1);
         EXPECT_EQ(t.PrizeMoney().Text(), QStringLiteral("25000.00"));
         EXPECT_EQ(t.TournamentTypeId(), 3);
         EXPECT_TRUE(t.TournamentDetails()[0].IsOutdoor());
         EXPECT_FALSE(package->TournamentOfficials.Specified());
       }},
      {"GetTournamentChangeDelta",
       QStringLiteral(
           "<s:GetTournamentChangeDeltaResult><m:CreationDate>2025-06-01T09:00:00Z</m:CreationDate>"
           "</s:GetTournamentChangeDeltaResult>"),
       [key](auto& s) {
         const auto delta = s.GetTournamentChangeDelta(TransportCredentials(), key, EncodeDate(2025, 6, 1));
         ASSERT_TRUE(delta);
         EXPECT_FALSE(delta->MatchChangeDelta.Specified());
         EXPECT_TRUE(delta->MatchChangeDelta().empty());
         EXPECT_TRUE(delta->MatchScheduleChangeDelta().empty());
       }},
      {"IsTournamentResultsUploadable",
       QStringLiteral("<s:IsTournamentResultsUploadableResult>false</s:IsTournamentResultsUploadableResult>"),
       [key](auto& s) { EXPECT_FALSE(s.IsTournamentResultsUploadable(TransportCredentials(), key)); }},
      {"SetTournamentResults", QString(),
       [](auto& s) {
         EXPECT_NO_THROW(s.SetTournamentResults(TransportCredentials(), TournamentPackageDataContract()));
       }},
      {"IsTournamentCodeOfConductUploadable", QString(),
       [key](auto& s) { EXPECT_FALSE(s.IsTournamentCodeOfConductUploadable(TransportCredentials(), key)); }},
      {"SetTournamentCodeOfConduct", QString(),
       [](auto& s) {
         EXPECT_NO_THROW(
             s.SetTournamentCodeOfConduct(TransportCredentials(), TournamentCodeOfConductDataContract()));
       }},
      {"SetTournamentCodeOfConductPayment", QString(),
       [](auto& s) {
         EXPECT_NO_THROW(s.SetTournamentCodeOfConductPayment(TransportCredentials(),
                                                             TournamentCodeOfConductPaymentDataContract()));
       }},
      {"VerifyPlayers", QStringLiteral("<s:VerifyPlayersResult i:nil=\"true\"/>"),
       [key](auto& s) { EXPECT_FALSE(s.VerifyPlayers(TransportCredentials(), key, PlayersDataContract())); }},
  };
}

QByteArray Fault(const QString& detail) {
  return TService::Envelope(
      QStringLiteral("<e:Fault><faultcode>e:Client</faultcode>"
                     "<faultstring xml:lang=\"en-US\">The creator of this fault did not "
                     "specify a Reason.</faultstring><detail>%1</detail></e:Fault>")
          .arg(detail));
}

// Runs one call against a scripted reply and hands back the exception it raised.
std::exception_ptr Failure(const TLoopbackReply& reply, int timeoutMs = TKorvelHTTPRIO::DefaultTimeout) {
  TService service;
  service.Script(QStringLiteral("GetTournament"), reply);
  try {
    Proxy(timeoutMs)->GetTournament(TransportCredentials(), QStringLiteral("K1"));
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// True when the error is an E; its message is kept and `inspect` sees it.
template <class E>
bool Is(std::exception_ptr error, QString* message, const std::function<void(const E&)>& inspect = {}) {
  try {
    if (error)
      std::rethrow_exception(error);
  } catch (const E& e) {
    *message = e.Message();
    if (inspect)
      inspect(e);
    return true;
  } catch (...) {
  }
  return false;
}

// A reply and the error its call must raise: the error's class and a piece of its message.
struct TFailureCase {
  const char* Name;
  TLoopbackReply Reply;
  enum { Http, Parse } Class;
  const char* InMessage;
};

void ExpectFailures(const std::vector<TFailureCase>& cases) {
  for (const TFailureCase& c : cases) {
    QString message;
    const std::exception_ptr error = Failure(c.Reply);
    if (c.Class == TFailureCase::Http) {
      ASSERT_TRUE(Is<ESOAPHTTPException>(error, &message)) << c.Name;
    }
    else
      ASSERT_TRUE(Is<EXmlParseError>(error, &message)) << c.Name;
    EXPECT_TRUE(message.contains(QLatin1String(c.InMessage))) << c.Name << ": " << message.toStdString();
  }
}
}  // namespace

TEST(SoapTransport, RepliesOfTheOperationsTheProgramCallsAreRead) {
  TService service;
  auto proxy = Proxy();
  for (const TReplyCase& c : ReplyCases()) {
    const QString name = QLatin1String(c.Operation);
    service.Script(name, TService::Xml(TService::Response(name, c.Result)));
    SCOPED_TRACE(c.Operation);
    c.Check(*proxy);
  }
}

TEST(SoapTransport, GzipAndDeflateRepliesReadAlike) {
  TService service;
  auto proxy = Proxy();
  const QByteArray body = TService::Response(QStringLiteral("GetTournament"), PackageResult);
  std::vector<QString> families;
  for (const char* encoding : {"identity", "gzip", "deflate"}) {
    TLoopbackReply reply = TService::Xml(body);
    if (qstrcmp(encoding, "gzip") == 0)
      reply.Gzip();
    else if (qstrcmp(encoding, "deflate") == 0)
      reply.Deflate();
    EXPECT_NE(reply.Body == body, qstrcmp(encoding, "identity") != 0) << encoding;
    service.Script(QStringLiteral("GetTournament"), reply);
    const auto package = proxy->GetTournament(TransportCredentials(), QStringLiteral("K1"));
    ASSERT_TRUE(package) << encoding;
    families.push_back(package->Players()[0].FamilyName() + package->Tournaments()[0].PrizeMoney().Text());
  }
  EXPECT_EQ(families[0], QStringLiteral("de Vries & Zn25000.00"));
  EXPECT_EQ(families[1], families[0]);
  EXPECT_EQ(families[2], families[0]);
}

TEST(SoapTransport, FaultsRaiseTheirContractsWithTheirMembers) {
  QString message;
  std::exception_ptr error = Failure(TLoopbackReply::WithStatus(
      500, "Internal Server Error", "text/xml; charset=utf-8",
      Fault(
          QStringLiteral("<f:FatalFaultContract><f:Message>Tournament 0A1B is locked &amp; closed</f:Message>"
                         "<f:ReferenceId>8f6c6c1e-0000-4000-8000-00000000002a</f:ReferenceId>"
                         "</f:FatalFaultContract>"))));
  ASSERT_TRUE(Is<FatalFaultContract>(error, &message, [](const FatalFaultContract& fatal) {
    EXPECT_EQ(fatal.ReferenceId(), QStringLiteral("8f6c6c1e-0000-4000-8000-00000000002a"));
    EXPECT_EQ(fatal.FaultCode(), QStringLiteral("e:Client"));
  }));
  EXPECT_EQ(message, QStringLiteral("Tournament 0A1B is locked & closed"));

  error = Failure(TLoopbackReply::WithStatus(
      500, "Internal Server Error", "text/xml",
      Fault(QStringLiteral("<f:NonFatalFaultContract><f:Message>No results yet</f:Message><f:Type>3</f:Type>"
                           "</f:NonFatalFaultContract>"))));
  ASSERT_TRUE(Is<NonFatalFaultContract>(error, &message, [](const NonFatalFaultContract& nonFatal) {
    EXPECT_EQ(nonFatal.Type_(), 3);
    EXPECT_TRUE(nonFatal.Type_.Specified());
  }));
  EXPECT_EQ(message, QStringLiteral("No results yet"));

  // A fault sent with status 200 is a fault all the same.
  error = Failure(TService::Xml(Fault(QStringLiteral("<Unknown xmlns=\"urn:x\"><Why>no</Why></Unknown>"))));
  ASSERT_TRUE(Is<ERemotableException>(error, &message, [](const ERemotableException& remote) {
    EXPECT_EQ(remote.ClassName(), QStringLiteral("ERemotableException"));
  }));
  EXPECT_EQ(message, QStringLiteral("The creator of this fault did not specify a Reason."));
  EXPECT_FALSE(Is<FatalFaultContract>(error, &message));
  EXPECT_FALSE(Is<NonFatalFaultContract>(error, &message));
}

TEST(SoapTransport, EveryOtherFailureGivesItsErrorClassAndAClearMessage) {
  const QByteArray good = TService::Response(QStringLiteral("GetTournament"), PackageResult);
  ExpectFailures({
      {"500 without XML",
       TLoopbackReply::WithStatus(500, "Internal Server Error", "text/html", "<h1>Oops</h1>"),
       TFailureCase::Http, "500 Internal Server Error"},
      {"500 with a truncated fault",
       TLoopbackReply::WithStatus(500, "Internal Server Error", "text/xml", Fault(QString()).left(120)),
       TFailureCase::Http, "500"},
      {"404", TLoopbackReply::WithStatus(404, "Not Found", "text/html", "gone"), TFailureCase::Http,
       "404 Not Found"},
      {"closed without a reply", TLoopbackReply::CloseAtOnce(), TFailureCase::Http, "127.0.0.1"},
      {"body cut short on the wire",
       TLoopbackReply::RawBytes("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + good.left(300)),
       TFailureCase::Http, "127.0.0.1"},
      {"status line of no HTTP", TLoopbackReply::RawBytes("hello\r\n\r\n"), TFailureCase::Http,
       "with 127.0.0.1 failed"},
      {"no XML", TService::Xml("<html><body>Login required</body>"), TFailureCase::Parse, "cannot be read"},
      {"no envelope", TService::Xml("<?xml version=\"1.0\"?><root/>"), TFailureCase::Parse,
       "no SOAP envelope"},
      {"a reply of another operation", TService::Xml(TService::Response(QStringLiteral("GetTie"), QString())),
       TFailureCase::Parse, "GetTournamentResponse"},
      {"XML cut short", TService::Xml(good.left(good.size() - 30)), TFailureCase::Parse, "cannot be read"},
      {"document type declaration",
       TService::Xml("<?xml version=\"1.0\"?><!DOCTYPE e:Envelope [<!ENTITY a \"aaaa\">]>" + good.mid(38)),
       TFailureCase::Parse, "document type"},
      {"empty body", TService::Xml(QByteArray()), TFailureCase::Parse, "cannot be read"},
  });
}

TEST(SoapTransport, DamagedAndHostileRepliesAreRefusedAndNeverReadAsFaults) {
  const QByteArray good = TService::Response(QStringLiteral("GetTournament"), PackageResult);
  const QByteArray fault = Fault(QString());
  // The reply with `bytes` put in just before `before`.
  auto with = [](QByteArray reply, const char* before, const QByteArray& bytes) {
    return reply.insert(reply.indexOf(before), bytes);
  };
  const QByteArray deep = QByteArray("<x:Deep>").repeated(100000) + QByteArray("</x:Deep>").repeated(100000);
  QByteArray attributes;
  for (int i = 0; i < 100000; ++i)
    attributes += " a" + QByteArray::number(i) + "=\"1\"";
  auto serverError = [](const QByteArray& body) {
    return TLoopbackReply::WithStatus(500, "Internal Server Error", "text/xml; charset=utf-8", body);
  };
  ExpectFailures({
      {"an undeclared entity in a result", TService::Xml(with(good, "</x:FamilyName>", "&nbsp;")),
       TFailureCase::Parse, "Entity 'nbsp' not declared"},
      {"bytes that are no UTF-8 in a result", TService::Xml(with(good, "</x:FamilyName>", "\xC3\x28")),
       TFailureCase::Parse, "incorrectly encoded"},
      {"an undeclared entity in a fault", TService::Xml(with(fault, "</faultstring>", "&nbsp;")),
       TFailureCase::Parse, "Entity 'nbsp' not declared"},
      {"bytes that are no UTF-8 in a fault", TService::Xml(with(fault, "</faultstring>", "\xFF")),
       TFailureCase::Parse, "incorrectly encoded"},
      {"an undeclared entity after a fault", TService::Xml(with(fault, "</e:Body>", "&nbsp;")),
       TFailureCase::Parse, "Entity 'nbsp' not declared"},
      {"a fault cut short after its end", TService::Xml(fault.left(fault.indexOf("</e:Body>"))),
       TFailureCase::Parse, "cannot be read"},
      {"a result nested 100,000 levels", TService::Xml(with(good, "</s:GetTournamentResult>", deep)),
       TFailureCase::Parse, "nested deeper than 512 levels"},
      {"100,000 attributes on the envelope", TService::Xml(with(good, " xmlns:e=", attributes)),
       TFailureCase::Parse, "more than 256 attributes"},
      // With an error status, what is no sound fault is the status's error.
      {"500: an undeclared entity in a fault", serverError(with(fault, "</faultstring>", "&nbsp;")),
       TFailureCase::Http, "500 Internal Server Error"},
      {"500: bytes that are no UTF-8 in a fault", serverError(with(fault, "</faultstring>", "\xFF")),
       TFailureCase::Http, "500 Internal Server Error"},
      {"500: an undeclared entity after a fault", serverError(with(fault, "</e:Body>", "&nbsp;")),
       TFailureCase::Http, "500 Internal Server Error"},
      {"500: a fault nested 100,000 levels", serverError(with(fault, "</detail>", deep)), TFailureCase::Http,
       "500 Internal Server Error"},
  });
}

TEST(SoapTransport, AStalledReplyTimesOut) {
  QString message;
  const std::exception_ptr error = Failure(TLoopbackReply::StallUntilClientLeaves(), 1000);
  ASSERT_TRUE(Is<ESOAPHTTPException>(error, &message));
  EXPECT_TRUE(message.contains(QStringLiteral("did not answer in time"))) << message.toStdString();
}

TEST(SoapTransport, ARefusedConnectionIsAnHttpError) {
  const TFederationServiceSettings saved = FederationServiceSettings();
  SetFederationServiceSettings(
      TService::TestSettings(QStringLiteral("http://127.0.0.1:%1").arg(TLoopbackHttpServer::UnusedPort())));
  QString message;
  std::exception_ptr error;
  try {
    Proxy()->IsAlive();
  } catch (...) {
    error = std::current_exception();
  }
  SetFederationServiceSettings(saved);
  ASSERT_TRUE(Is<ESOAPHTTPException>(error, &message));
  EXPECT_TRUE(message.startsWith(QStringLiteral("No connection can be made with 127.0.0.1")))
      << message.toStdString();
}

TEST(SoapTransport, AddressesWeDoNotPostToAreRefusedBeforeConnecting) {
  struct TCase {
    const char* Address;
    const char* InMessage;
  } cases[] = {
      {"http://ws.federation.test/TournamentManagement.Gateway/TournamentManagementServices.svc", "https://"},
      {"ftp://127.0.0.1/x", "not a web address"},
      {"not an address", "not a web address"},
  };
  for (const TCase& c : cases) {
    auto proxy =
        GetTournamentManagementServiceContract(QLatin1String(c.Address), std::make_unique<TKorvelHTTPRIO>());
    try {
      proxy->IsAlive();
      ADD_FAILURE() << c.Address;
    } catch (const ESOAPHTTPException& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.InMessage))) << c.Address << ": " << e.what();
    }
  }
  const TFederationServiceSettings saved = FederationServiceSettings();
  SetFederationServiceSettings(TFederationServiceSettings());
  EXPECT_THROW(GetTournamentManagementServiceContract(), ESOAPHTTPException);
  SetFederationServiceSettings(saved);
}

TEST(SoapTransport, AReplyBeyondTheLimitIsRefusedAfterInflating) {
  TService service;
  // Compresses to a few kilobytes, inflates past the limit.
  QString padding(200000, u' ');
  TLoopbackReply reply = TService::Xml(TService::Response(QStringLiteral("IsAlive"), padding));
  reply.Gzip();
  ASSERT_LT(reply.Body.size(), 10000);
  service.Script(QStringLiteral("IsAlive"), reply);
  auto rio = std::make_unique<TKorvelHTTPRIO>();
  rio->MaxReplySize = 100000;
  auto proxy = GetTournamentManagementServiceContract(QString(), std::move(rio));
  try {
    proxy->IsAlive();
    ADD_FAILURE() << "read";
  } catch (const ESOAPHTTPException& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("larger than"))) << e.what();
  }
}

TEST(SoapTransport, AnUploadTheServiceRefusesRaisesItsFault) {
  TService service;
  service.Script(QStringLiteral("SetTournamentResults"),
                 TLoopbackReply::WithStatus(
                     500, "Internal Server Error", "text/xml",
                     Fault(QStringLiteral("<f:NonFatalFaultContract><f:Message>Draw BS18 unknown</f:Message>"
                                          "</f:NonFatalFaultContract>"))));
  EXPECT_THROW(Proxy()->SetTournamentResults(TransportCredentials(), TournamentPackageDataContract()),
               NonFatalFaultContract);
}
