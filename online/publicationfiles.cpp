#include "online/publicationfiles.h"

#include "foundation/exceptions.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "online/jxsynctools.h"
#include "online/publishform.h"
#include "storage/backuprestore.h"

#include <QTemporaryDir>

bool UploadTournamentBackup(TDM& dm, TTournament& tournament, ISyncSettings& settings, IUserInterface& ui,
                            ISyncTransport* transport) {
  // QTemporaryDir makes its folder for the owner only; the archive never lies in a shared place.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    ui.ShowMessage(TMessageKind::Information, folder.errorString());
    return false;
  }
  const QString archive = folder.filePath(QStringLiteral("~backup"));
  const QString name =
      BackupUploadName(tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString());
  ui.BeginBusy();
  try {
    WriteBackup(dm, archive);
    UploadTournamentFile(tournament, settings, archive, name, QString(), transport);
  } catch (const std::exception& e) {
    ui.ResetBusy();
    ui.ShowMessage(TMessageKind::Information, QString::fromUtf8(e.what()));
    return false;
  }
  ui.EndBusy();
  return true;
}
