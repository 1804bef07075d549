#include "online/autoupdate.h"

#include "foundation/displayformat.h"
#include "foundation/fileutils.h"
#include "online/httppost.h"
#include "online/jxsynctools.h"
#include "online/offmainthread.h"
#include "foundation/xmlnode.h"
#include "online/xjxsync.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {
constexpr QFileDevice::Permissions PrivateFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// Read and write for the user only: a downloaded file is never made executable.
constexpr QFileDevice::Permissions PrivateFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool MakePrivateFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    return false;
  return QFile::setPermissions(folder, PrivateFolderPermissions);
}
}  // namespace

QString TAutoUpdateForm::VersionText(int32_t hi, int32_t lo) {
  return QString::number(hi) + u'.' + QString::number(lo);
}

QString TAutoUpdateForm::DateText(TDateTime date) { return FormatDateTime(QStringLiteral("dd-mmm-yyyy"), date); }

QString TAutoUpdateForm::SizeText(int32_t kilobytes) {
  if (kilobytes < 1024)
    return QString::number(kilobytes) + QStringLiteral(" KB");
  return QLocale().toString(double(kilobytes) / 1024, 'f', 1) + QStringLiteral(" MB");
}

QString TAutoUpdateForm::CleanFileName(const QString& name) {
  QString base = name;
  base.replace(u'\\', u'/');
  base = base.section(u'/', -1);
  QString clean;
  for (const QChar c : base)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
        c == u'-' || c == u'_')
      clean += c;
  while (clean.startsWith(u'.'))
    clean.remove(0, 1);
  return clean.isEmpty() ? QStringLiteral("update.bin") : clean;
}

void TAutoUpdateForm::Check() {
  Page = pgProgress;
  ProgressText = QStringLiteral("Checking for updates");
  ProgressPosition = 1;
  ProgressMax = 2;
  UpdateStatus = usNotHandedOver;
  FProductUpdates.clear();
  Rows.clear();
  TXJXSync request(QStringLiteral("AUTOUPDATE"), Transport);
  int32_t buildHi = 0, buildLo = 0;
  ProgramBuildNumbers(buildHi, buildLo);
  request.AddActionProductInfo(int32_t(FOrganization), int32_t(FProduct), int32_t(FSport), int32_t(FVersionHi),
                               int32_t(FVersionLo), buildHi, buildLo, FLanguage);
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  ProgressPosition = 2;
  // A failed request leaves the list empty and is not reported: no updates.
  TXMLNode* list = result == syncOk ? request.ResultNode() : nullptr;
  for (int i = 0; list && i < list->Nodes().Count(); ++i) {
    TXMLNode* group = list->Nodes().GetItem(i);
    if (group->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) != 0)
      continue;
    TProductUpdate update;
    update.FName = request.GetItemAsString(group, QStringLiteral("Name"));
    update.FDescription = request.GetItemAsString(group, QStringLiteral("Description"));
    update.FDownload = request.GetItemAsString(group, QStringLiteral("URL"));
    update.FFilename = request.GetItemAsString(group, QStringLiteral("Filename"));
    update.FFiledate = request.GetItemAsDateTime(group, QStringLiteral("Filedate"));
    update.FFilesize = request.GetItemAsInteger(group, QStringLiteral("Filesize"));
    update.FUpdateMessage = request.GetItemAsString(group, QStringLiteral("Message"));
    update.FVersionHi = request.GetItemAsInteger(group, QStringLiteral("VersionHi"));
    update.FVersionLo = request.GetItemAsInteger(group, QStringLiteral("VersionLo"));
    Rows.push_back({update.FName, VersionText(update.FVersionHi, update.FVersionLo), DateText(update.FFiledate),
                    SizeText(update.FFilesize), true});
    FProductUpdates.push_back(std::move(update));
  }
  if (FProductUpdates.empty()) {
    UpdateStatus = usNoUpdates;
    Closed = true;
    return;
  }
  Page = pgList;
}

bool TAutoUpdateForm::DownloadEnabled() const {
  for (const TRow& row : Rows)
    if (row.Checked)
      return true;
  return false;
}

QString TAutoUpdateForm::Folder() const {
  return DownloadFolder.isEmpty() ? GetCommonAppDataFolder() + QStringLiteral("updates") : DownloadFolder;
}

bool TAutoUpdateForm::DownloadOne(TProductUpdate& update, const QString& folder) {
  update.FDownloaded = false;
  update.FResponseCode = 0;
  const QString target = QDir(folder).filePath(CleanFileName(update.FFilename));
  QFile file(target);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    FailureText = file.errorString();
    return false;
  }
  file.setPermissions(PrivateFilePermissions);
  THttpGetRequest request;
  request.Url = update.FDownload;
  request.StallTimeoutMs = StallTimeoutMs;
  request.MaxBytes = MaxDownloadBytes;
  if (FUseProxy) {
    request.Proxy = FProxyServer;
    request.ProxyPort = FProxyPort;
  }
  TransferTotal = 0;
  TransferDone = 0;
  request.Progress = [this](qint64 total, qint64 now) {
    TransferTotal = total;
    TransferDone = now;
    return !OperationCancelled.load();
  };
  const THttpPostResult result = RunOffMainThread([&request, &file] { return HttpGet(request, file); });
  file.close();
  update.FResponseCode = result.Status;
  update.FDownloaded = result.Ok() && result.Status == 200;
  if (!update.FDownloaded) {
    FailureText = result.Ok() ? QStringLiteral("HTTP %1").arg(result.Status) : result.ErrorText;
    QFile::remove(target);
    return false;
  }
  TransferDone = TransferTotal.load();
  update.LocalFile = target;
  return true;
}

void TAutoUpdateForm::Download() {
  UpdateStatus = usCancelled;
  Page = pgProgress;
  ProgressPosition = 0;
  ProgressMax = 2;
  OperationCancelled = false;
  const QString folder = Folder();
  if (!MakePrivateFolder(folder)) {
    FailureText = folder;
    UpdateStatus = usDownloadFailed;
    return;
  }
  for (size_t i = 0; i < FProductUpdates.size(); ++i) {
    if (!Rows[i].Checked)
      continue;
    TProductUpdate& update = FProductUpdates[i];
    ProgressText = QStringLiteral("Downloading ") + update.FName;
    ProgressPosition = 0;
    if (!DownloadOne(update, folder)) {
      // Stays on the progress page until closed.
      UpdateStatus = usDownloadFailed;
      return;
    }
  }
  DownloadFolder = folder;
  UpdateStatus = usDownloaded;
  Closed = true;
}

void TAutoUpdateForm::Cancel() {
  OperationCancelled = true;
  if (Page == pgProgress)
    ProgressText = QStringLiteral("Operation Cancelled");
  UpdateStatus = usCancelled;
  Closed = true;
}

QString TAutoUpdateForm::StatusMessage() const {
  switch (UpdateStatus) {
    case usNoUpdates:
      return QStringLiteral("No updates are available.");
    case usDownloaded:
      return QStringLiteral("The updates are downloaded and ready to be installed. They are in the folder %1")
          .arg(QDir::toNativeSeparators(DownloadFolder));
    case usDownloadFailed:
      return QStringLiteral("An error occurred while downloading the update.");
    default:
      return {};
  }
}
