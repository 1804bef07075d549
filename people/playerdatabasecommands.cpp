#include "people/playerdatabasecommands.h"

#include "foundation/clock.h"
#include "foundation/userinterface.h"
#include "storage/playerdatabase.h"
#include "storage/playerdatabasecopy.h"

#include "foundation/durablefile.h"

#include <QFile>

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

bool ClearMasterList(TPlayerDatabase& database) {
  const QString fileName = database.FileName().isEmpty() ? TPlayerDatabase::DefaultFileName() : database.FileName();
  database.Close();
  if (QFile::exists(fileName) && !QFile::remove(fileName))
    return false;
  const TPlayerDatabaseOpening opening = database.Open(fileName);
  return opening == TPlayerDatabaseOpening::Created || opening == TPlayerDatabaseOpening::Opened;
}

bool ReplacePlayerDatabase(TPlayerDatabase& database, IUserInterface& ui,
                           const std::function<bool(TPlayerDatabase& fresh)>& download) {
  using namespace str::playerdbcommands;
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(DownloadQuestion)))
    return false;
  const QString fileName = database.FileName().isEmpty() ? TPlayerDatabase::DefaultFileName() : database.FileName();
  const QString downloadName = fileName + QStringLiteral(".download");
  QFile::remove(downloadName);
  bool downloaded = false;
  {
    TPlayerDatabase fresh;
    const TPlayerDatabaseOpening opening = fresh.Open(downloadName);
    if (opening == TPlayerDatabaseOpening::Created)
      downloaded = download(fresh);
    fresh.Close();
  }
  if (!downloaded) {
    QFile::remove(downloadName);
    return false;
  }
  database.Close();
  const bool swapped = RenameDurably(downloadName, fileName);
  if (!swapped) {
    QFile::remove(downloadName);
    ui.ShowMessage(TMessageKind::Error, LoadStr(DownloadNotSwapped).arg(fileName));
  }
  database.Open(fileName);
  if (!database.Message().isEmpty())
    ui.ShowMessage(TMessageKind::Error, database.Message());
  return swapped;
}
