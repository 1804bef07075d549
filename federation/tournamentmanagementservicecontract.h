#pragma once

#include "federation/soapcontracts_conduct.h"
#include "federation/soapcontracts_management.h"
#include "federation/soapcontracts_service.h"
#include "federation/soapcontracts_tournament.h"
#include "foundation/datetime.h"

#include <QString>
#include <memory>
#include <optional>

class THTTPRIO;

// The federation's tournament-management service: 34 synchronous operations, each one request
// and its reply or fault. A contract result is empty when the service sent none (or nil).
// Faults come as exceptions (soaperrors.h). One proxy is used by one thread at a time.
class TournamentManagementServiceContract {
 public:
  virtual ~TournamentManagementServiceContract() = default;

  virtual std::optional<TestDataContract> myDateTimeTest() = 0;
  virtual bool IsAlive() = 0;
  virtual bool IsTournamentDownloadable(const ClientCredentialsDataContract& clientCredentials,
                                        const QString& publicTournamentId) = 0;
  virtual bool IsTournamentDetailDownloadable(const ClientCredentialsDataContract& clientCredentials,
                                              const QString& publicTournamentDetailId) = 0;
  virtual bool IsTieDownloadable(const ClientCredentialsDataContract& clientCredentials,
                                 const QString& publicTieId) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> VerifyPlayers(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId,
      const PlayersDataContract& playersToVerify) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> VerifyTournamentPlayers(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId,
      const PlayersDataContract& playersToVerify) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> VerifyTournamentDetailPlayers(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentDetailId,
      const PlayersDataContract& playersToVerify) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> VerifyTiePlayers(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTieId,
      const PlayersDataContract& playersToVerify) = 0;
  virtual bool IsTournamentResultsUploadable(const ClientCredentialsDataContract& clientCredentials,
                                             const QString& publicTournamentId) = 0;
  virtual bool IsTournamentDetailResultsUploadable(const ClientCredentialsDataContract& clientCredentials,
                                                   const QString& publicTournamentDetailId) = 0;
  virtual bool IsTieResultsUploadable(const ClientCredentialsDataContract& clientCredentials,
                                      const QString& publicTieId) = 0;
  virtual bool IsTournamentCodeOfConductUploadable(const ClientCredentialsDataContract& clientCredentials,
                                                   const QString& publicTournamentId) = 0;
  virtual bool IsTournamentDetailCodeOfConductUploadable(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentDetailId) = 0;
  virtual bool IsTieCodeOfConductUploadable(const ClientCredentialsDataContract& clientCredentials,
                                            const QString& publicTieId) = 0;
  virtual std::optional<OfficialsDataContractV1> GetOfficials(
      const ClientCredentialsDataContract& clientCredentials) = 0;
  virtual std::optional<TournamentPackageDataContract> GetTournament(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId) = 0;
  virtual std::optional<TournamentPackageDataContract> GetTournamentDetail(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentDetailId) = 0;
  virtual std::optional<TournamentPackageDataContract> GetTie(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTieId) = 0;
  // A filter of none goes out as nil: every player of the scope.
  virtual std::optional<RankingPackageDataContract> GetTournamentRankings(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId,
      const PlayersDataContract* playersFilter) = 0;
  virtual std::optional<RankingPackageDataContract> GetTournamentDetailRankings(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentDetailId,
      const PlayersDataContract* playersFilter) = 0;
  virtual std::optional<RankingPackageDataContract> GetTieRankings(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTieId,
      const PlayersDataContract* playersFilter) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> GetPlayerPlayStatuses(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> GetTournamentPlayerPlayStatuses(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> GetTournamentDetailPlayerPlayStatuses(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentDetailId) = 0;
  virtual std::optional<PlayerPlayStatusesDataContract> GetTiePlayerPlayStatuses(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTieId) = 0;
  // The check-point is a UTC value and goes out marked as UTC.
  virtual std::optional<ChangeDeltaDataContract> GetTournamentChangeDelta(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentId,
      TDateTime checkPointUtcDateAndTime) = 0;
  virtual std::optional<ChangeDeltaDataContract> GetTournamentDetailChangeDelta(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTournamentDetailId,
      TDateTime checkPointUtcDateAndTime) = 0;
  virtual std::optional<ChangeDeltaDataContract> GetTieChangeDelta(
      const ClientCredentialsDataContract& clientCredentials, const QString& publicTieId,
      TDateTime checkPointUtcDateAndTime) = 0;
  virtual void SetTournamentResults(const ClientCredentialsDataContract& clientCredentials,
                                    const TournamentPackageDataContract& tournamentPackage) = 0;
  virtual void SetTournamentDetailResults(const ClientCredentialsDataContract& clientCredentials,
                                          const TournamentPackageDataContract& tournamentPackage) = 0;
  virtual void SetTieResults(const ClientCredentialsDataContract& clientCredentials,
                             const TournamentPackageDataContract& tournamentPackage) = 0;
  virtual void SetTournamentCodeOfConduct(
      const ClientCredentialsDataContract& clientCredentials,
      const TournamentCodeOfConductDataContract& tournamentCodeOfConduct) = 0;
  virtual void SetTournamentCodeOfConductPayment(
      const ClientCredentialsDataContract& clientCredentials,
      const TournamentCodeOfConductPaymentDataContract& tournamentCodeOfConductPayment) = 0;
};

// A proxy for the service over the given transport (a plain one without time-outs or
// compression when none is given), sending to Addr, or to the endpoint of the configured host
// when Addr is empty. The namespaces are taken from the settings now. The proxy owns the
// transport; its URL is set to the address.
std::unique_ptr<TournamentManagementServiceContract> GetTournamentManagementServiceContract(
    const QString& Addr = QString(), std::unique_ptr<THTTPRIO> HTTPRIO = nullptr);
