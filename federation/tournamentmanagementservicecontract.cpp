#include "federation/tournamentmanagementservicecontract.h"

#include "federation/federationservicesettings.h"
#include "federation/korvelhttprio.h"
#include "federation/soaperrors.h"
#include "federation/soapreader.h"
#include "federation/soapwriter.h"
#include "foundation/stringtable.h"

namespace str::soap {
inline constexpr TStringEntry HttpStatus{0, "The federation service answered with HTTP status %1 %2."};
inline constexpr TStringEntry NoAddress{0, "The address of the federation's web service is not configured."};
}  // namespace str::soap

namespace {
constexpr const char* Credentials = "clientCredentials";
constexpr const char* TournamentId = "publicTournamentId";
constexpr const char* DetailId = "publicTournamentDetailId";
constexpr const char* TieId = "publicTieId";
constexpr const char* PlayersToVerify = "playersToVerify";
constexpr const char* PlayersFilter = "playersFilter";
constexpr const char* CheckPoint = "checkPointUtcDateAndTime";
constexpr const char* Package = "tournamentPackage";

// Every operation is one envelope out and one reply back; what differs is the parameters,
// written in signature order, and how the result is read.
class TServiceProxy final : public TournamentManagementServiceContract {
 public:
  TServiceProxy(std::unique_ptr<THTTPRIO> rio, TSoapNamespaces namespaces)
      : FRIO(std::move(rio)), FNamespaces(std::move(namespaces)) {}

  std::optional<TestDataContract> myDateTimeTest() override {
    TSoapWriter w = Begin("myDateTimeTest");
    return Contract<TestDataContract>("myDateTimeTest", w);
  }
  bool IsAlive() override {
    TSoapWriter w = Begin("IsAlive");
    return Boolean("IsAlive", w);
  }
  bool IsTournamentDownloadable(const ClientCredentialsDataContract& c, const QString& id) override {
    return BooleanById("IsTournamentDownloadable", c, TournamentId, id);
  }
  bool IsTournamentDetailDownloadable(const ClientCredentialsDataContract& c, const QString& id) override {
    return BooleanById("IsTournamentDetailDownloadable", c, DetailId, id);
  }
  bool IsTieDownloadable(const ClientCredentialsDataContract& c, const QString& id) override {
    return BooleanById("IsTieDownloadable", c, TieId, id);
  }
  std::optional<PlayerPlayStatusesDataContract> VerifyPlayers(const ClientCredentialsDataContract& c,
                                                              const QString& id,
                                                              const PlayersDataContract& players) override {
    return Verify("VerifyPlayers", c, TournamentId, id, players);
  }
  std::optional<PlayerPlayStatusesDataContract> VerifyTournamentPlayers(
      const ClientCredentialsDataContract& c, const QString& id,
      const PlayersDataContract& players) override {
    return Verify("VerifyTournamentPlayers", c, TournamentId, id, players);
  }
  std::optional<PlayerPlayStatusesDataContract> VerifyTournamentDetailPlayers(
      const ClientCredentialsDataContract& c, const QString& id,
      const PlayersDataContract& players) override {
    return Verify("VerifyTournamentDetailPlayers", c, DetailId, id, players);
  }
  std::optional<PlayerPlayStatusesDataContract> VerifyTiePlayers(
      const ClientCredentialsDataContract& c, const QString& id,
      const PlayersDataContract& players) override {
    return Verify("VerifyTiePlayers", c, TieId, id, players);
  }
  bool IsTournamentResultsUploadable(const ClientCredentialsDataContract& c, const QString& id) override {
    return BooleanById("IsTournamentResultsUploadable", c, TournamentId, id);
  }
  bool IsTournamentDetailResultsUploadable(const ClientCredentialsDataContract& c,
                                           const QString& id) override {
    return BooleanById("IsTournamentDetailResultsUploadable", c, DetailId, id);
  }
  bool IsTieResultsUploadable(const ClientCredentialsDataContract& c, const QString& id) override {
    return BooleanById("IsTieResultsUploadable", c, TieId, id);
  }
  bool IsTournamentCodeOfConductUploadable(const ClientCredentialsDataContract& c,
                                           const QString& id) override {
    return BooleanById("IsTournamentCodeOfConductUploadable", c, TournamentId, id);
  }
  bool IsTournamentDetailCodeOfConductUploadable(const ClientCredentialsDataContract& c,
                                                 const QString& id) override {
    return BooleanById("IsTournamentDetailCodeOfConductUploadable", c, DetailId, id);
  }
  bool IsTieCodeOfConductUploadable(const ClientCredentialsDataContract& c, const QString& id) override {
    return BooleanById("IsTieCodeOfConductUploadable", c, TieId, id);
  }
  std::optional<OfficialsDataContractV1> GetOfficials(const ClientCredentialsDataContract& c) override {
    TSoapWriter w = Begin("GetOfficials", c);
    return Contract<OfficialsDataContractV1>("GetOfficials", w);
  }
  std::optional<TournamentPackageDataContract> GetTournament(const ClientCredentialsDataContract& c,
                                                             const QString& id) override {
    return ContractById<TournamentPackageDataContract>("GetTournament", c, TournamentId, id);
  }
  std::optional<TournamentPackageDataContract> GetTournamentDetail(const ClientCredentialsDataContract& c,
                                                                   const QString& id) override {
    return ContractById<TournamentPackageDataContract>("GetTournamentDetail", c, DetailId, id);
  }
  std::optional<TournamentPackageDataContract> GetTie(const ClientCredentialsDataContract& c,
                                                      const QString& id) override {
    return ContractById<TournamentPackageDataContract>("GetTie", c, TieId, id);
  }
  std::optional<RankingPackageDataContract> GetTournamentRankings(
      const ClientCredentialsDataContract& c, const QString& id, const PlayersDataContract* filter) override {
    return Rankings("GetTournamentRankings", c, TournamentId, id, filter);
  }
  std::optional<RankingPackageDataContract> GetTournamentDetailRankings(
      const ClientCredentialsDataContract& c, const QString& id, const PlayersDataContract* filter) override {
    return Rankings("GetTournamentDetailRankings", c, DetailId, id, filter);
  }
  std::optional<RankingPackageDataContract> GetTieRankings(const ClientCredentialsDataContract& c,
                                                           const QString& id,
                                                           const PlayersDataContract* filter) override {
    return Rankings("GetTieRankings", c, TieId, id, filter);
  }
  std::optional<PlayerPlayStatusesDataContract> GetPlayerPlayStatuses(const ClientCredentialsDataContract& c,
                                                                      const QString& id) override {
    return ContractById<PlayerPlayStatusesDataContract>("GetPlayerPlayStatuses", c, TournamentId, id);
  }
  std::optional<PlayerPlayStatusesDataContract> GetTournamentPlayerPlayStatuses(
      const ClientCredentialsDataContract& c, const QString& id) override {
    return ContractById<PlayerPlayStatusesDataContract>("GetTournamentPlayerPlayStatuses", c, TournamentId,
                                                        id);
  }
  std::optional<PlayerPlayStatusesDataContract> GetTournamentDetailPlayerPlayStatuses(
      const ClientCredentialsDataContract& c, const QString& id) override {
    return ContractById<PlayerPlayStatusesDataContract>("GetTournamentDetailPlayerPlayStatuses", c, DetailId,
                                                        id);
  }
  std::optional<PlayerPlayStatusesDataContract> GetTiePlayerPlayStatuses(
      const ClientCredentialsDataContract& c, const QString& id) override {
    return ContractById<PlayerPlayStatusesDataContract>("GetTiePlayerPlayStatuses", c, TieId, id);
  }
  std::optional<ChangeDeltaDataContract> GetTournamentChangeDelta(const ClientCredentialsDataContract& c,
                                                                  const QString& id, TDateTime utc) override {
    return ChangeDelta("GetTournamentChangeDelta", c, TournamentId, id, utc);
  }
  std::optional<ChangeDeltaDataContract> GetTournamentDetailChangeDelta(
      const ClientCredentialsDataContract& c, const QString& id, TDateTime utc) override {
    return ChangeDelta("GetTournamentDetailChangeDelta", c, DetailId, id, utc);
  }
  std::optional<ChangeDeltaDataContract> GetTieChangeDelta(const ClientCredentialsDataContract& c,
                                                           const QString& id, TDateTime utc) override {
    return ChangeDelta("GetTieChangeDelta", c, TieId, id, utc);
  }
  void SetTournamentResults(const ClientCredentialsDataContract& c,
                            const TournamentPackageDataContract& package) override {
    Upload("SetTournamentResults", c, Package, package);
  }
  void SetTournamentDetailResults(const ClientCredentialsDataContract& c,
                                  const TournamentPackageDataContract& package) override {
    Upload("SetTournamentDetailResults", c, Package, package);
  }
  void SetTieResults(const ClientCredentialsDataContract& c,
                     const TournamentPackageDataContract& package) override {
    Upload("SetTieResults", c, Package, package);
  }
  void SetTournamentCodeOfConduct(const ClientCredentialsDataContract& c,
                                  const TournamentCodeOfConductDataContract& conduct) override {
    Upload("SetTournamentCodeOfConduct", c, "tournamentCodeOfConduct", conduct);
  }
  void SetTournamentCodeOfConductPayment(const ClientCredentialsDataContract& c,
                                         const TournamentCodeOfConductPaymentDataContract& payment) override {
    Upload("SetTournamentCodeOfConductPayment", c, "tournamentCodeOfConductPayment", payment);
  }

 private:
  TSoapWriter Begin(const char* operation) {
    TSoapWriter writer(FNamespaces);
    writer.BeginOperation(operation);
    return writer;
  }
  TSoapWriter Begin(const char* operation, const ClientCredentialsDataContract& credentials) {
    TSoapWriter writer = Begin(operation);
    writer.ParameterContract(Credentials, credentials);
    return writer;
  }
  TSoapWriter Begin(const char* operation, const ClientCredentialsDataContract& credentials,
                    const char* idName, const QString& id) {
    TSoapWriter writer = Begin(operation, credentials);
    writer.ParameterString(idName, id);
    return writer;
  }

  // Posts the request and hands back the body of a successful reply. A fault raises its
  // exception whatever the status; another status than 200 is an HTTP error.
  QByteArray Send(const char* operation, TSoapWriter& writer) {
    const QByteArray envelope = writer.Finish();
    TSoapHttpReply reply = FRIO->Post(QLatin1String(operation), envelope);
    if (reply.Status != 200) {
      RaiseSoapFault(reply.Body, FNamespaces);
      throw ESOAPHTTPException(
          LoadStr(str::soap::HttpStatus).arg(reply.Status).arg(QString::fromUtf8(reply.Reason)).trimmed(),
          reply.Status);
    }
    return reply.Body;
  }

  template <class T>
  std::optional<T> Contract(const char* operation, TSoapWriter& writer) {
    return ReadSoapReply<T>(Send(operation, writer), FNamespaces, operation);
  }
  bool Boolean(const char* operation, TSoapWriter& writer) {
    return ReadSoapBooleanReply(Send(operation, writer), FNamespaces, operation);
  }

  bool BooleanById(const char* operation, const ClientCredentialsDataContract& c, const char* idName,
                   const QString& id) {
    TSoapWriter w = Begin(operation, c, idName, id);
    return Boolean(operation, w);
  }
  template <class T>
  std::optional<T> ContractById(const char* operation, const ClientCredentialsDataContract& c,
                                const char* idName, const QString& id) {
    TSoapWriter w = Begin(operation, c, idName, id);
    return Contract<T>(operation, w);
  }
  std::optional<PlayerPlayStatusesDataContract> Verify(const char* operation,
                                                       const ClientCredentialsDataContract& c,
                                                       const char* idName, const QString& id,
                                                       const PlayersDataContract& players) {
    TSoapWriter w = Begin(operation, c, idName, id);
    w.ParameterContract(PlayersToVerify, players);
    return Contract<PlayerPlayStatusesDataContract>(operation, w);
  }
  std::optional<RankingPackageDataContract> Rankings(const char* operation,
                                                     const ClientCredentialsDataContract& c,
                                                     const char* idName, const QString& id,
                                                     const PlayersDataContract* filter) {
    TSoapWriter w = Begin(operation, c, idName, id);
    if (filter)
      w.ParameterContract(PlayersFilter, *filter);
    else
      w.ParameterNil(PlayersFilter);
    return Contract<RankingPackageDataContract>(operation, w);
  }
  std::optional<ChangeDeltaDataContract> ChangeDelta(const char* operation,
                                                     const ClientCredentialsDataContract& c,
                                                     const char* idName, const QString& id, TDateTime utc) {
    TSoapWriter w = Begin(operation, c, idName, id);
    w.ParameterDateTime(CheckPoint, TSoapDateTime::Utc(utc));
    return Contract<ChangeDeltaDataContract>(operation, w);
  }
  template <class T>
  void Upload(const char* operation, const ClientCredentialsDataContract& c, const char* name,
              const T& contract) {
    TSoapWriter w = Begin(operation, c);
    w.ParameterContract(name, contract);
    ReadSoapEmptyReply(Send(operation, w), FNamespaces, operation);
  }

  std::unique_ptr<THTTPRIO> FRIO;
  TSoapNamespaces FNamespaces;
};
}  // namespace

std::unique_ptr<TournamentManagementServiceContract> GetTournamentManagementServiceContract(
    const QString& Addr, std::unique_ptr<THTTPRIO> HTTPRIO) {
  const TFederationServiceSettings& settings = FederationServiceSettings();
  QString address = Addr;
  if (address.isEmpty()) {
    if (settings.Host.isEmpty())
      throw ESOAPHTTPException(LoadStr(str::soap::NoAddress));
    address = FederationServiceEndpoint(settings);
  }
  if (!HTTPRIO)
    HTTPRIO = std::make_unique<THTTPRIO>();
  HTTPRIO->URL = address;
  return std::make_unique<TServiceProxy>(std::move(HTTPRIO), SoapNamespaces(settings));
}
