#pragma once

#include "federation/soapcontracts_service.h"
#include "foundation/exceptions.h"
#include "foundation/xmlerrors.h"

#include <QString>
#include <QtGlobal>

// The faults a call on the federation service raises, on the calling thread. A reply that is no
// readable XML (or no SOAP reply at all) raises the foundation's EXmlParseError.

// A SOAP fault whose detail is none of the service's fault contracts; the message is the
// fault string.
class ERemotableException : public Exception {
 public:
  explicit ERemotableException(QString message, QString faultCode = {});
  const QString& FaultCode() const { return FFaultCode; }
  // The name shown before the message when a fault is reported.
  virtual QString ClassName() const { return QStringLiteral("ERemotableException"); }

 private:
  QString FFaultCode;
};

// A fault whose detail is the service's fatal fault contract; the message is its Message_ (the
// fault string when the detail has none).
class FatalFaultContract : public ERemotableException, public FatalFaultContract2 {
 public:
  FatalFaultContract(const FatalFaultContract2& detail, const QString& faultString, const QString& faultCode);
  QString ClassName() const override { return QStringLiteral("FatalFaultContract"); }
};

// A fault whose detail is the service's non-fatal fault contract.
class NonFatalFaultContract : public ERemotableException, public NonFatalFaultContract2 {
 public:
  NonFatalFaultContract(const NonFatalFaultContract2& detail, const QString& faultString,
                        const QString& faultCode);
  QString ClassName() const override { return QStringLiteral("NonFatalFaultContract"); }
};

// The transport failed: no connection, a time-out, an HTTP error status, a reply too large, an
// address we do not post to. Status is the HTTP status when a reply came, else 0.
class ESOAPHTTPException : public Exception {
 public:
  ESOAPHTTPException(QString message, int status = 0);
  int Status() const { return FStatus; }

 private:
  int FStatus;
};

// A value that its member's type cannot carry (a short or unsigned byte out of range, a number
// or date that does not read), found while writing a request or reading a reply. The message
// names the member and its contract.
class ESoapValueError : public Exception {
 public:
  using Exception::Exception;
};

// Raises ESoapValueError when a short or unsigned-byte member holds a value its type cannot carry.
void CheckSoapRange(const TSoapContractInfo& owner, const TSoapMemberEntry& entry, qint64 value);
// Raises ESoapValueError for a text that does not read as the member's type.
[[noreturn]] void RaiseSoapValueError(const TSoapContractInfo& owner, const TSoapMemberEntry& entry,
                                      const QString& text);
[[noreturn]] void RaiseSoapValueError(const QString& member, const QString& owner, TSoapKind kind,
                                      const QString& text);
