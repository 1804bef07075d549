#pragma once

// The federation's player administration and a running tournament's live data: players to verify, play
// statuses, officials, change deltas and the test contract. Members travel in the order listed; the tables
// are the contracts as the service defines them.

#include "federation/soapcontract.h"

// clang-format off

// A player sent for verification or as filter (item of `PlayersDataContract.Players`), XML name "PlayerDataContract" in the management namespace: identity by the federation's public player id or by the data-exchange player id, with name, birth date, gender and nationality.
#define JX_SOAP_MEMBERS_PlayerDataContract3(F) \
  F(BirthDate, "BirthDate", DateTime, _, OptionalNillable) \
  F(DataExchangePlayerId, "DataExchangePlayerId", Int, _, OptionalNillable) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(GenderId, "GenderId", UnsignedByte, _, Optional) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(PublicPlayerId, "PublicPlayerId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(PlayerDataContract3)
using PlayerDataContract = PlayerDataContract3;

// The players sent as "playersToVerify" of the four verification operations and as "playersFilter" of the three ranking operations.
#define JX_SOAP_MEMBERS_PlayersDataContract(F) \
  F(Players, "Players", ContractArray, PlayerDataContract3, OptionalNillable)
JX_SOAP_CONTRACT(PlayersDataContract)
using PlayersDataContract2 = PlayersDataContract;

// The federation's status record of one player (item of `PlayerPlayStatusesDataContract.Players`): identity and contact data, membership and registration, outstanding fees and fines, suspension and sanction flags, age-eligibility breach, disability sports classification, wild-card allowances per draw, and commitment to the tournament.
#define JX_SOAP_MEMBERS_PlayerPlayStatusDataContract(F) \
  F(AgeEligibilityRulesBreachedFlag, "AgeEligibilityRulesBreachedFlag", Boolean, _, OptionalNillable) \
  F(BirthDate, "BirthDate", DateTime, _, OptionalNillable) \
  F(BirthYear, "BirthYear", Short, _, OptionalNillable) \
  F(CurrentYearFinesOutstanding, "CurrentYearFinesOutstanding", Decimal, _, OptionalNillable) \
  F(DisabilitySportsClassificationCode, "DisabilitySportsClassificationCode", String, _, OptionalNillable) \
  F(DoublesMainDrawWildCardAllowance, "DoublesMainDrawWildCardAllowance", UnsignedByte, _, OptionalNillable) \
  F(DoublesQualifyingDrawWildCardAllowance, "DoublesQualifyingDrawWildCardAllowance", UnsignedByte, _, OptionalNillable) \
  F(DoublesWildCardAllowance, "DoublesWildCardAllowance", UnsignedByte, _, OptionalNillable) \
  F(EmailAddress, "EmailAddress", String, _, OptionalNillable) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(GenderId, "GenderId", UnsignedByte, _, Optional) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(LandlineTelephoneNumber, "LandlineTelephoneNumber", String, _, OptionalNillable) \
  F(LastUpdatedDate, "LastUpdatedDate", DateTime, _, OptionalNillable) \
  F(MembershipFeesOutstanding, "MembershipFeesOutstanding", Decimal, _, OptionalNillable) \
  F(MembershipId, "MembershipId", String, _, OptionalNillable) \
  F(MembershipRegistrationCompletedFlag, "MembershipRegistrationCompletedFlag", Boolean, _, Optional) \
  F(MinimumPaymentRequired, "MinimumPaymentRequired", Decimal, _, OptionalNillable) \
  F(MobileTelephoneNumber, "MobileTelephoneNumber", String, _, OptionalNillable) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(PreviousYearsFinesOutstanding, "PreviousYearsFinesOutstanding", Decimal, _, OptionalNillable) \
  F(PublicPlayerId, "PublicPlayerId", String, _, OptionalNillable) \
  F(QuadPlayerFlag, "QuadPlayerFlag", Boolean, _, OptionalNillable) \
  F(SanctionedFlag, "SanctionedFlag", Boolean, _, OptionalNillable) \
  F(SeniorsPlayedInPreviousWeeksWorldTeamChampsFlag, "SeniorsPlayedInPreviousWeeksWorldTeamChampsFlag", Boolean, _, OptionalNillable) \
  F(SinglesMainDrawWildCardAllowance, "SinglesMainDrawWildCardAllowance", UnsignedByte, _, OptionalNillable) \
  F(SinglesQualifyingDrawWildCardAllowance, "SinglesQualifyingDrawWildCardAllowance", UnsignedByte, _, OptionalNillable) \
  F(SinglesWildCardAllowance, "SinglesWildCardAllowance", UnsignedByte, _, OptionalNillable) \
  F(SuspendedFlag, "SuspendedFlag", Boolean, _, OptionalNillable) \
  F(TournamentCommitment, "TournamentCommitment", String, _, OptionalNillable)
JX_SOAP_CONTRACT(PlayerPlayStatusDataContract)
using PlayerPlayStatusDataContract2 = PlayerPlayStatusDataContract;

// The result of the verification and play-status operations: the time the list was made and the status record of each player.
#define JX_SOAP_MEMBERS_PlayerPlayStatusesDataContract(F) \
  F(CreationDate, "CreationDate", DateTime, _, Optional) \
  F(Players, "Players", ContractArray, PlayerPlayStatusDataContract, OptionalNillable)
JX_SOAP_CONTRACT(PlayerPlayStatusesDataContract)
using PlayerPlayStatusesDataContract2 = PlayerPlayStatusesDataContract;

// One official known to the federation (item of `OfficialsDataContractV1.Officials`) with the certification levels as chair umpire, chief umpire and referee.
#define JX_SOAP_MEMBERS_OfficialDataContract(F) \
  F(ChairUmpireCertificationId, "ChairUmpireCertificationId", UnsignedByte, _, OptionalNillable) \
  F(ChiefUmpireCertificationId, "ChiefUmpireCertificationId", UnsignedByte, _, OptionalNillable) \
  F(EmailAddress, "EmailAddress", String, _, OptionalNillable) \
  F(FamilyName, "FamilyName", String, _, OptionalNillable) \
  F(GenderId, "GenderId", UnsignedByte, _, Optional) \
  F(GivenName, "GivenName", String, _, OptionalNillable) \
  F(LastUpdatedDate, "LastUpdatedDate", DateTime, _, Optional) \
  F(NationalityCountryCode, "NationalityCountryCode", String, _, OptionalNillable) \
  F(PublicOfficialId, "PublicOfficialId", String, _, OptionalNillable) \
  F(RefereeCertificationId, "RefereeCertificationId", UnsignedByte, _, OptionalNillable)
JX_SOAP_CONTRACT(OfficialDataContract)
using OfficialDataContract2 = OfficialDataContract;

// The result of `GetOfficials`: the time the list was made and the officials.
#define JX_SOAP_MEMBERS_OfficialsDataContractV1(F) \
  F(CreationDate, "CreationDate", DateTime, _, Optional) \
  F(Officials, "Officials", ContractArray, OfficialDataContract, OptionalNillable)
JX_SOAP_CONTRACT(OfficialsDataContractV1)
using OfficialsDataContractV12 = OfficialsDataContractV1;

// One changed match (item of `ChangeDeltaDataContract.MatchChangeDelta`): the match by public id, its type, scoring format, the scores of up to five sets, the players of both sides, its status and the winning side.
#define JX_SOAP_MEMBERS_MatchChangeDeltaItemDataContract(F) \
  F(MatchTypeId, "MatchTypeId", Int, _, Optional) \
  F(PublicMatchId, "PublicMatchId", String, _, OptionalNillable) \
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
  F(Side1Player1Id, "Side1Player1Id", String, _, OptionalNillable) \
  F(Side1Player2Id, "Side1Player2Id", String, _, OptionalNillable) \
  F(Side2Player1Id, "Side2Player1Id", String, _, OptionalNillable) \
  F(Side2Player2Id, "Side2Player2Id", String, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, OptionalNillable) \
  F(WinningSide, "WinningSide", Int, _, OptionalNillable)
JX_SOAP_CONTRACT(MatchChangeDeltaItemDataContract)
using MatchChangeDeltaItemDataContract2 = MatchChangeDeltaItemDataContract;

// One changed schedule entry (item of `ChangeDeltaDataContract.MatchScheduleChangeDelta`): the match by public id, its type, court, chair umpire and scheduled date.
#define JX_SOAP_MEMBERS_MatchScheduleChangeDeltaItemDataContract(F) \
  F(ChairUmpireId, "ChairUmpireId", String, _, OptionalNillable) \
  F(CourtId, "CourtId", Int, _, OptionalNillable) \
  F(MatchTypeId, "MatchTypeId", Int, _, Optional) \
  F(PublicMatchId, "PublicMatchId", String, _, OptionalNillable) \
  F(SchdeuleDate, "SchdeuleDate", DateTime, _, Optional)
JX_SOAP_CONTRACT(MatchScheduleChangeDeltaItemDataContract)
using MatchScheduleChangeDeltaItemDataContract2 = MatchScheduleChangeDeltaItemDataContract;

// The result of `GetTournamentChangeDelta`, `GetTournamentDetailChangeDelta` and `GetTieChangeDelta`: the time the delta was made, the changed matches and the changed schedules.
#define JX_SOAP_MEMBERS_ChangeDeltaDataContract(F) \
  F(CreationDate, "CreationDate", DateTime, _, Optional) \
  F(MatchChangeDelta, "MatchChangeDelta", ContractArray, MatchChangeDeltaItemDataContract, OptionalNillable) \
  F(MatchScheduleChangeDelta, "MatchScheduleChangeDelta", ContractArray, MatchScheduleChangeDeltaItemDataContract, OptionalNillable)
JX_SOAP_CONTRACT(ChangeDeltaDataContract)
using ChangeDeltaDataContract2 = ChangeDeltaDataContract;

// The result of `myDateTimeTest`: four date-times.
#define JX_SOAP_MEMBERS_TestDataContract(F) \
  F(Date1, "Date1", DateTime, _, Optional) \
  F(Date2, "Date2", DateTime, _, Optional) \
  F(Date3, "Date3", DateTime, _, Optional) \
  F(Date4, "Date4", DateTime, _, Optional)
JX_SOAP_CONTRACT(TestDataContract)
using TestDataContract2 = TestDataContract;
// clang-format on
