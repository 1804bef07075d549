#pragma once

#include "app/startup/commandline.h"
#include "app/startup/startupswitches.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TMainSession;
class TMainCommands;

namespace str::startup {
inline constexpr TStringEntry AlreadyActive{0, "This application is already active."};
inline constexpr TStringEntry Started{0, " Started"};
inline constexpr TStringEntry Stopped{0, " Stopped"};
inline constexpr TStringEntry About{0, "&About"};
inline constexpr TStringEntry UnsentMessages{0, "You have unsent messages, do you want to send them now?"};
inline constexpr TStringEntry CloseQuestion{0, "Do you want to close %1?"};
inline constexpr TStringEntry AcceptanceServer{0, "Test version: the acceptance server %1 is used."};
inline constexpr TStringEntry TestServer{0, "Test server: the server %1 is used."};
inline constexpr TStringEntry DevelopmentServer{0, "Development version: the server %1 is used."};
inline constexpr TStringEntry DownloadTargetExists{
    0, "The file %1 exists already. A downloaded tournament is written to a new file only."};
inline constexpr TStringEntry DownloadNotAvailable{
    0, "Downloading a tournament is not available in this version. The empty tournament %1 was made."};
inline constexpr TStringEntry HelpWebSiteQOR{0, "Halvern Portal"};
inline constexpr TStringEntry HelpContentsQOR{0, "User Guide"};
inline constexpr TStringEntry MemberIDShort{0, "Mem.ID"};
inline constexpr TStringEntry Rating{0, "Rating"};
}  // namespace str::startup

// The online platform's servers by environment; deployment data.
struct TOnlineServers {
  QString Production = QStringLiteral("sync.palvento.example");
  QString Acceptance = QStringLiteral("acceptance.palvento.example");
  QString Test = QStringLiteral("test.palvento.example");
  QString Development = QStringLiteral("dev.palvento.example");
};

// The main window's life: what creating it sets up, what its first showing does with the
// command line, files dropped on it, and the questions and steps of closing it.
class TStartup {
 public:
  TStartup(TMainSession& session, TMainCommands& commands);

  // Creating the window: switches, sport, configuration, environment, navigation, menus.
  void FormCreate(const TStartupSwitches& switches);
  // The first showing: the data module's hooks, the player database, the command line.
  void FormShow(const QStringList& arguments);
  void DropFiles(const QStringList& fileNames);
  // True when the window may close.
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  void FormResize(int32_t width, int32_t height);

  void InitEnvironment();
  void InitDefaultCountryCode();
  void AskSendUnsentMessages();
  // The server the environment switches chose.
  const QString& Server() const { return FServer; }
  TOnlineServers Servers;

 private:
  void AutoDownload(const TCommandLineRequest& request);
  void DrawSimulation(const TCommandLineRequest& request);
  void Configure();

  TMainSession& FSession;
  TMainCommands& FCommands;
  QString FServer;
};

// The telephone country code of an organization; empty for one without.
QString DefaultCountryCode(int32_t organization);
