#pragma once

#include "foundation/exceptions.h"

#include <QString>
#include <cstdint>

// One file sent to a file-transfer server: SFTP with a pinned host key, or FTP that must run
// over verified TLS. Nothing here is built in; the caller brings host, account and trust.
struct TFileUpload {
  enum class TProtocol { Sftp, Ftps };
  TProtocol Protocol = TProtocol::Sftp;
  QString Host;
  int32_t Port = 0;  // 0: the protocol's standard port
  // Folder on the server ("" for the account's home folder) and the plain file name stored there.
  QString Folder;
  QString RemoteName;
  QString UserName;
  QString Password;
  // SFTP: the base64 SHA-256 fingerprint of the server's host key ("SHA256:" may lead); a
  // server with another key is refused before the password is sent.
  QString HostKeySha256;
  // FTPS: a certificate file trusted besides the system's authorities; empty for those alone.
  QString CAFile;
  int32_t TimeoutMs = 60000;
};

// Where an upload stopped: before the server accepted the login, or after.
enum class TUploadStage { Connect, Transfer };

class EFileUploadError : public Exception {
 public:
  EFileUploadError(TUploadStage stage, const QString& message) : Exception(message), Stage(stage) {}
  TUploadStage Stage;
};

// True for a name that stays one file in the target folder: not empty, not "." or "..", no
// slash, backslash or control character.
bool IsPlainRemoteFileName(const QString& name);

// Sends localFile; blocks until done. Raises EFileUploadError with the library's text.
void UploadFile(const TFileUpload& upload, const QString& localFile);
