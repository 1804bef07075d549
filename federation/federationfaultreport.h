#pragma once

#include <QString>
#include <exception>
#include <optional>

// How a failed federation service call is told to the user, decided without widgets: the kind
// of message box and its text. The caller shows it with its own seam.
enum class TFaultBoxKind { Error, Information, Plain };

struct TFaultReport {
  TFaultBoxKind Kind = TFaultBoxKind::Error;
  QString Text;
};

// Downloads (the import wizard, the online results): a fatal fault as an error box with its
// message, a non-fatal one as an information box, another SOAP fault as an error box with the
// exception's class name, ": " and its message, an unreadable reply as an error box with the
// connection advice, anything else as an error box with its message.
TFaultReport FederationDownloadFaultReport(const std::exception& error);

// The results submission: both fault contracts and other SOAP faults in a plain box (the other
// faults with class name, ": " and message), an unreadable reply as an error box with the
// connection advice. Anything else is not handled here: nothing is returned and the caller
// lets it pass on.
std::optional<TFaultReport> FederationSubmissionFaultReport(const std::exception& error);

// The player verification: as the submission, except that an unreadable reply is not handled
// here either and passes on like any other exception.
std::optional<TFaultReport> FederationVerificationFaultReport(const std::exception& error);

// The advice after a reply that could not be read: the connection, a firewall, the federation.
QString FederationConnectionMessage();
