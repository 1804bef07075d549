#pragma once

// The tournament package: tournaments, their details, teams and squads, and the tournament officials.
// Members travel in the order listed; the tables are the contracts as the service defines them.

#include "federation/soapcontract.h"
#include "federation/soapcontracts_draw.h"
#include "federation/soapcontracts_entrylist.h"
#include "federation/soapcontracts_orderofplay.h"
#include "federation/soapcontracts_ranking.h"

// clang-format off

// One role of a tournament official (item of the four role lists of `TournamentOfficialDataContract`): `RoleId` names the role and `ContextId` the tournament, detail, tie or match in which it is held.
#define JX_SOAP_MEMBERS_TournamentOfficialRoleDataContract(F) \
  F(ContextId, "ContextId", String, _, OptionalNillable) \
  F(RoleId, "RoleId", UnsignedByte, _, Optional) \
  F(TournamentOfficialId, "TournamentOfficialId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentOfficialRoleDataContract)
using TournamentOfficialRoleDataContract2 = TournamentOfficialRoleDataContract;

// An official of the tournament (item of `TournamentPackageDataContract.TournamentOfficials`) with the roles held at tournament, detail, tie and match level; the four role lists share one item contract.
#define JX_SOAP_MEMBERS_TournamentOfficialDataContract(F) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(GenderId, "GenderId", UnsignedByte, _, OptionalNillable) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(MatchRoles, "MatchRoles", ContractArray, TournamentOfficialRoleDataContract, OptionalNillable) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(ProviderTournamentOfficialId, "ProviderTournamentOfficialId", String, _, OptionalNillable) \
  F(RequesterTournamentOfficialId, "RequesterTournamentOfficialId", String, _, OptionalNillable) \
  F(TieRoles, "TieRoles", ContractArray, TournamentOfficialRoleDataContract, OptionalNillable) \
  F(TournamentDetailRoles, "TournamentDetailRoles", ContractArray, TournamentOfficialRoleDataContract, OptionalNillable) \
  F(TournamentRoles, "TournamentRoles", ContractArray, TournamentOfficialRoleDataContract, OptionalNillable) \
  F(UserName, "UserName", String, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentOfficialDataContract)
using TournamentOfficialDataContract2 = TournamentOfficialDataContract;

// A player in a squad (item of `SquadDataContract.SquadMembers`), with ranks and withdrawal data.
#define JX_SOAP_MEMBERS_SquadMemberDataContract(F) \
  F(DoublesWorldRank, "DoublesWorldRank", Short, _, OptionalNillable) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(IsWithdrawn, "IsWithdrawn", Boolean, _, Optional) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(SinglesWorldRank, "SinglesWorldRank", Short, _, OptionalNillable) \
  F(SquadNumber, "SquadNumber", UnsignedByte, _, Optional) \
  F(WithdrawalDate, "WithdrawalDate", DateTime, _, OptionalNillable) \
  F(WithdrawalReasonId, "WithdrawalReasonId", Int, _, OptionalNillable) \
  F(WithdrawalReasonNote, "WithdrawalReasonNote", String, _, OptionalNillable) \
  F(WithdrawalReplacedByPlayerId, "WithdrawalReplacedByPlayerId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(SquadMemberDataContract)
using SquadMemberDataContract2 = SquadMemberDataContract;

// A squad of a team (item of `TeamDataContract.Squads`) with its captain and members.
#define JX_SOAP_MEMBERS_SquadDataContract(F) \
  F(CaptainFamilyName, "CaptainFamilyName", String, _, OptionalNillable) \
  F(CaptainGivenName, "CaptainGivenName", String, _, OptionalNillable) \
  F(CaptainNationalityCountryCode, "CaptainNationalityCountryCode", String, _, OptionalNillable) \
  F(CaptainPlayerId, "CaptainPlayerId", String, _, OptionalNillable) \
  F(ProviderSquadId, "ProviderSquadId", String, _, RequiredNillable) \
  F(RequesterSquadId, "RequesterSquadId", String, _, OptionalNillable) \
  F(SquadMembers, "SquadMembers", ContractArray, SquadMemberDataContract, OptionalNillable)
JX_SOAP_CONTRACT(SquadDataContract)
using SquadDataContract2 = SquadDataContract;

// A team of a team competition (item of `TournamentDataContract.Teams`).
#define JX_SOAP_MEMBERS_TeamDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(CountryCode, "CountryCode", String, _, OptionalNillable) \
  F(FinalPositionId, "FinalPositionId", Int, _, OptionalNillable) \
  F(Name_, "Name", String, _, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, OptionalNillable) \
  F(ProviderTeamId, "ProviderTeamId", String, _, RequiredNillable) \
  F(RequesterTeamId, "RequesterTeamId", String, _, OptionalNillable) \
  F(Seeding, "Seeding", UnsignedByte, _, OptionalNillable) \
  F(Squads, "Squads", ContractArray, SquadDataContract, OptionalNillable)
JX_SOAP_CONTRACT(TeamDataContract)
using TeamDataContract2 = TeamDataContract;

// A team entered in a tournament detail (item of `TournamentDetailDataContract.TournamentDetailTeams`), referring to a team and one of its squads by identifier.
#define JX_SOAP_MEMBERS_TournamentDetailTeamDataContract(F) \
  F(EntryClassificationId, "EntryClassificationId", Int, _, OptionalNillable) \
  F(FinalPositionId, "FinalPositionId", Int, _, OptionalNillable) \
  F(Seeding, "Seeding", UnsignedByte, _, OptionalNillable) \
  F(SquadId, "SquadId", String, _, OptionalNillable) \
  F(TeamId, "TeamId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentDetailTeamDataContract)
using TournamentDetailTeamDataContract2 = TournamentDetailTeamDataContract;

// One tournament detail, a competition within the tournament (item of `TournamentDataContract.TournamentDetails`), with its draw sheets (Part 17.104), its ranking rules (Part 17.107) and its teams.
#define JX_SOAP_MEMBERS_TournamentDetailDataContract(F) \
  F(CountryCode, "CountryCode", String, _, OptionalNillable) \
  F(Drawsheets, "Drawsheets", ContractArray, DrawsheetDataContract, OptionalNillable) \
  F(EndDate, "EndDate", DateTime, _, OptionalNillable) \
  F(GroupId, "GroupId", Int, _, OptionalNillable) \
  F(IsLiveScoringProvided, "IsLiveScoringProvided", Boolean, _, OptionalNillable) \
  F(IsOutdoor, "IsOutdoor", Boolean, _, OptionalNillable) \
  F(IsRefereeEmailAccessInHotel, "IsRefereeEmailAccessInHotel", Boolean, _, Optional) \
  F(IsRefereeEmailAccessInOnsiteOffice, "IsRefereeEmailAccessInOnsiteOffice", Boolean, _, Optional) \
  F(IsRefereeEmailAlwaysAccessible, "IsRefereeEmailAlwaysAccessible", Boolean, _, Optional) \
  F(IsRefereePrivateMobileInUse, "IsRefereePrivateMobileInUse", Boolean, _, Optional) \
  F(LiveScoringStartDateAndTimeString, "LiveScoringStartDateAndTimeString", String, _, OptionalNillable) \
  F(LocalTimeZoneLocationId, "LocalTimeZoneLocationId", Int, _, OptionalNillable) \
  F(Location, "Location", String, _, OptionalNillable) \
  F(MediaName, "MediaName", String, _, OptionalNillable) \
  F(OfficialName, "OfficialName", String, _, OptionalNillable) \
  F(OrderOfPlayId, "OrderOfPlayId", String, _, OptionalNillable) \
  F(ProviderTournamentDetailId, "ProviderTournamentDetailId", String, _, RequiredNillable) \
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
  F(RegionId, "RegionId", Int, _, OptionalNillable) \
  F(RequesterTournamentDetailId, "RequesterTournamentDetailId", String, _, OptionalNillable) \
  F(SiteName, "SiteName", String, _, OptionalNillable) \
  F(StartDate, "StartDate", DateTime, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, OptionalNillable) \
  F(SurfaceCategoryId, "SurfaceCategoryId", Int, _, OptionalNillable) \
  F(TournamentDetailTeams, "TournamentDetailTeams", ContractArray, TournamentDetailTeamDataContract, OptionalNillable) \
  F(ZoneId, "ZoneId", Int, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentDetailDataContract)
using TournamentDetailDataContract2 = TournamentDetailDataContract;

// Contact details of the tournament director or the referee (`TournamentSupplementaryDataContract.TournamentDirector`, `.TournamentReferee`).
#define JX_SOAP_MEMBERS_TennisOfficialDataContract(F) \
  F(EmailAddress, "EmailAddress", String, _, OptionalNillable) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(FaxNumber, "FaxNumber", String, _, OptionalNillable) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(MobileTelephoneNumber, "MobileTelephoneNumber", String, _, OptionalNillable) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(OnsiteFaxNumber, "OnsiteFaxNumber", String, _, OptionalNillable) \
  F(OnsiteTelephoneNumber, "OnsiteTelephoneNumber", String, _, OptionalNillable) \
  F(TelephoneNumber, "TelephoneNumber", String, _, OptionalNillable)
JX_SOAP_CONTRACT(TennisOfficialDataContract)
using TennisOfficialDataContract2 = TennisOfficialDataContract;

// Supplementary people of a tournament (`TournamentDataContract.TournamentSupplementary`): the tournament director and the referee.
#define JX_SOAP_MEMBERS_TournamentSupplementaryDataContract(F) \
  F(TournamentDirector, "TournamentDirector", Contract, TennisOfficialDataContract, OptionalNillable) \
  F(TournamentReferee, "TournamentReferee", Contract, TennisOfficialDataContract, OptionalNillable)
JX_SOAP_CONTRACT(TournamentSupplementaryDataContract)
using TournamentSupplementaryDataContract2 = TournamentSupplementaryDataContract;

// One tournament of the package (item of `TournamentPackageDataContract.Tournaments`).
#define JX_SOAP_MEMBERS_TournamentDataContract(F) \
  F(BallName, "BallName", String, _, OptionalNillable) \
  F(BallSpeed, "BallSpeed", String, _, OptionalNillable) \
  F(CalendarYear, "CalendarYear", Short, _, OptionalNillable) \
  F(CountryCode, "CountryCode", String, _, OptionalNillable) \
  F(EndDate, "EndDate", DateTime, _, OptionalNillable) \
  F(HospitalityPaidFlag, "HospitalityPaidFlag", Boolean, _, Optional) \
  F(IsLiveScoringProvided, "IsLiveScoringProvided", Boolean, _, OptionalNillable) \
  F(IsOutdoor, "IsOutdoor", UnsignedByte, _, OptionalNillable) \
  F(LiveScoringStartDateAndTime, "LiveScoringStartDateAndTime", DateTime, _, OptionalNillable) \
  F(LiveScoringStartDateAndTimeString, "LiveScoringStartDateAndTimeString", String, _, OptionalNillable) \
  F(LocalTimeZone, "LocalTimeZone", Decimal, _, OptionalNillable) \
  F(LocalTimeZoneLocationId, "LocalTimeZoneLocationId", Int, _, OptionalNillable) \
  F(Location, "Location", String, _, OptionalNillable) \
  F(MediaName, "MediaName", String, _, OptionalNillable) \
  F(OfficialName, "OfficialName", String, _, OptionalNillable) \
  F(OrderOfPlayId, "OrderOfPlayId", String, _, OptionalNillable) \
  F(PrizeMoney, "PrizeMoney", Decimal, _, OptionalNillable) \
  F(PrizeMoneyCurrencyTypeId, "PrizeMoneyCurrencyTypeId", Int, _, OptionalNillable) \
  F(PromotionalName, "PromotionalName", String, _, OptionalNillable) \
  F(ProviderTournamentId, "ProviderTournamentId", String, _, RequiredNillable) \
  F(RankCalcEndDate, "RankCalcEndDate", DateTime, _, OptionalNillable) \
  F(RankCalcStartDate, "RankCalcStartDate", DateTime, _, OptionalNillable) \
  F(RegionId, "RegionId", Int, _, OptionalNillable) \
  F(RequesterTournamentId, "RequesterTournamentId", String, _, OptionalNillable) \
  F(SiteName, "SiteName", String, _, OptionalNillable) \
  F(StartDate, "StartDate", DateTime, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, OptionalNillable) \
  F(SurfaceCategoryId, "SurfaceCategoryId", Int, _, OptionalNillable) \
  F(Teams, "Teams", ContractArray, TeamDataContract, OptionalNillable) \
  F(TennisCategoryId, "TennisCategoryId", Int, _, OptionalNillable) \
  F(TournamentCategoryId, "TournamentCategoryId", Int, _, OptionalNillable) \
  F(TournamentDetails, "TournamentDetails", ContractArray, TournamentDetailDataContract, OptionalNillable) \
  F(TournamentEntryCategoryId, "TournamentEntryCategoryId", Int, _, OptionalNillable) \
  F(TournamentEntryLists, "TournamentEntryLists", ContractArray, TournamentEntryListDataContract, OptionalNillable) \
  F(TournamentRankingProcessingRules, "TournamentRankingProcessingRules", ContractArray, TournamentRankingProcessingRuleDataContract, OptionalNillable) \
  F(TournamentSupplementary, "TournamentSupplementary", Contract, TournamentSupplementaryDataContract, OptionalNillable) \
  F(TournamentTypeId, "TournamentTypeId", Int, _, Required)
JX_SOAP_CONTRACT(TournamentDataContract)
using TournamentDataContract2 = TournamentDataContract;

// Top level of a tournament package: the result of `GetTournament`, `GetTournamentDetail` and `GetTie`, and the parameter "tournamentPackage" of the three upload operations.
#define JX_SOAP_MEMBERS_TournamentPackageDataContract(F) \
  F(OrderOfPlays, "OrderOfPlays", ContractArray, OrderOfPlayDataContractV2, OptionalNillable) \
  F(Players, "Players", ContractArray, PlayerDataContract4, OptionalNillable) \
  F(TournamentOfficials, "TournamentOfficials", ContractArray, TournamentOfficialDataContract, OptionalNillable) \
  F(Tournaments, "Tournaments", ContractArray, TournamentDataContract, RequiredNillable)
JX_SOAP_CONTRACT(TournamentPackageDataContract)
using TournamentPackageDataContract2 = TournamentPackageDataContract;
// clang-format on
