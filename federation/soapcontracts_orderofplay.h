#pragma once

// The order of play of a tournament: locations, courts and per day the scheduled matches.
// Members travel in the order listed; the tables are the contracts as the service defines them.

#include "federation/soapcontract.h"

// clang-format off

// A court of an order of play (item of `OrderOfPlayDataContractV2.OrderOfPlayCourts`) at a location, with its display order.
#define JX_SOAP_MEMBERS_OrderOfPlayCourtDataContract(F) \
  F(Description, "Description", String, _, RequiredNillable) \
  F(DisplayOrder, "DisplayOrder", Int, _, Optional) \
  F(OrderOfPlayLocationId, "OrderOfPlayLocationId", String, _, OptionalNillable) \
  F(ProviderOrderOfPlayCourtId, "ProviderOrderOfPlayCourtId", String, _, RequiredNillable) \
  F(RequesterOrderOfPlayCourtId, "RequesterOrderOfPlayCourtId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(OrderOfPlayCourtDataContract)
using OrderOfPlayCourtDataContract2 = OrderOfPlayCourtDataContract;

// One scheduled match of a day (item of `OrderOfPlayDayDataContract.OrderOfPlayMatches`): the match by identifier, its court and location by identifier, the schedule type, the public match number, the scheduled time (as date-time and as text) and a note.
#define JX_SOAP_MEMBERS_OrderOfPlayMatchDataContract(F) \
  F(MatchId, "MatchId", String, _, RequiredNillable) \
  F(OrderOfPlayCourtId, "OrderOfPlayCourtId", String, _, OptionalNillable) \
  F(OrderOfPlayLocationId, "OrderOfPlayLocationId", String, _, OptionalNillable) \
  F(OrderOfPlayScheduleTypeId, "OrderOfPlayScheduleTypeId", UnsignedByte, _, OptionalNillable) \
  F(PublicMatchNumber, "PublicMatchNumber", String, _, OptionalNillable) \
  F(ScheduleDateAndTime, "ScheduleDateAndTime", DateTime, _, OptionalNillable) \
  F(ScheduleDateAndTimeString, "ScheduleDateAndTimeString", String, _, OptionalNillable) \
  F(ScheduleNote, "ScheduleNote", String, _, OptionalNillable)
JX_SOAP_CONTRACT(OrderOfPlayMatchDataContract)
using OrderOfPlayMatchDataContract2 = OrderOfPlayMatchDataContract;

// One day of an order of play (item of `OrderOfPlayDataContractV2.OrderOfPlayDays`) with header and footer notes, its publication time and its matches; the dates exist as date-time and as text.
#define JX_SOAP_MEMBERS_OrderOfPlayDayDataContract(F) \
  F(FooterNote, "FooterNote", String, _, OptionalNillable) \
  F(HeaderNote, "HeaderNote", String, _, OptionalNillable) \
  F(OrderOfPlayMatches, "OrderOfPlayMatches", ContractArray, OrderOfPlayMatchDataContract, OptionalNillable) \
  F(PlayDate, "PlayDate", DateTime, _, OptionalNillable) \
  F(PlayDateString, "PlayDateString", String, _, OptionalNillable) \
  F(PublicationDateAndTime, "PublicationDateAndTime", DateTime, _, OptionalNillable) \
  F(PublicationDateAndTimeString, "PublicationDateAndTimeString", String, _, OptionalNillable)
JX_SOAP_CONTRACT(OrderOfPlayDayDataContract)
using OrderOfPlayDayDataContract2 = OrderOfPlayDayDataContract;

// A location of an order of play (item of `OrderOfPlayDataContractV2.OrderOfPlayLocations`).
#define JX_SOAP_MEMBERS_OrderOfPlayLocationDataContract(F) \
  F(Description, "Description", String, _, OptionalNillable) \
  F(ProviderOrderOfPlayLocationId, "ProviderOrderOfPlayLocationId", String, _, RequiredNillable) \
  F(RequesterOrderOfPlayLocationId, "RequesterOrderOfPlayLocationId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(OrderOfPlayLocationDataContract)
using OrderOfPlayLocationDataContract2 = OrderOfPlayLocationDataContract;

// One order of play (item of `TournamentPackageDataContract.OrderOfPlays`) with its courts, days and locations and the provider's and requester's identifiers of the order of play.
#define JX_SOAP_MEMBERS_OrderOfPlayDataContractV2(F) \
  F(OrderOfPlayCourts, "OrderOfPlayCourts", ContractArray, OrderOfPlayCourtDataContract, OptionalNillable) \
  F(OrderOfPlayDays, "OrderOfPlayDays", ContractArray, OrderOfPlayDayDataContract, OptionalNillable) \
  F(OrderOfPlayLocations, "OrderOfPlayLocations", ContractArray, OrderOfPlayLocationDataContract, OptionalNillable) \
  F(ProviderOrderOfPlayId, "ProviderOrderOfPlayId", String, _, OptionalNillable) \
  F(RequesterOrderOfPlayId, "RequesterOrderOfPlayId", String, _, OptionalNillable)
JX_SOAP_CONTRACT(OrderOfPlayDataContractV2)
using OrderOfPlayDataContractV22 = OrderOfPlayDataContractV2;
// clang-format on
