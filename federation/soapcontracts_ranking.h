#pragma once

// Players and rankings of the exchange namespace: the player record of tournament and ranking packages, the
// ranking package and the ranking rules. Members travel in the order listed; the tables are the contracts as
// the service defines them.

#include "federation/soapcontract.h"

// clang-format off

// A player of a tournament package or of a ranking package (items of `TournamentPackageDataContract.Players` and `RankingPackageDataContract.Players`), XML name "PlayerDataContract" in the exchange namespace.
#define JX_SOAP_MEMBERS_PlayerDataContract4(F) \
  F(BirthDate, "BirthDate", DateTime, _, OptionalNillable) \
  F(BirthYear, "BirthYear", Short, _, OptionalNillable) \
  F(CoachNames, "CoachNames", String, _, OptionalNillable) \
  F(DoubleHandId, "DoubleHandId", Int, _, OptionalNillable) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(GenderId, "GenderId", Int, _, OptionalNillable) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(HeightImperial, "HeightImperial", String, _, OptionalNillable) \
  F(HeightMetric, "HeightMetric", Decimal, _, OptionalNillable) \
  F(InformalFamilyName, "InformalFamilyName", String, _, OptionalNillable) \
  F(InformalGivenName, "InformalGivenName", String, _, OptionalNillable) \
  F(LastUpdatedDate, "LastUpdatedDate", DateTime, _, OptionalNillable) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(PlayHandId, "PlayHandId", Int, _, OptionalNillable) \
  F(ProviderPlayerId, "ProviderPlayerId", String, _, RequiredNillable) \
  F(RequesterPlayerId, "RequesterPlayerId", String, _, OptionalNillable) \
  F(WeightImperial, "WeightImperial", Short, _, OptionalNillable) \
  F(WeightMetric, "WeightMetric", Decimal, _, OptionalNillable)
JX_SOAP_CONTRACT(PlayerDataContract4)
using PlayerDataContract2 = PlayerDataContract4;

// A player's place in a national ranking (item of `NationalRankingDataContract.NationalRankingPlayers`).
#define JX_SOAP_MEMBERS_NationalRankingPlayerDataContract(F) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(Rank, "Rank", Short, _, Required) \
  F(RankEqualFlag, "RankEqualFlag", Boolean, _, Optional)
JX_SOAP_CONTRACT(NationalRankingPlayerDataContract)
using NationalRankingPlayerDataContract2 = NationalRankingPlayerDataContract;

// One national ranking of a country (item of `RankingPackageDataContract.NationalRankings`).
#define JX_SOAP_MEMBERS_NationalRankingDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(CountryCode, "CountryCode", String, _, OptionalNillable) \
  F(NationalRankingPlayers, "NationalRankingPlayers", ContractArray, NationalRankingPlayerDataContract, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, OptionalNillable) \
  F(RankCategoryId, "RankCategoryId", Int, _, Optional) \
  F(RankDate, "RankDate", DateTime, _, Optional) \
  F(RankTypeId, "RankTypeId", Int, _, OptionalNillable) \
  F(TennisCategoryId, "TennisCategoryId", Int, _, Optional)
JX_SOAP_CONTRACT(NationalRankingDataContract)
using NationalRankingDataContract2 = NationalRankingDataContract;

// A player's place in a prize-money ranking (item of `PrizeMoneyRankingDataContract.PrizeMoneyRankingPlayers`) with the prize money won.
#define JX_SOAP_MEMBERS_PrizeMoneyRankingPlayerDataContract(F) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(PrizeMoney, "PrizeMoney", Decimal, _, OptionalNillable) \
  F(Rank, "Rank", Short, _, OptionalNillable) \
  F(RankEqualFlag, "RankEqualFlag", Boolean, _, Optional)
JX_SOAP_CONTRACT(PrizeMoneyRankingPlayerDataContract)
using PrizeMoneyRankingPlayerDataContract2 = PrizeMoneyRankingPlayerDataContract;

// One prize-money ranking (item of `RankingPackageDataContract.PrizeMoneyRankings`).
#define JX_SOAP_MEMBERS_PrizeMoneyRankingDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, OptionalNillable) \
  F(PrizeMoneyRankingPlayers, "PrizeMoneyRankingPlayers", ContractArray, PrizeMoneyRankingPlayerDataContract, OptionalNillable) \
  F(RankCategoryId, "RankCategoryId", Int, _, Optional) \
  F(RankDate, "RankDate", DateTime, _, Optional) \
  F(RankTypeId, "RankTypeId", Int, _, OptionalNillable) \
  F(TennisBodyId, "TennisBodyId", Int, _, Optional) \
  F(TennisCategoryId, "TennisCategoryId", Int, _, Optional) \
  F(YearEndFlag, "YearEndFlag", Boolean, _, Optional)
JX_SOAP_CONTRACT(PrizeMoneyRankingDataContract)
using PrizeMoneyRankingDataContract2 = PrizeMoneyRankingDataContract;

// A player's place in a world ranking (item of `WorldRankingDataContract.WorldRankingPlayers`) with the points that make it up.
#define JX_SOAP_MEMBERS_WorldRankingPlayerDataContract(F) \
  F(BonusPoints, "BonusPoints", Decimal, _, OptionalNillable) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(QualifyingPoints, "QualifyingPoints", Decimal, _, OptionalNillable) \
  F(Rank, "Rank", Short, _, OptionalNillable) \
  F(RankEqualFlag, "RankEqualFlag", Boolean, _, Optional) \
  F(RoundPoints, "RoundPoints", Decimal, _, OptionalNillable) \
  F(TotalPoints, "TotalPoints", Decimal, _, OptionalNillable) \
  F(TournamentsPlayed, "TournamentsPlayed", UnsignedByte, _, OptionalNillable)
JX_SOAP_CONTRACT(WorldRankingPlayerDataContract)
using WorldRankingPlayerDataContract2 = WorldRankingPlayerDataContract;

// One world ranking (item of `RankingPackageDataContract.WorldRankings`, and of the entry and seeding lists of a ranking rule): its category, player type, age category, ranking body, date, year-end flag and ranked players.
#define JX_SOAP_MEMBERS_WorldRankingDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, OptionalNillable) \
  F(RankCategoryId, "RankCategoryId", Int, _, Optional) \
  F(RankDate, "RankDate", DateTime, _, Optional) \
  F(RankTypeId, "RankTypeId", Int, _, OptionalNillable) \
  F(TennisBodyId, "TennisBodyId", Int, _, Optional) \
  F(TennisCategoryId, "TennisCategoryId", Int, _, Optional) \
  F(WorldRankingPlayers, "WorldRankingPlayers", ContractArray, WorldRankingPlayerDataContract, OptionalNillable) \
  F(YearEndFlag, "YearEndFlag", Boolean, _, Optional)
JX_SOAP_CONTRACT(WorldRankingDataContract)
using WorldRankingDataContract2 = WorldRankingDataContract;

// A player's rating (item of `WorldRatingDataContract.WorldRatingPlayers`).
#define JX_SOAP_MEMBERS_WorldRatingPlayerDataContract(F) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(Rating, "Rating", Decimal, _, OptionalNillable)
JX_SOAP_CONTRACT(WorldRatingPlayerDataContract)
using WorldRatingPlayerDataContract2 = WorldRatingPlayerDataContract;

// One world rating list (item of `RankingPackageDataContract.WorldRatings`).
#define JX_SOAP_MEMBERS_WorldRatingDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, OptionalNillable) \
  F(RankCategoryId, "RankCategoryId", Int, _, Optional) \
  F(RankDate, "RankDate", DateTime, _, Optional) \
  F(TennisCategoryId, "TennisCategoryId", Int, _, Optional) \
  F(WorldRatingPlayers, "WorldRatingPlayers", ContractArray, WorldRatingPlayerDataContract, OptionalNillable)
JX_SOAP_CONTRACT(WorldRatingDataContract)
using WorldRatingDataContract2 = WorldRatingDataContract;

// Top level of a ranking package: the lists of rankings and ratings and the players they refer to.
#define JX_SOAP_MEMBERS_RankingPackageDataContract(F) \
  F(NationalRankings, "NationalRankings", ContractArray, NationalRankingDataContract, OptionalNillable) \
  F(Players, "Players", ContractArray, PlayerDataContract4, OptionalNillable) \
  F(PrizeMoneyRankings, "PrizeMoneyRankings", ContractArray, PrizeMoneyRankingDataContract, OptionalNillable) \
  F(WorldRankings, "WorldRankings", ContractArray, WorldRankingDataContract, OptionalNillable) \
  F(WorldRatings, "WorldRatings", ContractArray, WorldRatingDataContract, OptionalNillable)
JX_SOAP_CONTRACT(RankingPackageDataContract)
using RankingPackageDataContract2 = RankingPackageDataContract;

// A ranking rule of a tournament, detail or tie (item of `TournamentDataContract.TournamentRankingProcessingRules`, `TournamentDetailDataContract.RankingProcessingRules` and `TieDataContract.RankingProcessingRules`): for a classification, match type and player type, the rankings used for entry and for seeding, each a `WorldRankingDataContract`.
#define JX_SOAP_MEMBERS_TournamentRankingProcessingRuleDataContract(F) \
  F(ClassificationId, "ClassificationId", Int, _, Optional) \
  F(EntryRankings, "EntryRankings", ContractArray, WorldRankingDataContract, OptionalNillable) \
  F(MatchTypeId, "MatchTypeId", Int, _, Optional) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, Optional) \
  F(SeedingRankings, "SeedingRankings", ContractArray, WorldRankingDataContract, OptionalNillable)
JX_SOAP_CONTRACT(TournamentRankingProcessingRuleDataContract)
using TournamentRankingProcessingRuleDataContract2 = TournamentRankingProcessingRuleDataContract;
// clang-format on
