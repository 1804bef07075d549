#pragma once

// Every contract of the federation service, and their list for code that walks them all.

#include "federation/soapcontracts_conduct.h"
#include "federation/soapcontracts_draw.h"
#include "federation/soapcontracts_entrylist.h"
#include "federation/soapcontracts_management.h"
#include "federation/soapcontracts_orderofplay.h"
#include "federation/soapcontracts_ranking.h"
#include "federation/soapcontracts_service.h"
#include "federation/soapcontracts_tournament.h"

// clang-format off
#define JX_SOAP_ALL_CONTRACTS(F) \
  F(PlayerDataContract4) \
  F(NationalRankingPlayerDataContract) \
  F(NationalRankingDataContract) \
  F(PrizeMoneyRankingPlayerDataContract) \
  F(PrizeMoneyRankingDataContract) \
  F(WorldRankingPlayerDataContract) \
  F(WorldRankingDataContract) \
  F(WorldRatingPlayerDataContract) \
  F(WorldRatingDataContract) \
  F(RankingPackageDataContract) \
  F(TournamentRankingProcessingRuleDataContract) \
  F(DrawsheetPlayerDataContract) \
  F(DrawsheetTeamDataContract) \
  F(SetStatisticsDataContract) \
  F(MatchDataContract) \
  F(TieDataContract) \
  F(DrawsheetDataContract) \
  F(TournamentEntryListEntryPlayerDataContract) \
  F(TournamentEntryListEntryDataContract) \
  F(TournamentEntryListNonEnteredWildCardPlayerDataContract) \
  F(TournamentEntryListDataContract) \
  F(OrderOfPlayCourtDataContract) \
  F(OrderOfPlayMatchDataContract) \
  F(OrderOfPlayDayDataContract) \
  F(OrderOfPlayLocationDataContract) \
  F(OrderOfPlayDataContractV2) \
  F(TournamentOfficialRoleDataContract) \
  F(TournamentOfficialDataContract) \
  F(SquadMemberDataContract) \
  F(SquadDataContract) \
  F(TeamDataContract) \
  F(TournamentDetailTeamDataContract) \
  F(TournamentDetailDataContract) \
  F(TennisOfficialDataContract) \
  F(TournamentSupplementaryDataContract) \
  F(TournamentDataContract) \
  F(TournamentPackageDataContract) \
  F(PlayerDataContract3) \
  F(PlayersDataContract) \
  F(PlayerPlayStatusDataContract) \
  F(PlayerPlayStatusesDataContract) \
  F(OfficialDataContract) \
  F(OfficialsDataContractV1) \
  F(MatchChangeDeltaItemDataContract) \
  F(MatchScheduleChangeDeltaItemDataContract) \
  F(ChangeDeltaDataContract) \
  F(TestDataContract) \
  F(PlayerCodeOfConductOffenceDataContract) \
  F(PlayerLinkDataContract) \
  F(TournamentCodeOfConductDataContract) \
  F(PlayerCodeOfConductOffencePaymentDataContract) \
  F(TournamentCodeOfConductPaymentDataContract) \
  F(ClientCredentialsDataContract) \
  F(FatalFaultContract2) \
  F(NonFatalFaultContract2)
// clang-format on

// The tables of every contract, in the order of the list above.
const std::vector<const TSoapContractInfo*>& AllSoapContracts();
