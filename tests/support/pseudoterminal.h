#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QByteArray>
#include <QString>

// A modem stand-in: the dialer writes to the pair's device end and the test reads the other.
class TPseudoTerminal {
 public:
  TPseudoTerminal() {
    char name[256] = {};
    if (openpty(&FMaster, &FSlave, name, nullptr, nullptr) == 0) {
      FName = QString::fromLocal8Bit(name);
      // Raw, so the bytes arrive as written (no CR to LF turns, no echo).
      struct termios raw {};
      tcgetattr(FSlave, &raw);
      cfmakeraw(&raw);
      tcsetattr(FSlave, TCSANOW, &raw);
      fcntl(FMaster, F_SETFL, fcntl(FMaster, F_GETFL) | O_NONBLOCK);
    }
  }
  ~TPseudoTerminal() {
    if (FMaster >= 0)
      close(FMaster);
    if (FSlave >= 0)
      close(FSlave);
  }
  bool IsOpen() const { return FMaster >= 0; }
  const QString& DeviceName() const { return FName; }
  // Everything written to the device so far.
  QByteArray Received() {
    char buffer[512];
    ssize_t n;
    while ((n = read(FMaster, buffer, sizeof buffer)) > 0)
      FReceived.append(buffer, n);
    return FReceived;
  }

 private:
  int FMaster = -1;
  int FSlave = -1;
  QString FName;
  QByteArray FReceived;
};
