#include "app/commands/onlinetoolcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"

void RegisterOnlineToolCommands(TMainCommands& commands, TMainSession& session) {
  TMainSession* s = &session;
  commands.Register(
      QStringLiteral("actTournamentDefinitions"), [s] { s->Dialogs().ShowTournamentDefinitions(); },
      TDialog::TournamentDefinitions);
}
