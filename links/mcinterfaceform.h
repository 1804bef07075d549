#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>

class TJXMCBase;
class TSettings;

namespace str::mcinterface {
inline constexpr TStringEntry Caption{0, "Palvento Network"};
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry Log{0, "Log"};
inline constexpr TStringEntry Enabled{0, "Enabled:"};
inline constexpr TStringEntry Password{0, "Password:"};
inline constexpr TStringEntry NeedsPassword{0, "The network link listens only while a password is set."};
inline constexpr TStringEntry Information{
    0, "Please click here to visit our website for more information on how to use JX Network"};
inline constexpr TStringEntry Tournament{0, "Tournament"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::mcinterface

// "Palvento Network": switches the match-control link on for the open tournament and sets its
// password. Widget-free; the dialog binds its controls to the fields.
class TMCInterfaceForm {
 public:
  // The page about the network link that the information label opens.
  static QString InformationUrl() { return QStringLiteral("https://www.palvento.example/network"); }

  TMCInterfaceForm(TSettings& settings, TJXMCBase& link);

  int Page = 0;  // 0 "General", 1 "Log"
  bool Enabled = false;
  QString Password;

  void Load();
  // The live TV link's transfer log, which this dialog shows as well.
  QStringList Log() const;
  // "Close": stores both, the password trimmed of blanks and control characters (it goes to
  // the secret store, never into the file), and switches the link.
  void Close();

 private:
  TSettings& FSettings;
  TJXMCBase& FLink;
};
