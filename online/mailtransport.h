#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>

class IUserInterface;
class QIODevice;
class SecretStore;
class TConfiguration;

namespace str::mailtransport {
inline constexpr TStringEntry ConsentMissing{
    0,
    "During the Gmail authentication you did not tick the box 'Send email on your behalf' when logging in "
    "to your Gmail account."};
inline constexpr TStringEntry LoginFailed{0, "Your login failed or there was a timeout. Please try again."};
}  // namespace str::mailtransport

// Sends one player's mail the configured way: EmailMethod 0 through the SMTP server, 1 and 2
// through the signed-in Google or Microsoft account; any other method sends nothing. True
// when sent; a failure has been shown through `ui`. The network work runs off the main
// thread; what is shown is shown here, on the caller's thread.
bool SendPlayerMail(const TConfiguration& configuration, IUserInterface& ui, const QStringList& recipients,
                    const QStringList& plainText, const QStringList& html, const QString& sender,
                    const QString& subject);

// Prepares the program's cloud mailer for the configured account kind (endpoints and client
// id from "jx.ini" in the program folder, a client secret from the store).
void ConfigureCloudMailer(const TConfiguration& configuration, SecretStore* secrets = nullptr);

// The SMTP mailer's picture callback: the member "mail\" + name of the system archive. Only a
// plain file name is looked up: anything naming a folder or leaving "mail\" gives nothing.
void LoadMailPicture(const QString& name, QIODevice& stream);

// The certificate authorities the SMTP server is checked against (a PEM file); empty: the
// system's. Tests point it at their own authority.
void SetMailCertificateAuthorities(const QString& caFile);
