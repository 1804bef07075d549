#include "foundation/dialer.h"

#include "foundation/userinterface.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <cerrno>

namespace {
// Telephony requests carry at most 80 characters.
constexpr qsizetype MaxTelephonyNumber = 80;

// Writes every byte, going on after an interrupted or partial write.
bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += n;
  }
  return true;
}

class TDevice {
 public:
  explicit TDevice(const QString& path) {
    // Non-blocking only while opening: a serial port without carrier would wait here.
    FHandle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (FHandle < 0)
      return;
    struct stat info {};
    // Only a character device: a setting naming an ordinary file must not have it written.
    if (::fstat(FHandle, &info) != 0 || !S_ISCHR(info.st_mode)) {
      ::close(FHandle);
      FHandle = -1;
      return;
    }
    const int flags = ::fcntl(FHandle, F_GETFL);
    if (flags >= 0)
      ::fcntl(FHandle, F_SETFL, flags & ~O_NONBLOCK);
  }
  ~TDevice() {
    if (FHandle >= 0)
      ::close(FHandle);
  }
  TDevice(const TDevice&) = delete;
  TDevice& operator=(const TDevice&) = delete;
  bool IsOpen() const { return FHandle >= 0; }
  bool Write(const QByteArray& bytes) const { return WriteAll(FHandle, bytes); }

 private:
  int FHandle = -1;
};
}  // namespace

QString TDialer::DevicePath(const QString& comPort) {
  static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = com.match(comPort.trimmed());
  if (match.hasMatch())
    return QStringLiteral("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
  return comPort;
}

bool TDialer::IsDialable(const QString& number) {
  static const QRegularExpression allowed(QStringLiteral("^[0-9 +*#,()\\-.WPwp]*$"));
  return allowed.match(number).hasMatch();
}

QString TDialer::Execute() {
  return Mode == mTapi ? ExecuteTelephony() : ExecuteDirect();
}

QString TDialer::ExecuteDirect() {
  if (Confirm && !FUI.AskYesNo(TMessageKind::Confirmation,
                               LoadStr(str::dialer::Confirm).replace(QStringLiteral("%s"), NumberToDial)))
    return {};
  if (!IsDialable(NumberToDial)) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::dialer::CannotDial));
    return QStringLiteral("DIALERROR");
  }
  TDevice device(DevicePath(ComPort));
  if (!device.IsOpen()) {
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(str::dialer::CannotOpen).replace(QStringLiteral("%s"), ComPort));
    return QStringLiteral("COMOPENERROR");
  }
  // Single-byte characters: the checks above leave only ASCII.
  if (!device.Write((DialCommand + NumberToDial).toLatin1() + "\r\n")) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::dialer::CannotDial));
    return QStringLiteral("DIALERROR");
  }
  FUI.ShowMessage(TMessageKind::Information, LoadStr(str::dialer::PickUp));
  // The modem leaves the line to the handset.
  device.Write("ATH\r\n");
  return QStringLiteral("OK");
}

QString TDialer::ExecuteTelephony() {
  if (NumberToDial.trimmed().isEmpty() || NumberToDial.size() > MaxTelephonyNumber ||
      !IsDialable(NumberToDial))
    return QStringLiteral("TapiInvalidAddress");
  QString number = NumberToDial;
  number.remove(u' ');
  const QString url =
      QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(number, "+*,()-.WPwp"));
  return FUI.OpenUrl(url) ? QStringLiteral("TapiConnected") : QStringLiteral("TapiNotAvailable");
}
