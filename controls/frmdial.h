#pragma once

#include "foundation/dialer.h"
#include "foundation/stringtable.h"

#include <QDialog>
#include <optional>

class IUserInterface;
class QLabel;
class QPushButton;

namespace str::dial {
inline constexpr TStringEntry Caption{0, "Dial"};
inline constexpr TStringEntry NoNumber{0, "No phone number has been entered"};
inline constexpr TStringEntry Dialing{0, "Dialing %s"};
inline constexpr TStringEntry OnNumber{0, "On nr. %s"};
}  // namespace str::dial

// What the Dial dialog shows and dials.
struct TDialRequest {
  QString NameText;   // "Dialing <name>"
  QString PhoneText;  // "On nr. <prefix><phone>"
  QString ComPort;
  QString NumberToDial;
};

// The request for a phone number with the options' prefix and port; nothing (and an error
// box) when the number is blank.
std::optional<TDialRequest> PrepareDial(IUserInterface& ui, const QString& prefix, const QString& comPort,
                                        const QString& name, const QString& phone);

// "Dial": whom and which number, OK dials through the modem, Cancel dials nothing.
class TfrmDial : public QDialog {
 public:
  TfrmDial(IUserInterface& ui, const TDialRequest& request, QWidget* parent = nullptr);
  static constexpr int HelpContext = 2310;

  TDialer Dialer1;
  QLabel* lblName = nullptr;
  QLabel* lblPhone = nullptr;
  QPushButton* Button1 = nullptr;  // OK
  QPushButton* Button2 = nullptr;  // Cancel

 private:
  void Button1Click();
};

// The dial buttons' entry point: asks the Dial dialog with the options' prefix and port.
void DialPhoneNumber(QWidget* owner, IUserInterface& ui, const QString& name, const QString& phone);
