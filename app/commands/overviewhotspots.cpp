#include "app/commands/overviewhotspots.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/pages/websites.h"
#include "app/session/mainsession.h"
#include "app/session/pages.h"
#include "foundation/commandguard.h"
#include "foundation/configuration.h"
#include "foundation/messagetext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "online/jxsynctools.h"

#include <QFileInfo>
#include <QUrl>
#include <functional>

namespace {
// "http://" + the organization's web host + the path; a message when the desktop cannot open it.
void OpenOrganizationPage(TMainSession& session, const QString& path) {
  const QString address = QStringLiteral("http://") + session.Tournament().Website.trimmed() + path;
  if (!OpenWebAddress(session.UI(), address))
    session.UI().ShowMessage(TMessageKind::Error,
                             FillPlaceholders(LoadStr(str::overview::CannotOpenAddress), {address}));
}

void OpenTournamentFolder(TMainSession& session) {
  const QString fileName = session.Configuration().TournamentFileName1;
  if (fileName.isEmpty())
    return;
  const QString folder = QFileInfo(fileName).absolutePath();
  if (!session.UI().OpenUrl(QUrl::fromLocalFile(folder).toString()))
    session.UI().ShowMessage(TMessageKind::Error, FillPlaceholders(LoadStr(str::overview::CannotOpenFolder), {folder}));
}

// The properties dialog at a page, where the properties command may run.
void ShowPropertiesAt(TMainCommands& commands, TPropertiesPage page) {
  TMainSession& session = commands.Session();
  if (commands.Exists(QStringLiteral("TournamentProperties")) &&
      session.Menus().Enabled(QStringLiteral("TournamentProperties")))
    commands.Files().ShowTournamentProperties(page);
}

struct THotSpot {
  const char* Word;
  std::function<void(TMainCommands&)> Run;
};

std::function<void(TMainCommands&)> RunAction(const char* name) {
  return [name](TMainCommands& commands) { commands.Execute(QString::fromLatin1(name)); };
}

std::function<void(TMainCommands&)> ShowPageOf(int32_t page) {
  return [page](TMainCommands& commands) { commands.Session().ShowPage(page); };
}

std::function<void(TMainCommands&)> PropertiesAt(TPropertiesPage page) {
  return [page](TMainCommands& commands) { ShowPropertiesAt(commands, page); };
}

std::function<void(TMainCommands&)> OrganizationAddress(const char* path) {
  return [path](TMainCommands& commands) { OpenOrganizationPage(commands.Session(), QString::fromLatin1(path)); };
}

// In the order the words are compared; the first that matches runs.
const std::vector<THotSpot>& HotSpots() {
  static const std::vector<THotSpot> spots = {
      {"open", RunAction("TournamentOpen")},
      {"open2", RunAction("TournamentOpen")},
      {"openlast1", RunAction("TournamentOpenLast1")},
      {"openlast2", RunAction("TournamentOpenLast2")},
      {"openlast3", RunAction("TournamentOpenLast3")},
      {"openfolder", [](TMainCommands& c) { OpenTournamentFolder(c.Session()); }},
      {"new", RunAction("TournamentNew")},
      {"properties", RunAction("TournamentProperties")},
      {"helpindex", RunAction("HelpContents")},
      {"codeviolations", RunAction("ReportCodeViolations")},
      {"income", RunAction("TournamentIncome")},
      // Judo's properties show the divisions where the events are.
      {"events", PropertiesAt(TPropertiesPage::Events)},
      {"days", PropertiesAt(TPropertiesPage::Days)},
      {"courts", PropertiesAt(TPropertiesPage::Locations)},
      {"players", ShowPageOf(pgPlayers)},
      {"roster", ShowPageOf(pgRoster)},
      {"makedraw",
       [](TMainCommands& c) {
         c.Session().ShowPage(pgDraws);
         c.Execute(QStringLiteral("DrawMakeDraw"));
       }},
      {"draws", ShowPageOf(pgDraws)},
      {"oops", ShowPageOf(pgOrderOfPlay)},
      {"matches", ShowPageOf(pgMatches)},
      {"help", RunAction("HelpContents")},
      {"publish", RunAction("InternetPublish")},
      // The link code comes from the platform: it goes into the address encoded.
      {"viewtournament",
       [](TMainCommands& c) {
         const QString code = QString::fromLatin1(QUrl::toPercentEncoding(OnlineState().OnlineLinkCode));
         OpenOrganizationPage(c.Session(), QStringLiteral("/sport/tournament.aspx?id=") + code);
       }},
      {"ordersms", OrganizationAddress("/link/redirect.aspx?id=ordersms_en")},
      {"website", RunAction("HelpWebsiteLogo")},
      {"ideal", OrganizationAddress("/link/redirect.aspx?id=ideal")},
      {"stripe", OrganizationAddress("/link/redirect.aspx?id=stripe_en")},
      {"autoupdate", RunAction("HelpAutoUpdate")},
      {"results", RunAction("TournamentQORResults")},
  };
  return spots;
}
}  // namespace

bool OverviewHotSpotClick(TMainCommands& commands, const QString& source) {
  TMainSession& session = commands.Session();
  // The support text's department address.
  if (source.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
    RunGuarded(session.UI(), [&session, &source] { session.UI().OpenUrl(source); });
    return true;
  }
  for (const THotSpot& spot : HotSpots())
    if (source.compare(QLatin1String(spot.Word), Qt::CaseInsensitive) == 0) {
      RunGuarded(session.UI(), [&spot, &commands] { spot.Run(commands); });
      return true;
    }
  return false;
}
