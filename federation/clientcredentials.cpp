#include "federation/clientcredentials.h"

#include "foundation/programcontext.h"
#include "foundation/version.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// The federation's number for each of its editions; none for the others.
std::optional<int32_t> ApplicationIdOf(int edition) {
  switch (edition) {
    case edRERUD:
      return 1;
    case edDEZURA:
      return 2;
    case edRUREDI:
      return 3;
    case edZIVOVA:
      return 4;
    case edRURODE:
      return 6;
    default:
      return std::nullopt;
  }
}

QMutex UserNameLock;
QString LastUserName;
}  // namespace

void FillClientCredentials(ClientCredentialsDataContract& credentials, const QString& UserName,
                           const QString& Password, const std::optional<QString>& ApplicationLicenseId) {
  if (const std::optional<int32_t> id = ApplicationIdOf(Edition()))
    credentials.ApplicationId = *id;
  if (ApplicationLicenseId)
    credentials.ApplicationLicenseId = *ApplicationLicenseId;
  credentials.ApplicationVersion = QStringLiteral("%1.%2").arg(ProgramVersionMajor).arg(ProgramVersionMinor);
  credentials.UserName = UserName;
  credentials.Password = Password;
}

QString LastFederationUserName() {
  QMutexLocker lock(&UserNameLock);
  return LastUserName;
}

void SetLastFederationUserName(const QString& userName) {
  QMutexLocker lock(&UserNameLock);
  LastUserName = userName;
}
