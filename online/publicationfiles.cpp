#include "online/publicationfiles.h"

#include "foundation/exceptions.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "online/jxsynctools.h"
#include "online/publishform.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"
#include "storage/backuprestore.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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

bool UploadPublicationPdfs(TTournament& tournament, ISyncSettings& settings, IUserInterface& ui,
                           const std::vector<TPublicationPdf>& pdfs, ISyncTransport* transport) {
  TXJXSync request(QStringLiteral("UPLOADTOURNAMENTFILES"), transport);
  request.AddActionData(QStringLiteral("Code"), settings.GetSettingString(QStringLiteral("SiteCode"), QString()));
  for (const TPublicationPdf& pdf : pdfs) {
    QByteArray bytes = pdf.Bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    request.AddFile(pdf.FileName, pdf.FileType, pdf.FileCode, buffer);
  }
  if (RunOffMainThread([&request] { return request.Synchronize(); }) == syncOk)
    return true;
  TMessagingNotifier notifier(ui);
  request.ShowResultError(notifier, tournament.Organization());
  return false;
}

bool WritePublicationPdfs(const QString& folder, const std::vector<TPublicationPdf>& pdfs) {
  bool written = true;
  for (const TPublicationPdf& pdf : pdfs) {
    QSaveFile file(QDir(folder).filePath(QFileInfo(pdf.FileName).fileName()));
    written = file.open(QIODevice::WriteOnly) && file.write(pdf.Bytes) == pdf.Bytes.size() && file.commit() && written;
  }
  return written;
}
