#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <vector>

class ISyncTransport;

// One update the platform offers.
struct TProductUpdate {
  QString FName, FDescription, FDownload, FFilename;
  TDateTime FFiledate = 0;
  int32_t FFilesize = 0;  // kilobytes
  QString FUpdateMessage;
  int32_t FVersionHi = 0, FVersionLo = 0;
  QStringList FChanges;  // never filled
  int32_t FResponseCode = 0;
  bool FDownloaded = false;
  QString LocalFile;  // where it was written, once downloaded
};
using TProductUpdates = std::vector<TProductUpdate>;

// "Auto Update" without widgets: asks the platform which updates exist for this product,
// version, sport and organization, and downloads the chosen ones. No updater is started and
// no downloaded file is ever run: the files are left in a folder of the user's own for the
// user to install.
class TAutoUpdateForm {
 public:
  enum TStatus : int32_t {
    usNotHandedOver = 0,  // kept from the updater's days; never given here
    usCancelled = 1,
    usNoUpdates = 2,
    usDownloaded = 3,  // the files lie in DownloadFolder
    usDownloadFailed = 4,
  };
  enum TPage : int32_t { pgProgress, pgList };
  // A download bigger than this is refused whatever the catalogue says.
  static constexpr qint64 MaxDownloadBytes = qint64(1024) * 1024 * 1024;
  static constexpr int StallTimeoutMs = 20000;

  struct TRow {
    QString Caption, Version, Date, Size;
    bool Checked = true;
  };

  // Set by the caller.
  uint32_t FVersionHi = 0, FVersionLo = 0;
  int32_t FLanguage = 1;
  uint32_t FSport = 0;
  uint32_t FProduct = 1;
  bool FUseProxy = false;
  int32_t FProxyPort = 8080;
  QString FProxyServer;
  uint32_t FOrganization = 0;
  // The user's private folder the files go to (created 0700); empty: the program's own below
  // its data folder.
  QString DownloadFolder;
  ISyncTransport* Transport = nullptr;  // null: the program's

  TProductUpdates FProductUpdates;
  std::vector<TRow> Rows;
  int32_t UpdateStatus = usNotHandedOver;
  TPage Page = pgProgress;
  QString ProgressText;
  QString FailureText;  // why a download failed
  int32_t ProgressPosition = 0, ProgressMax = 2;
  bool Closed = false;

  // The check, run when the dialog shows: the list page, or closed with usNoUpdates (also
  // when the catalogue could not be asked: that is not told).
  void Check();
  // Whether Download may be pressed: at least one row is checked.
  bool DownloadEnabled() const;
  // The Download button: the checked updates one after the other; closes with usDownloaded,
  // or stays on the progress page with usDownloadFailed.
  void Download();
  // Cancel: on the list page and on the progress page; a running transfer then fails.
  void Cancel();
  // The running transfer's announced size and bytes so far, written by the transfer's thread.
  std::atomic<qint64> TransferTotal{0}, TransferDone{0};
  std::atomic<bool> OperationCancelled{false};

  // Texts of the list's columns.
  static QString VersionText(int32_t hi, int32_t lo);
  static QString DateText(TDateTime date);
  static QString SizeText(int32_t kilobytes);
  // The file's name as it is written here: its last part, letters, digits, '.', '-' and '_'
  // only, never starting with a dot.
  static QString CleanFileName(const QString& name);
  // The message the caller shows for the final status; empty for none.
  QString StatusMessage() const;

 private:
  bool DownloadOne(TProductUpdate& update, const QString& folder);
  QString Folder() const;
};
