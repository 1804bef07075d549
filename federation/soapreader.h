#pragma once

#include "federation/federationservicesettings.h"
#include "federation/soapcontract.h"

#include <QByteArray>
#include <optional>

// Reads replies of the federation service with a streaming parser: no document tree is built,
// so a reply of many megabytes costs little more than its contracts. A document type
// declaration is refused (no entity of a reply is ever expanded), and so are a reference to an
// entity that is not declared, bytes that are no text in the reply's encoding, and a reply
// nested deeper or with more attributes on one element than TXmlBounds allows.
//
// Elements are matched by namespace and name as the writer qualifies them; elements the
// contracts do not know are skipped. A member present in the reply is assigned (so its flag
// is set), a nil member is assigned its empty value. A SOAP fault raises FatalFaultContract,
// NonFatalFaultContract or ERemotableException; a reply that is not readable XML, or no reply
// of the operation, raises EXmlParseError; a value its member cannot carry raises
// ESoapValueError. Nothing partly read is handed out.

// The reply of an operation with a contract result; false when the result is absent or nil.
bool ReadSoapReply(const QByteArray& body, const TSoapNamespaces& namespaces, const char* operation,
                   const TSoapContractInfo& info, void* result);

template <class T>
std::optional<T> ReadSoapReply(const QByteArray& body, const TSoapNamespaces& namespaces,
                               const char* operation) {
  T result;
  if (!ReadSoapReply(body, namespaces, operation, T::Info(), &result))
    return std::nullopt;
  return result;
}

// The reply of an operation with a truth-value result; an absent or nil result reads as false.
bool ReadSoapBooleanReply(const QByteArray& body, const TSoapNamespaces& namespaces, const char* operation);

// The reply of an operation without result.
void ReadSoapEmptyReply(const QByteArray& body, const TSoapNamespaces& namespaces, const char* operation);

// Raises the fault's exception when the body is a SOAP fault that reads whole; returns
// otherwise, also when the body is no XML at all or is damaged anywhere.
void RaiseSoapFault(const QByteArray& body, const TSoapNamespaces& namespaces);

// A document whose root element holds one contract's members (TSoapWriter::ContractElement).
void ReadSoapContractDocument(const QByteArray& body, const TSoapNamespaces& namespaces,
                              const TSoapContractInfo& info, void* result);
