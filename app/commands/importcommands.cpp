#include "app/commands/importcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "exchange/badmintondenmark.h"
#include "foundation/userinterface.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/settings.h"

namespace {
// Asks for the file and imports it; the settings and the bulk write go into the file in one
// savepoint. A write that fails leaves the file as it was, and the window reads it again so
// the model shows what the file holds.
void ImportBadmintonDenmarkExecute(TMainSession& session) {
  TFileChoice choice;
  choice.Filter = LoadStr(str::badmintondenmark::Filter);
  const QString fileName = session.UI().ChooseOpenFile(choice);
  if (fileName.isEmpty())
    return;
  TDM& dm = session.DM();
  try {
    TSavepoint savepoint(dm, "import_denmark");
    ImportBadmintonDenmark(
        fileName, session.Tournament(), session.UI(),
        [&dm](const QString& name, const QString& value) { dm.Settings().SetSettingString(name, value); });
    savepoint.Release();
  } catch (...) {
    const QString tournamentFile = dm.FileName();
    session.CloseTournament();
    session.OpenFile(tournamentFile, false);
    throw;
  }
  // The settings first: the overview shows the imported tournament's name.
  session.LoadTournamentSettings();
  session.View().Refresh(TViewRefresh::BuildOverviewPage);
  session.View().Refresh(TViewRefresh::ShowEvents);
  session.View().Refresh(TViewRefresh::ShowCourts);
  session.View().Refresh(TViewRefresh::LoadPlayers);
}
}  // namespace

void RegisterImportCommands(TMainCommands& commands, TMainSession& session) {
  commands.Register(QStringLiteral("ImportBadmintonDenmark"),
                    [&session] { ImportBadmintonDenmarkExecute(session); });
  // DrawFixtures is registered with the draw tools.
}
