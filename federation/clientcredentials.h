#pragma once

#include "federation/soapcontracts_service.h"

#include <QString>
#include <optional>

// Fills the credentials that open a federation service call, for the running edition: the
// edition's application id (left unset in editions without one), the program's version as
// "major.minor", and the user's account. The licence id is assigned only when the caller
// supplies one.
void FillClientCredentials(ClientCredentialsDataContract& credentials, const QString& UserName,
                           const QString& Password,
                           const std::optional<QString>& ApplicationLicenseId = std::nullopt);

// The user name of the last successful federation service call in this run; empty at start-up
// and never stored, so it is only a convenience for the next dialog.
QString LastFederationUserName();
void SetLastFederationUserName(const QString& userName);
