#include "people/playerdatabasecommands.h"

#include "foundation/clock.h"
#include "foundation/userinterface.h"
#include "storage/playerdatabase.h"
#include "storage/playerdatabasecopy.h"

void OpenPlayerDatabase(TPlayerDatabase& database, IUserInterface& ui, const QString& fileName) {
  const TPlayerDatabaseOpening opening = database.Open(fileName);
  if (database.Message().isEmpty())
    return;
  ui.ShowMessage(opening == TPlayerDatabaseOpening::Locked ? TMessageKind::Warning : TMessageKind::Error,
                 database.Message());
}

void DoExportToPlayerDatabase(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                              const IClock& clock) {
  using namespace str::playerdbcommands;
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(ExportQuestion)))
    return;
  TPlayerDatabaseExport counts;
  {
    TBusyCursor busy(ui);
    TProgressFormScope progress(ui, LoadStr(ExportCaption));
    counts = ExportPlayersToDatabase(tournament, database, clock.Now(),
                                     [&ui](int32_t percent) { ui.SetProgressFormPosition(percent); });
  }
  ui.ShowMessage(TMessageKind::Information,
                 LoadStr(ExportDone).arg(counts.Added).arg(counts.Changed).arg(counts.NotAdded));
}

void ClearPlayerDatabase(TPlayerDatabase& database, IUserInterface& ui) {
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::playerdbcommands::ClearQuestion)))
    return;
  TBusyCursor busy(ui);
  database.Clear();
}
