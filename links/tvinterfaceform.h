#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>

class TLiveTV;

namespace str::tvinterface {
inline constexpr TStringEntry Caption{0, "TV Interface"};
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry Log{0, "Log"};
inline constexpr TStringEntry IPAddress{0, "IP Address:"};
inline constexpr TStringEntry AutoUpdate{0, "Auto Update:"};
inline constexpr TStringEntry Players{0, "Players"};
inline constexpr TStringEntry Tournament{0, "Tournament"};
inline constexpr TStringEntry Standings{0, "Standings"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Teams{0, "Teams"};
inline constexpr TStringEntry Add{0, "Add"};
inline constexpr TStringEntry Delete{0, "Delete"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::tvinterface

// "TV Interface": switches the automatic TV updates on or off, sets the TV server's address,
// sends the base data, players, standings and matches by hand and shows the transfer log.
// Widget-free; the dialog binds its controls to the fields.
class TTVInterfaceForm {
 public:
  explicit TTVInterfaceForm(TLiveTV& tv);

  int Page = 0;  // 0 "General", 1 "Log"
  QString IPAddress;
  bool AutoUpdate = false;

  // From the settings; the address field is empty when none is stored, and the TV client takes
  // the stored address.
  void Load();
  // The buttons; each send's log line comes back later.
  void SendPlayers();
  void SendTournament();
  void SendStandings();
  void SendMatches();
  QStringList Log() const;
  // "Close": stores both fields and lets the client take the address.
  void Close();

 private:
  TLiveTV& FTV;
};
