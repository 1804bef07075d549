#include "app/commands/onlinetoolcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"

void RegisterOnlineToolCommands(TMainCommands& commands, TMainSession& session) {
  TMainSession* s = &session;
  // Opened with Ctrl+Shift+G under the diagnostic switch; no menu item.
  commands.Register(
      QStringLiteral("ImportOnlineCompetitie"),
      [s] {
        s->Dialogs().ShowImportOnlineCompetitie();
        s->View().Refresh(TViewRefresh::LoadPlayers);
        s->View().Refresh(TViewRefresh::ShowEvents);
      },
      TDialog::ImportOnlineCompetitie);
  commands.Register(
      QStringLiteral("HelpAutoUpdate"), [s] { s->Dialogs().ShowAutoUpdate(); }, TDialog::AutoUpdate);
}
