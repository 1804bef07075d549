#include "federation/fileupload.h"

#include "foundation/stringtable.h"

#include <curl/curl.h>
#include <QFile>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <mutex>

namespace str::fileupload {
inline constexpr TStringEntry NotPlainName{0, "\"%1\" is not a plain file name."};
inline constexpr TStringEntry NoHost{0, "No file-transfer host is configured."};
inline constexpr TStringEntry NoHostKey{
    0, "No host key fingerprint is configured for %1; the upload is not made to an unchecked server."};
inline constexpr TStringEntry NoAccount{0, "No upload account is configured for %1."};
inline constexpr TStringEntry CannotRead{0, "The file %1 cannot be read: %2"};
inline constexpr TStringEntry NoHandle{0, "No transfer could be started."};
inline constexpr TStringEntry NoPinning{
    0, "This installation's transfer library cannot check a server's host key."};
}  // namespace str::fileupload

namespace {
void InitialiseUploadsOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TUploadCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TUploadFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// Failures before the server took the login; the rest happened during the transfer.
TUploadStage UploadStageOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSH:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_URL_MALFORMAT:
      return TUploadStage::Connect;
    default:
      return TUploadStage::Transfer;
  }
}
}  // namespace

bool IsPlainRemoteFileName(const QString& name) {
  if (name.isEmpty() || name == u"." || name == u"..")
    return false;
  for (const QChar c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
      return false;
  return true;
}

void UploadFile(const TFileUpload& upload, const QString& localFile) {
  using namespace str::fileupload;
  if (upload.Host.trimmed().isEmpty())
    throw EFileUploadError(TUploadStage::Connect, LoadStr(NoHost));
  if (!IsPlainRemoteFileName(upload.RemoteName))
    throw EFileUploadError(TUploadStage::Transfer, LoadStr(NotPlainName).arg(upload.RemoteName));
  const bool sftp = upload.Protocol == TFileUpload::TProtocol::Sftp;
  QString fingerprint = upload.HostKeySha256.trimmed();
  if (fingerprint.startsWith(QLatin1String("SHA256:"), Qt::CaseInsensitive))
    fingerprint = fingerprint.mid(7);
  if (sftp && fingerprint.isEmpty())
    throw EFileUploadError(TUploadStage::Connect, LoadStr(NoHostKey).arg(upload.Host));
  if (upload.UserName.isEmpty())
    throw EFileUploadError(TUploadStage::Connect, LoadStr(NoAccount).arg(upload.Host));

  QFile source(localFile);
  if (!source.open(QIODevice::ReadOnly))
    throw EFileUploadError(TUploadStage::Transfer, LoadStr(CannotRead).arg(localFile, source.errorString()));
  const qint64 size = source.size();
  source.close();
  std::unique_ptr<FILE, TUploadFileCloser> file(std::fopen(QFile::encodeName(localFile).constData(), "rb"));
  if (!file)
    throw EFileUploadError(TUploadStage::Transfer, LoadStr(CannotRead).arg(localFile, QString()));

  // The path is built from percent-encoded parts so that no name can reach another folder.
  QString path;
  if (sftp)
    path = QStringLiteral("/~");
  const QStringList folders = upload.Folder.split(u'/', Qt::SkipEmptyParts);
  for (const QString& folder : folders)
    path += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(folder));
  path += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(upload.RemoteName));
  const int32_t port = upload.Port > 0 ? upload.Port : (sftp ? 22 : 21);
  const QByteArray url = (sftp ? QByteArrayLiteral("sftp://") : QByteArrayLiteral("ftp://")) +
                         QUrl::toPercentEncoding(upload.Host.trimmed(), "[]:") + ':' +
                         QByteArray::number(port) + path.toLatin1();

  InitialiseUploadsOnce();
  std::unique_ptr<CURL, TUploadCurlDeleter> curl(curl_easy_init());
  if (!curl)
    throw EFileUploadError(TUploadStage::Connect, LoadStr(NoHandle));
  CURL* h = curl.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  const QByteArray user = upload.UserName.toUtf8();
  const QByteArray password = upload.Password.toUtf8();
  const QByteArray hostKey = fingerprint.toLatin1();
  const QByteArray caFile = QFile::encodeName(upload.CAFile);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, sftp ? "sftp" : "ftp");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
  curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READDATA, file.get());
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(upload.TimeoutMs));
  // A stalled transfer ends after the same time without progress.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>((upload.TimeoutMs + 999) / 1000));
  if (sftp) {
    curl_easy_setopt(h, CURLOPT_SSH_AUTH_TYPES,
                     static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
    // A library built without fingerprint checks would connect unchecked: refuse instead.
    if (curl_easy_setopt(h, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, hostKey.constData()) != CURLE_OK)
      throw EFileUploadError(TUploadStage::Connect, LoadStr(NoPinning));
  } else {
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
      curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    // Passive mode: the client opens the data connection.
    curl_easy_setopt(h, CURLOPT_FTPPORT, nullptr);
  }
  const CURLcode code = curl_easy_perform(h);
  if (code == CURLE_OK)
    return;
  QString detail = QString::fromUtf8(errorBuffer).trimmed();
  if (detail.isEmpty())
    detail = QString::fromUtf8(curl_easy_strerror(code));
  throw EFileUploadError(UploadStageOf(code), detail);
}
