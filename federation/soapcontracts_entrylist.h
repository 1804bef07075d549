#pragma once

// Entry lists of a tournament with their entries and the players of each entry.
// Members travel in the order listed; the tables are the contracts as the service defines them.

#include "federation/soapcontract.h"

// clang-format off

// One player of an entry (item of `TournamentEntryListEntryDataContract.Players`) with the player's ranks: the federation's world junior and professional ranks, national rank, primary and secondary world rank, protected rank, world rating, priority and withdrawal.
// The two federation ranks stand before NationalRank, out of the alphabetical order of every
// other list; kept so, to be checked against the service description.
#define JX_SOAP_MEMBERS_TournamentEntryListEntryPlayerDataContract(F) \
  F(QorWorldJuniorRank, "QorWorldJuniorRank", Short, _, OptionalNillable) \
  F(QorWorldProRank, "QorWorldProRank", Short, _, OptionalNillable) \
  F(NationalRank, "NationalRank", Short, _, OptionalNillable) \
  F(NationalRankCountryCode, "NationalRankCountryCode", String, _, OptionalNillable) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(PrimaryWorldRank, "PrimaryWorldRank", Short, _, OptionalNillable) \
  F(PrimaryWorldRankPoints, "PrimaryWorldRankPoints", Decimal, _, OptionalNillable) \
  F(Priority, "Priority", UnsignedByte, _, OptionalNillable) \
  F(ProtectedRank, "ProtectedRank", Short, _, OptionalNillable) \
  F(ProtectedRankUsedFlag, "ProtectedRankUsedFlag", Boolean, _, Optional) \
  F(SecondaryWorldRank, "SecondaryWorldRank", Short, _, OptionalNillable) \
  F(WithdrawalDate, "WithdrawalDate", DateTime, _, OptionalNillable) \
  F(WithdrawalReasonCode, "WithdrawalReasonCode", String, _, OptionalNillable) \
  F(WorldRating, "WorldRating", Decimal, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentEntryListEntryPlayerDataContract)
using TournamentEntryListEntryPlayerDataContract2 = TournamentEntryListEntryPlayerDataContract;

// One entry of an entry list (item of `TournamentEntryListDataContract.Entries`): position, section, status, special category and weighted ranking points, and its players.
#define JX_SOAP_MEMBERS_TournamentEntryListEntryDataContract(F) \
  F(Players, "Players", ContractArray, TournamentEntryListEntryPlayerDataContract, RequiredNillable) \
  F(Position, "Position", Short, _, OptionalNillable) \
  F(SectionId, "SectionId", Int, _, OptionalNillable) \
  F(SpecialCategoryId, "SpecialCategoryId", Int, _, OptionalNillable) \
  F(StatusId, "StatusId", Int, _, OptionalNillable) \
  F(WeightedRankPoints, "WeightedRankPoints", Decimal, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentEntryListEntryDataContract)
using TournamentEntryListEntryDataContract2 = TournamentEntryListEntryDataContract;

// A player given a wild card without an entry of his own (item of `TournamentEntryListDataContract.NonEnteredWildCardPlayers`).
#define JX_SOAP_MEMBERS_TournamentEntryListNonEnteredWildCardPlayerDataContract(F) \
  F(PlayerId, "PlayerId", String, _, RequiredNillable) \
  F(SectionId, "SectionId", Int, _, Required)
JX_SOAP_CONTRACT(TournamentEntryListNonEnteredWildCardPlayerDataContract)
using TournamentEntryListNonEnteredWildCardPlayerDataContract2 = TournamentEntryListNonEnteredWildCardPlayerDataContract;

// One entry list of a tournament (item of `TournamentDataContract.TournamentEntryLists`) with its deadlines, draw quotas (direct acceptances, exempts, wild cards), its entries and the wild-card players not entered.
#define JX_SOAP_MEMBERS_TournamentEntryListDataContract(F) \
  F(AgeCategoryId, "AgeCategoryId", Int, _, OptionalNillable) \
  F(ClassificationId, "ClassificationId", Int, _, OptionalNillable) \
  F(DirectAcceptanceQualifying, "DirectAcceptanceQualifying", UnsignedByte, _, OptionalNillable) \
  F(DirectAcceptancesMainDraw, "DirectAcceptancesMainDraw", UnsignedByte, _, OptionalNillable) \
  F(Entries, "Entries", ContractArray, TournamentEntryListEntryDataContract, OptionalNillable) \
  F(EntryDeadlineDate, "EntryDeadlineDate", DateTime, _, OptionalNillable) \
  F(ExemptsMainDraw, "ExemptsMainDraw", UnsignedByte, _, OptionalNillable) \
  F(FreezeDeadlineDate, "FreezeDeadlineDate", DateTime, _, OptionalNillable) \
  F(MatchTypeId, "MatchTypeId", Int, _, OptionalNillable) \
  F(Name_, "Name", String, _, OptionalNillable) \
  F(NonEnteredWildCardPlayers, "NonEnteredWildCardPlayers", ContractArray, TournamentEntryListNonEnteredWildCardPlayerDataContract, OptionalNillable) \
  F(PlayerTypeId, "PlayerTypeId", Int, _, Optional) \
  F(WheelchairDrawTypeId, "WheelchairDrawTypeId", Int, _, OptionalNillable) \
  F(WildCardsMainDraw, "WildCardsMainDraw", UnsignedByte, _, OptionalNillable) \
  F(WildCardsQualifying, "WildCardsQualifying", UnsignedByte, _, OptionalNillable) \
  F(WithdrawalDeadlineDate, "WithdrawalDeadlineDate", DateTime, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentEntryListDataContract)
using TournamentEntryListDataContract2 = TournamentEntryListDataContract;
// clang-format on
