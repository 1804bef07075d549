#include "app/commands/pagecommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/drawspage/drawtoolcommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "model/events/draw.h"

#include <vector>

void RegisterPageCommands(TMainCommands& commands, TMainSession& session, IDrawToolViews& views) {
  commands.Register(
      QStringLiteral("actDrawScoringFormat"),
      [&session, &views] {
        const std::vector<TDraw*> draws = views.SelectedRosterDraws();
        if (draws.empty() || !draws.front()->Stage())
          return;
        if (session.Dialogs().ShowStageProperties(draws.front()->Stage()))
          session.View().Refresh(TViewRefresh::ShowRoster);
      },
      TDialog::StageProperties);
  // "Sync Entries..." has no work of its own: the command is there and does nothing.
  commands.Register(QStringLiteral("InternetLTAEntries"), [] {});
  // Only as the import exists.
  commands.Register(
      QStringLiteral("KNLTBDownloadDefinitie"),
      [&commands] { commands.Execute(QStringLiteral("TournamentImportTournament")); }, TDialog::TournamentWizard);
}
