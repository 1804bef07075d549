#pragma once

// Draw sheets, ties and matches of a tournament detail, with the set scores and set statistics of each match.
// Members travel in the order listed; the tables are the contracts as the service defines them.

#include "federation/soapcontract.h"
#include "federation/soapcontracts_ranking.h"

// clang-format off

// A player placed in a draw sheet (item of `DrawsheetDataContract.DrawsheetPlayers`) with seeding, display order, final position and the win and loss counts of matches, sets and games.
#define JX_SOAP_MEMBERS_DrawsheetPlayerDataContract(F) \
  F(DisplayOrder, "DisplayOrder", UnsignedByte, _, OptionalNillable) \
  F(EntryClassificationId, "EntryClassificationId", Int, _, OptionalNillable) \
  F(FinalPositionId, "FinalPositionId", Int, _, OptionalNillable) \
  F(GameLossCount, "GameLossCount", Short, _, OptionalNillable) \
  F(GameWinCount, "GameWinCount", Short, _, OptionalNillable) \
  F(MatchLossCount, "MatchLossCount", UnsignedByte, _, OptionalNillable) \
  F(MatchWinCount, "MatchWinCount", UnsignedByte, _, OptionalNillable) \
  F(PlayerId, "PlayerId", String, _, OptionalNillable) \
  F(QualifyingPoints, "QualifyingPoints", Decimal, _, OptionalNillable) \
  F(RoundRobinPosition, "RoundRobinPosition", UnsignedByte, _, OptionalNillable) \
  F(Seeding, "Seeding", UnsignedByte, _, OptionalNillable) \
  F(SetLossCount, "SetLossCount", Short, _, OptionalNillable) \
  F(SetWinCount, "SetWinCount", Short, _, OptionalNillable)
JX_SOAP_CONTRACT(DrawsheetPlayerDataContract)
using DrawsheetPlayerDataContract2 = DrawsheetPlayerDataContract;

// A team placed in a draw sheet (item of `DrawsheetDataContract.DrawsheetTeams`); like the player placement, with tie counts in place of qualifying points.
#define JX_SOAP_MEMBERS_DrawsheetTeamDataContract(F) \
  F(DisplayOrder, "DisplayOrder", UnsignedByte, _, OptionalNillable) \
  F(EntryClassificationId, "EntryClassificationId", Int, _, OptionalNillable) \
  F(FinalPositionId, "FinalPositionId", Int, _, OptionalNillable) \
  F(GameLossCount, "GameLossCount", Short, _, OptionalNillable) \
  F(GameWinCount, "GameWinCount", Short, _, OptionalNillable) \
  F(MatchLossCount, "MatchLossCount", UnsignedByte, _, OptionalNillable) \
  F(MatchWinCount, "MatchWinCount", UnsignedByte, _, OptionalNillable) \
  F(RoundRobinPosition, "RoundRobinPosition", UnsignedByte, _, OptionalNillable) \
  F(Seeding, "Seeding", UnsignedByte, _, OptionalNillable) \
  F(SetLossCount, "SetLossCount", Short, _, OptionalNillable) \
  F(SetWinCount, "SetWinCount", Short, _, OptionalNillable) \
  F(TeamId, "TeamId", String, _, OptionalNillable) \
  F(TieLossCount, "TieLossCount", UnsignedByte, _, OptionalNillable) \
  F(TieWinCount, "TieWinCount", UnsignedByte, _, OptionalNillable)
JX_SOAP_CONTRACT(DrawsheetTeamDataContract)
using DrawsheetTeamDataContract2 = DrawsheetTeamDataContract;

// Statistics of one set of a match (item of `MatchDataContract.SetsStatistics`).
#define JX_SOAP_MEMBERS_SetStatisticsDataContract(F) \
  F(DurationInHours, "DurationInHours", Short, _, OptionalNillable) \
  F(DurationInMins, "DurationInMins", UnsignedByte, _, OptionalNillable) \
  F(EndDateAndTime, "EndDateAndTime", DateTime, _, OptionalNillable) \
  F(EndDateAndTimeString, "EndDateAndTimeString", String, _, OptionalNillable) \
  F(Set_, "Set", UnsignedByte, _, Optional) \
  F(Side1AceCount, "Side1AceCount", Short, _, OptionalNillable) \
  F(Side1BackhandWinners, "Side1BackhandWinners", Short, _, OptionalNillable) \
  F(Side1BreakPointsCount, "Side1BreakPointsCount", Short, _, OptionalNillable) \
  F(Side1BreakPointsWonCount, "Side1BreakPointsWonCount", Short, _, OptionalNillable) \
  F(Side1DoubleFaultCount, "Side1DoubleFaultCount", Short, _, OptionalNillable) \
  F(Side1FirstServeAceCount, "Side1FirstServeAceCount", Short, _, OptionalNillable) \
  F(Side1FirstServeCount, "Side1FirstServeCount", Short, _, OptionalNillable) \
  F(Side1FirstServeInCount, "Side1FirstServeInCount", Short, _, OptionalNillable) \
  F(Side1FirstServeInWonCount, "Side1FirstServeInWonCount", Short, _, OptionalNillable) \
  F(Side1ForcedErrors, "Side1ForcedErrors", Short, _, OptionalNillable) \
  F(Side1ForehandWinners, "Side1ForehandWinners", Short, _, OptionalNillable) \
  F(Side1NetPointsTotal, "Side1NetPointsTotal", Short, _, OptionalNillable) \
  F(Side1NetPointsWon, "Side1NetPointsWon", Short, _, OptionalNillable) \
  F(Side1NetWinners, "Side1NetWinners", Short, _, OptionalNillable) \
  F(Side1Player1Average1stServeKPH, "Side1Player1Average1stServeKPH", Short, _, OptionalNillable) \
  F(Side1Player1Average1stServeMPH, "Side1Player1Average1stServeMPH", Short, _, OptionalNillable) \
  F(Side1Player1Average2ndServeKPH, "Side1Player1Average2ndServeKPH", Short, _, OptionalNillable) \
  F(Side1Player1Average2ndServeMPH, "Side1Player1Average2ndServeMPH", Short, _, OptionalNillable) \
  F(Side1Player1Fastest1stServeKPH, "Side1Player1Fastest1stServeKPH", Short, _, OptionalNillable) \
  F(Side1Player1Fastest1stServeMPH, "Side1Player1Fastest1stServeMPH", Short, _, OptionalNillable) \
  F(Side1Player1Fastest2ndServeKPH, "Side1Player1Fastest2ndServeKPH", Short, _, OptionalNillable) \
  F(Side1Player1Fastest2ndServeMPH, "Side1Player1Fastest2ndServeMPH", Short, _, OptionalNillable) \
  F(Side1Player2Average1stServeKPH, "Side1Player2Average1stServeKPH", Short, _, OptionalNillable) \
  F(Side1Player2Average1stServeMPH, "Side1Player2Average1stServeMPH", Short, _, OptionalNillable) \
  F(Side1Player2Average2ndServeKPH, "Side1Player2Average2ndServeKPH", Short, _, OptionalNillable) \
  F(Side1Player2Average2ndServeMPH, "Side1Player2Average2ndServeMPH", Short, _, OptionalNillable) \
  F(Side1Player2Fastest1stServeKPH, "Side1Player2Fastest1stServeKPH", Short, _, OptionalNillable) \
  F(Side1Player2Fastest1stServeMPH, "Side1Player2Fastest1stServeMPH", Short, _, OptionalNillable) \
  F(Side1Player2Fastest2ndServeKPH, "Side1Player2Fastest2ndServeKPH", Short, _, OptionalNillable) \
  F(Side1Player2Fastest2ndServeMPH, "Side1Player2Fastest2ndServeMPH", Short, _, OptionalNillable) \
  F(Side1ReturnOfServeWinners, "Side1ReturnOfServeWinners", Short, _, OptionalNillable) \
  F(Side1SecondServeAceCount, "Side1SecondServeAceCount", Short, _, OptionalNillable) \
  F(Side1SecondServeCount, "Side1SecondServeCount", Short, _, OptionalNillable) \
  F(Side1SecondServeInCount, "Side1SecondServeInCount", Short, _, OptionalNillable) \
  F(Side1SecondServeInWonCount, "Side1SecondServeInWonCount", Short, _, OptionalNillable) \
  F(Side1ServiceWinners, "Side1ServiceWinners", Short, _, OptionalNillable) \
  F(Side1TotalPointsWonCount, "Side1TotalPointsWonCount", Short, _, OptionalNillable) \
  F(Side1UnforcedErrors, "Side1UnforcedErrors", Short, _, OptionalNillable) \
  F(Side2AceCount, "Side2AceCount", Short, _, OptionalNillable) \
  F(Side2BackhandWinners, "Side2BackhandWinners", Short, _, OptionalNillable) \
  F(Side2BreakPointsCount, "Side2BreakPointsCount", Short, _, OptionalNillable) \
  F(Side2BreakPointsWonCount, "Side2BreakPointsWonCount", Short, _, OptionalNillable) \
  F(Side2DoubleFaultCount, "Side2DoubleFaultCount", Short, _, OptionalNillable) \
  F(Side2FirstServeAceCount, "Side2FirstServeAceCount", Short, _, OptionalNillable) \
  F(Side2FirstServeCount, "Side2FirstServeCount", Short, _, OptionalNillable) \
  F(Side2FirstServeInCount, "Side2FirstServeInCount", Short, _, OptionalNillable) \
  F(Side2FirstServeInWonCount, "Side2FirstServeInWonCount", Short, _, OptionalNillable) \
  F(Side2ForcedErrors, "Side2ForcedErrors", Short, _, OptionalNillable) \
  F(Side2ForehandWinners, "Side2ForehandWinners", Short, _, OptionalNillable) \
  F(Side2NetPointsTotal, "Side2NetPointsTotal", Short, _, OptionalNillable) \
  F(Side2NetPointsWon, "Side2NetPointsWon", Short, _, OptionalNillable) \
  F(Side2NetWinners, "Side2NetWinners", Short, _, OptionalNillable) \
  F(Side2Player1Average1stServeKPH, "Side2Player1Average1stServeKPH", Short, _, OptionalNillable) \
  F(Side2Player1Average1stServeMPH, "Side2Player1Average1stServeMPH", Short, _, OptionalNillable) \
  F(Side2Player1Average2ndServeKPH, "Side2Player1Average2ndServeKPH", Short, _, OptionalNillable) \
  F(Side2Player1Average2ndServeMPH, "Side2Player1Average2ndServeMPH", Short, _, OptionalNillable) \
  F(Side2Player1Fastest1stServeKPH, "Side2Player1Fastest1stServeKPH", Short, _, OptionalNillable) \
  F(Side2Player1Fastest1stServeMPH, "Side2Player1Fastest1stServeMPH", Short, _, OptionalNillable) \
  F(Side2Player1Fastest2ndServeKPH, "Side2Player1Fastest2ndServeKPH", Short, _, OptionalNillable) \
  F(Side2Player1Fastest2ndServeMPH, "Side2Player1Fastest2ndServeMPH", Short, _, OptionalNillable) \
  F(Side2Player2Average1stServeKPH, "Side2Player2Average1stServeKPH", Short, _, OptionalNillable) \
  F(Side2Player2Average1stServeMPH, "Side2Player2Average1stServeMPH", Short, _, OptionalNillable) \
  F(Side2Player2Average2ndServeKPH, "Side2Player2Average2ndServeKPH", Short, _, OptionalNillable) \
  F(Side2Player2Average2ndServeMPH, "Side2Player2Average2ndServeMPH", Short, _, OptionalNillable) \
  F(Side2Player2Fastest1stServeKPH, "Side2Player2Fastest1stServeKPH", Short, _, OptionalNillable) \
  F(Side2Player2Fastest1stServeMPH, "Side2Player2Fastest1stServeMPH", Short, _, OptionalNillable) \
  F(Side2Player2Fastest2ndServeKPH, "Side2Player2Fastest2ndServeKPH", Short, _, OptionalNillable) \
  F(Side2Player2Fastest2ndServeMPH, "Side2Player2Fastest2ndServeMPH", Short, _, OptionalNillable) \
  F(Side2ReturnOfServeWinners, "Side2ReturnOfServeWinners", Short, _, OptionalNillable) \
  F(Side2SecondServeAceCount, "Side2SecondServeAceCount", Short, _, OptionalNillable) \
  F(Side2SecondServeCount, "Side2SecondServeCount", Short, _, OptionalNillable) \
  F(Side2SecondServeInCount, "Side2SecondServeInCount", Short, _, OptionalNillable) \
  F(Side2SecondServeInWonCount, "Side2SecondServeInWonCount", Short, _, OptionalNillable) \
  F(Side2ServiceWinners, "Side2ServiceWinners", Short, _, OptionalNillable) \
  F(Side2TotalPointsWonCount, "Side2TotalPointsWonCount", Short, _, OptionalNillable) \
  F(Side2TotalWinners, "Side2TotalWinners", Short, _, OptionalNillable) \
  F(Side2UnforcedErrors, "Side2UnforcedErrors", Short, _, OptionalNillable) \
  F(StartDateAndTime, "StartDateAndTime", DateTime, _, OptionalNillable) \
  F(StartDateAndTimeString, "StartDateAndTimeString", String, _, OptionalNillable)
JX_SOAP_CONTRACT(SetStatisticsDataContract)
using SetStatisticsDataContract2 = SetStatisticsDataContract;

// One match (item of `DrawsheetDataContract.Matches` and of `TieDataContract.Matches`): its identifiers, its round in the draw, the scores of up to five sets, set statistics, the players of both sides with their round and bonus points, start and end times in local time and in UTC, and the live-scoreboard state.
#define JX_SOAP_MEMBERS_MatchDataContract(F) \
  F(DrawsheetPosition, "DrawsheetPosition", Short, _, OptionalNillable) \
  F(EndDateAndTimeLocal, "EndDateAndTimeLocal", DateTime, _, OptionalNillable) \
  F(EndDateAndTimeUTC, "EndDateAndTimeUTC", DateTime, _, OptionalNillable) \
  F(IsHawkEyeInUse, "IsHawkEyeInUse", Boolean, _, OptionalNillable) \
  F(IsLiveRubber, "IsLiveRubber", Boolean, _, OptionalNillable) \
  F(IsLiveScoringProvided, "IsLiveScoringProvided", Boolean, _, OptionalNillable) \
  F(IsLiveVideoStreamingProvided, "IsLiveVideoStreamingProvided", Boolean, _, OptionalNillable) \
  F(LiveScoreboardBestOfSets, "LiveScoreboardBestOfSets", Int, _, OptionalNillable) \
  F(LiveScoreboardCurrentGameStatusAdditionalInfo, "LiveScoreboardCurrentGameStatusAdditionalInfo", String, _, OptionalNillable) \
  F(LiveScoreboardCurrentGameStatusId, "LiveScoreboardCurrentGameStatusId", Int, _, OptionalNillable) \
  F(LiveScoreboardCurrentMatchStatusAdditionalInfo, "LiveScoreboardCurrentMatchStatusAdditionalInfo", String, _, OptionalNillable) \
  F(LiveScoreboardCurrentMatchStatusId, "LiveScoreboardCurrentMatchStatusId", Int, _, OptionalNillable) \
  F(LiveScoreboardCurrentServingPlayer, "LiveScoreboardCurrentServingPlayer", Int, _, OptionalNillable) \
  F(LiveScoreboardCurrentServingSide, "LiveScoreboardCurrentServingSide", Int, _, OptionalNillable) \
  F(LiveScoreboardCurrentSetNumber, "LiveScoreboardCurrentSetNumber", UnsignedByte, _, OptionalNillable) \
  F(LiveScoreboardElasedTimeInMinutes, "LiveScoreboardElasedTimeInMinutes", Int, _, OptionalNillable) \
  F(LiveScoreboardSide1CurrentGameScore, "LiveScoreboardSide1CurrentGameScore", String, _, OptionalNillable) \
  F(LiveScoreboardSide1CurrentSetGamesWon, "LiveScoreboardSide1CurrentSetGamesWon", UnsignedByte, _, OptionalNillable) \
  F(LiveScoreboardSide1SetsWon, "LiveScoreboardSide1SetsWon", UnsignedByte, _, OptionalNillable) \
  F(LiveScoreboardSide2CurrentGameScore, "LiveScoreboardSide2CurrentGameScore", String, _, OptionalNillable) \
  F(LiveScoreboardSide2CurrentSetGamesWon, "LiveScoreboardSide2CurrentSetGamesWon", UnsignedByte, _, OptionalNillable) \
  F(LiveScoreboardSide2SetsWon, "LiveScoreboardSide2SetsWon", UnsignedByte, _, OptionalNillable) \
  F(MatchResultOverriddenBySupervisorReasonId, "MatchResultOverriddenBySupervisorReasonId", Int, _, OptionalNillable) \
  F(MatchResultOverriddenBySupervisorUtcDateAndTime, "MatchResultOverriddenBySupervisorUtcDateAndTime", DateTime, _, OptionalNillable) \
  F(MatchTypeId, "MatchTypeId", Int, _, Required) \
  F(ProviderMatchId, "ProviderMatchId", String, _, OptionalNillable) \
  F(RequesterMatchId, "RequesterMatchId", String, _, OptionalNillable) \
  F(RoundCode, "RoundCode", String, _, OptionalNillable) \
  F(RoundNumber, "RoundNumber", UnsignedByte, _, OptionalNillable) \
  F(RubberNumber, "RubberNumber", UnsignedByte, _, OptionalNillable) \
  F(ScoringFormatId, "ScoringFormatId", Int, _, OptionalNillable) \
  F(Set1Side1Score, "Set1Side1Score", Short, _, OptionalNillable) \
  F(Set1Side1TieBreakScore, "Set1Side1TieBreakScore", Short, _, OptionalNillable) \
  F(Set1Side2Score, "Set1Side2Score", Short, _, OptionalNillable) \
  F(Set1Side2TieBreakScore, "Set1Side2TieBreakScore", Short, _, OptionalNillable) \
  F(Set2Side1Score, "Set2Side1Score", Short, _, OptionalNillable) \
  F(Set2Side1TieBreakScore, "Set2Side1TieBreakScore", Short, _, OptionalNillable) \
  F(Set2Side2Score, "Set2Side2Score", Short, _, OptionalNillable) \
  F(Set2Side2TieBreakScore, "Set2Side2TieBreakScore", Short, _, OptionalNillable) \
  F(Set3Side1Score, "Set3Side1Score", Short, _, OptionalNillable) \
  F(Set3Side1TieBreakScore, "Set3Side1TieBreakScore", Short, _, OptionalNillable) \
  F(Set3Side2Score, "Set3Side2Score", Short, _, OptionalNillable) \
  F(Set3Side2TieBreakScore, "Set3Side2TieBreakScore", Short, _, OptionalNillable) \
  F(Set4Side1Score, "Set4Side1Score", Short, _, OptionalNillable) \
  F(Set4Side1TieBreakScore, "Set4Side1TieBreakScore", Short, _, OptionalNillable) \
  F(Set4Side2Score, "Set4Side2Score", Short, _, OptionalNillable) \
  F(Set4Side2TieBreakScore, "Set4Side2TieBreakScore", Short, _, OptionalNillable) \
  F(Set5Side1Score, "Set5Side1Score", Short, _, OptionalNillable) \
  F(Set5Side1TieBreakScore, "Set5Side1TieBreakScore", Short, _, OptionalNillable) \
  F(Set5Side2Score, "Set5Side2Score", Short, _, OptionalNillable) \
  F(Set5Side2TieBreakScore, "Set5Side2TieBreakScore", Short, _, OptionalNillable) \
  F(SetsStatistics, "SetsStatistics", ContractArray, SetStatisticsDataContract, OptionalNillable) \
  F(Side1Player1BonusPoints, "Side1Player1BonusPoints", Decimal, _, OptionalNillable) \
  F(Side1Player1Id, "Side1Player1Id", String, _, OptionalNillable) \
  F(Side1Player1NoPointAllocationFlag, "Side1Player1NoPointAllocationFlag", Boolean, _, Optional) \
  F(Side1Player1RoundPoints, "Side1Player1RoundPoints", Decimal, _, OptionalNillable) \
  F(Side1Player2BonusPoints, "Side1Player2BonusPoints", Decimal, _, OptionalNillable) \
  F(Side1Player2Id, "Side1Player2Id", String, _, OptionalNillable) \
  F(Side1Player2NoPointAllocationFlag, "Side1Player2NoPointAllocationFlag", Boolean, _, Optional) \
  F(Side1Player2RoundPoints, "Side1Player2RoundPoints", Decimal, _, OptionalNillable) \
  F(Side1TeamId, "Side1TeamId", String, _, OptionalNillable) \
  F(Side2Player1BonusPoints, "Side2Player1BonusPoints", Decimal, _, OptionalNillable) \
  F(Side2Player1Id, "Side2Player1Id", String, _, OptionalNillable) \
  F(Side2Player1NoPointAllocationFlag, "Side2Player1NoPointAllocationFlag", Boolean, _, Optional) \
  F(Side2Player1RoundPoints, "Side2Player1RoundPoints", Decimal, _, OptionalNillable) \
  F(Side2Player2BonusPoints, "Side2Player2BonusPoints", Decimal, _, OptionalNillable) \
  F(Side2Player2Id, "Side2Player2Id", String, _, OptionalNillable) \
  F(Side2Player2NoPointAllocationFlag, "Side2Player2NoPointAllocationFlag", Boolean, _, Optional) \
  F(Side2Player2RoundPoints, "Side2Player2RoundPoints", Decimal, _, OptionalNillable) \
  F(Side2TeamId, "Side2TeamId", String, _, OptionalNillable) \
  F(StartDateAndTimeLocal, "StartDateAndTimeLocal", DateTime, _, OptionalNillable) \
  F(StartDateAndTimeUTC, "StartDateAndTimeUTC", DateTime, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, Required) \
  F(WinningSide, "WinningSide", Int, _, OptionalNillable)
JX_SOAP_CONTRACT(MatchDataContract)
using MatchDataContract2 = MatchDataContract;

// One tie between two teams (item of `DrawsheetDataContract.Ties`) with its rubbers as matches, the referee's contact data as flat members, and the sides by team and squad.
#define JX_SOAP_MEMBERS_TieDataContract(F) \
  F(CountryCode, "CountryCode", String, _, OptionalNillable) \
  F(DrawsheetPosition, "DrawsheetPosition", UnsignedByte, _, OptionalNillable) \
  F(EndDate, "EndDate", DateTime, _, OptionalNillable) \
  F(HomeSide, "HomeSide", Int, _, OptionalNillable) \
  F(IsLiveScoringProvided, "IsLiveScoringProvided", Boolean, _, OptionalNillable) \
  F(IsOutdoor, "IsOutdoor", Boolean, _, OptionalNillable) \
  F(IsRefereeEmailAccessInHotel, "IsRefereeEmailAccessInHotel", Boolean, _, Optional) \
  F(IsRefereeEmailAccessInOnsiteOffice, "IsRefereeEmailAccessInOnsiteOffice", Boolean, _, Optional) \
  F(IsRefereeEmailAlwaysAccessible, "IsRefereeEmailAlwaysAccessible", Boolean, _, Optional) \
  F(IsRefereePrivateMobileInUse, "IsRefereePrivateMobileInUse", Boolean, _, Optional) \
  F(LiveScoreboardCurrentRubber, "LiveScoreboardCurrentRubber", UnsignedByte, _, OptionalNillable) \
  F(LiveScoringStartDateAndTimeString, "LiveScoringStartDateAndTimeString", String, _, OptionalNillable) \
  F(LocalTimeZoneLocationId, "LocalTimeZoneLocationId", Int, _, OptionalNillable) \
  F(Location, "Location", String, _, OptionalNillable) \
  F(LocationNationCode, "LocationNationCode", String, _, OptionalNillable) \
  F(Matches, "Matches", ContractArray, MatchDataContract, OptionalNillable) \
  F(MediaName, "MediaName", String, _, OptionalNillable) \
  F(OfficialName, "OfficialName", String, _, OptionalNillable) \
  F(OrderOfPlayId, "OrderOfPlayId", String, _, OptionalNillable) \
  F(ProviderTieId, "ProviderTieId", String, _, RequiredNillable) \
  F(RankingProcessingRules, "RankingProcessingRules", ContractArray, TournamentRankingProcessingRuleDataContract, OptionalNillable) \
  F(RefereeAdditionalOnsiteMobile, "RefereeAdditionalOnsiteMobile", String, _, OptionalNillable) \
  F(RefereeEmailAddress, "RefereeEmailAddress", String, _, OptionalNillable) \
  F(RefereeFamilyName, "RefereeFamilyName", String, _, OptionalNillable) \
  F(RefereeGivenName, "RefereeGivenName", String, _, OptionalNillable) \
  F(RefereeHotelFax, "RefereeHotelFax", String, _, OptionalNillable) \
  F(RefereeHotelName, "RefereeHotelName", String, _, OptionalNillable) \
  F(RefereeHotelRoomNumber, "RefereeHotelRoomNumber", String, _, OptionalNillable) \
  F(RefereeHotelTelephone, "RefereeHotelTelephone", String, _, OptionalNillable) \
  F(RefereeNationalityCountryCode, "RefereeNationalityCountryCode", String, _, OptionalNillable) \
  F(RefereeOnsiteOfficeTelephone, "RefereeOnsiteOfficeTelephone", String, _, OptionalNillable) \
  F(RefereePrivateMobile, "RefereePrivateMobile", String, _, OptionalNillable) \
  F(RefereePublicPersonId, "RefereePublicPersonId", String, _, OptionalNillable) \
  F(RequesterTieId, "RequesterTieId", String, _, OptionalNillable) \
  F(RoundCode, "RoundCode", String, _, OptionalNillable) \
  F(RoundNumber, "RoundNumber", UnsignedByte, _, OptionalNillable) \
  F(RubberScoringFormatId, "RubberScoringFormatId", Int, _, OptionalNillable) \
  F(Side1Score, "Side1Score", UnsignedByte, _, OptionalNillable) \
  F(Side1SquadId, "Side1SquadId", String, _, OptionalNillable) \
  F(Side1TeamId, "Side1TeamId", String, _, OptionalNillable) \
  F(Side2Score, "Side2Score", UnsignedByte, _, OptionalNillable) \
  F(Side2SquadId, "Side2SquadId", String, _, OptionalNillable) \
  F(Side2TeamId, "Side2TeamId", String, _, OptionalNillable) \
  F(SiteName, "SiteName", String, _, OptionalNillable) \
  F(StartDate, "StartDate", DateTime, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, Optional) \
  F(SurfaceCategoryId, "SurfaceCategoryId", Int, _, OptionalNillable) \
  F(TieDrawsheetStructureId, "TieDrawsheetStructureId", Int, _, OptionalNillable) \
  F(WinningSide, "WinningSide", Int, _, OptionalNillable)
JX_SOAP_CONTRACT(TieDataContract)
using TieDataContract2 = TieDataContract;

// One draw sheet of a tournament detail (item of `TournamentDetailDataContract.Drawsheets`): its classification, draw size range, dates, formats, and the lists of players, teams, matches and ties.
#define JX_SOAP_MEMBERS_DrawsheetDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(ClassificationId, "ClassificationId", Int, _, OptionalNillable) \
  F(DrawsheetPlayers, "DrawsheetPlayers", ContractArray, DrawsheetPlayerDataContract, OptionalNillable) \
  F(DrawsheetTeams, "DrawsheetTeams", ContractArray, DrawsheetTeamDataContract, OptionalNillable) \
  F(DrawsizeFrom, "DrawsizeFrom", Short, _, OptionalNillable) \
  F(DrawsizeTo, "DrawsizeTo", Short, _, OptionalNillable) \
  F(EndDate, "EndDate", DateTime, _, OptionalNillable) \
  F(MatchScoringFormatId, "MatchScoringFormatId", Int, _, OptionalNillable) \
  F(MatchTypeId, "MatchTypeId", Int, _, OptionalNillable) \
  F(Matches, "Matches", ContractArray, MatchDataContract, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, OptionalNillable) \
  F(ProviderDrawsheetId, "ProviderDrawsheetId", String, _, OptionalNillable) \
  F(RequesterDrawsheetId, "RequesterDrawsheetId", String, _, OptionalNillable) \
  F(StartDate, "StartDate", DateTime, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, OptionalNillable) \
  F(StructureId, "StructureId", Int, _, OptionalNillable) \
  F(SubGroupId, "SubGroupId", Int, _, OptionalNillable) \
  F(TieDrawsheetStructureId, "TieDrawsheetStructureId", Int, _, OptionalNillable) \
  F(Ties, "Ties", ContractArray, TieDataContract, OptionalNillable) \
  F(WheelchairDrawTypeId, "WheelchairDrawTypeId", Int, _, OptionalNillable)
JX_SOAP_CONTRACT(DrawsheetDataContract)
using DrawsheetDataContract2 = DrawsheetDataContract;
// clang-format on
