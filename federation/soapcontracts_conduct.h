#pragma once

// Code-of-conduct offences and fine payments of a tournament, with the links between the program's and the
// federation's player ids. Members travel in the order listed; the tables are the contracts as the service
// defines them.

#include "federation/soapcontract.h"

// clang-format off

// One offence (item of `TournamentCodeOfConductDataContract.PlayerCodeOfConductOffences`): player, offence type code, date, fine, note, appeal type and note, and the provider's and requester's ids of the offence.
#define JX_SOAP_MEMBERS_PlayerCodeOfConductOffenceDataContract(F) \
  F(AppealNote, "AppealNote", String, _, OptionalNillable) \
  F(AppealTypeId, "AppealTypeId", UnsignedByte, _, OptionalNillable) \
  F(FineAmount, "FineAmount", Decimal, _, Optional) \
  F(OffenceDate, "OffenceDate", DateTime, _, Optional) \
  F(OffenceNote, "OffenceNote", String, _, OptionalNillable) \
  F(OffenceTypeCode, "OffenceTypeCode", String, _, OptionalNillable) \
  F(PlayerId, "PlayerId", String, _, OptionalNillable) \
  F(ProviderOffenceId, "ProviderOffenceId", String, _, OptionalNillable) \
  F(RequesterOffenceId, "RequesterOffenceId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(PlayerCodeOfConductOffenceDataContract)
using PlayerCodeOfConductOffenceDataContract2 = PlayerCodeOfConductOffenceDataContract;

// A pair of player identifiers (items of `TournamentCodeOfConductDataContract.PlayerLinks` and `TournamentCodeOfConductPaymentDataContract.PlayerLinks`): the provider's and the requester's id of the same player.
#define JX_SOAP_MEMBERS_PlayerLinkDataContract(F) \
  F(ProviderPlayerId, "ProviderPlayerId", String, _, RequiredNillable) \
  F(RequesterPlayerId, "RequesterPlayerId", String, _, RequiredNillable)
JX_SOAP_CONTRACT(PlayerLinkDataContract)
using PlayerLinkDataContract2 = PlayerLinkDataContract;

// The parameter "tournamentCodeOfConduct": the tournament by public id, the offences to store, the identifiers of offences to delete (integers, items "int" in the arrays namespace) and the player links.
#define JX_SOAP_MEMBERS_TournamentCodeOfConductDataContract(F) \
  F(PlayerCodeOfConductOffenceIdsToDelete, "PlayerCodeOfConductOffenceIdsToDelete", IntArray, _, OptionalNillable) \
  F(PlayerCodeOfConductOffences, "PlayerCodeOfConductOffences", ContractArray, PlayerCodeOfConductOffenceDataContract, OptionalNillable) \
  F(PlayerLinks, "PlayerLinks", ContractArray, PlayerLinkDataContract, OptionalNillable) \
  F(PublicTournamentId, "PublicTournamentId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentCodeOfConductDataContract)
using TournamentCodeOfConductDataContract2 = TournamentCodeOfConductDataContract;

// One payment of fines by a player (item of `TournamentCodeOfConductPaymentDataContract.PlayerCodeOfConductOffencePayments`).
#define JX_SOAP_MEMBERS_PlayerCodeOfConductOffencePaymentDataContract(F) \
  F(PaymentAmount, "PaymentAmount", Decimal, _, Optional) \
  F(PlayerId, "PlayerId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(PlayerCodeOfConductOffencePaymentDataContract)
using PlayerCodeOfConductOffencePaymentDataContract2 = PlayerCodeOfConductOffencePaymentDataContract;

// The parameter "tournamentCodeOfConductPayment": the tournament by public id, the fine payments and the player links.
#define JX_SOAP_MEMBERS_TournamentCodeOfConductPaymentDataContract(F) \
  F(PlayerCodeOfConductOffencePayments, "PlayerCodeOfConductOffencePayments", ContractArray, PlayerCodeOfConductOffencePaymentDataContract, OptionalNillable) \
  F(PlayerLinks, "PlayerLinks", ContractArray, PlayerLinkDataContract, OptionalNillable) \
  F(PublicTournamentId, "PublicTournamentId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(TournamentCodeOfConductPaymentDataContract)
using TournamentCodeOfConductPaymentDataContract2 = TournamentCodeOfConductPaymentDataContract;
// clang-format on
