#pragma once

#include "foundation/stringtable.h"

#include <QString>

class IUserInterface;

namespace str::dialer {
inline constexpr TStringEntry Confirm{0, "Are you sure you want to call %s?"};
inline constexpr TStringEntry CannotOpen{0, "Cannot open %s"};
inline constexpr TStringEntry PickUp{0, "Pick up the phone"};
inline constexpr TStringEntry CannotDial{0, "This number cannot be dialed"};
}  // namespace str::dialer

// Dials a number through a modem on a serial port, or hands it to the desktop's telephony
// program as a tel: link; the referee then talks on the handset.
class TDialer {
 public:
  enum TMode { mDirect, mTapi };

  explicit TDialer(IUserInterface& ui) : FUI(ui) {}

  // "COMn" is the n-th serial port (/dev/ttyS(n-1)); any other value is a device path.
  QString ComPort;
  bool Confirm = false;
  QString NumberToDial;
  QString DialCommand = QStringLiteral("ATDT");
  TMode Mode = mDirect;

  // Dials and returns the result code: "OK", "COMOPENERROR", "DIALERROR", "TapiConnected",
  // "TapiNotAvailable", "TapiInvalidAddress", or empty where none is set.
  QString Execute();

  // The device a port name stands for.
  static QString DevicePath(const QString& comPort);
  // A dialable number holds only digits, blanks and + * # , ( ) - . W P: the number comes
  // from player data and imports, and anything else (a line break above all) would reach
  // the modem as a command.
  static bool IsDialable(const QString& number);

 private:
  QString ExecuteDirect();
  QString ExecuteTelephony();

  IUserInterface& FUI;
};
