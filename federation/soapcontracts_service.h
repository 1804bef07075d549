#pragma once

// The credentials that open every call and the two fault contracts of the service.
// Members travel in the order listed; the tables are the contracts as the service defines them.

#include "federation/soapcontract.h"

// clang-format off

// The credentials sent first with every operation but the two without them.
#define JX_SOAP_MEMBERS_ClientCredentialsDataContract(F) \
  F(ApplicationId, "ApplicationId", Int, _, Optional) \
  F(ApplicationLicenseId, "ApplicationLicenseId", String, _, OptionalNillable) \
  F(ApplicationVersion, "ApplicationVersion", String, _, OptionalNillable) \
  F(Password, "Password", String, _, OptionalNillable) \
  F(UserName, "UserName", String, _, OptionalNillable)
JX_SOAP_CONTRACT(ClientCredentialsDataContract)
using ClientCredentialsDataContract2 = ClientCredentialsDataContract;

// The detail of a fatal fault; FatalFaultContract is the exception that carries it.
#define JX_SOAP_MEMBERS_FatalFaultContract2(F) \
  F(Message_, "Message", String, _, OptionalNillable) \
  F(ReferenceId, "ReferenceId", Guid, _, Optional)
JX_SOAP_CONTRACT(FatalFaultContract2)

// The detail of a non-fatal fault; NonFatalFaultContract is the exception that carries it.
#define JX_SOAP_MEMBERS_NonFatalFaultContract2(F) \
  F(Message_, "Message", String, _, OptionalNillable) \
  F(Type_, "Type", Int, _, Optional)
JX_SOAP_CONTRACT(NonFatalFaultContract2)
// clang-format on
