#include "app/commands/onlinecommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"

void RegisterOnlineCommands(TMainCommands& commands, TMainSession& session) {
  TMainSession* s = &session;
  // The window keeps the link code the publication returned (the dialog stores it).
  commands.Register(
      QStringLiteral("InternetPublish"), [s] { s->Dialogs().ShowPublish(); }, TDialog::Publish);
  commands.Register(
      QStringLiteral("InternetEntries"), [s] { s->Dialogs().ShowInternetEntries(); }, TDialog::InternetEntries);
  commands.Register(
      QStringLiteral("actInternetSignIn"), [s] { s->Dialogs().DownloadSignIn(); }, TDialog::InternetEntries);
}
