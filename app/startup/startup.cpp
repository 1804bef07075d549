#include "app/startup/startup.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/laterservices.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/oneof.h"
#include "federation/federationservicesettings.h"
#include "foundation/configuration.h"
#include "foundation/daylog.h"
#include "foundation/programcontext.h"
#include "foundation/sportedition.h"
#include "foundation/sysarchive.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "model/kernel/alltournamentkinds.h"
#include "online/cloudmailer.h"
#include "online/synctransport.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QFileInfo>
#include <QSaveFile>

QString DefaultCountryCode(int32_t organization) {
  struct TRow {
    std::initializer_list<int> Organizations;
    const char* Code;
  };
  static const TRow rows[] = {{{17, 42}, "44"},      {{23, 31, 138, 145}, "61"},
                              {{5, 13}, "1"},        {{14, 25}, "32"},
                              {{16}, "49"},          {{18}, "64"},
                              {{21}, "353"},         {{30}, "43"},
                              {{32, 97, 144}, "41"}, {{34}, "34"},
                              {{98}, "45"},          {{54, 99}, "46"},
                              {{27, 64}, "357"}};
  for (const TRow& row : rows)
    if (IsOneOf(organization, row.Organizations))
      return QString::fromLatin1(row.Code);
  return QString();
}

TStartup::TStartup(TMainSession& session, TMainCommands& commands) : FSession(session), FCommands(commands) {
  FServer = Servers.Production;
}

void TStartup::FormCreate(const TStartupSwitches& switches) {
  TMainSession& s = FSession;
  TTournament& t = s.Tournament();
  s.Switches = switches;
  LoadEditionTitle();
  s.InitDefaultSport();
  s.Configuration().Load(Program().CurrentSportName);
  t.InitSport(t.Sport(), ttRacquet);
  // The platform's addresses of this installation; an environment switch may replace the server.
  LoadSyncEndpoint(Program().ProgramFolder + QStringLiteral("jx.ini"));
  // The program's one mailer for mail accounts; ApplyConfiguration below prepares it.
  CreateCloudMailer();
  // The federation editions reach their federation's service where the installation says.
  if (IsFederationEdition())
    LoadFederationServiceSettings(Program().ProgramFolder + QStringLiteral("jx.ini"));
  InitEnvironment();
  s.InitNavigationBar();
  InitDefaultCountryCode();
  s.UseOrderOfPlay = IsFederationEdition();
  s.HideQORWarning = false;
  // The two result exports of the QOR editions follow their start-up switches; the other
  // editions never show them.
  TMenuState& menus = s.Menus();
  const bool qor = IsOneOf(Program().Edition, {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE});
  menus[QStringLiteral("HelpGenerateQORResults")].Visible = qor && switches.QORExportResults;
  menus[QStringLiteral("TournamentUSTAResults")].Visible = qor && switches.QORUSTAResults;
  s.HideQORWarning = qor && switches.QORHideWarning;
  WriteLog(Program().ProductTitle + LoadStr(str::startup::Started));
  t.ShowForeignID = switches.ShowForeignID;
  s.Links().LoadTVConfiguration();
  t.InitOrganization();
  menus[QStringLiteral("HelpAbout")].Caption = LoadStr(str::startup::About) + u' ' + Program().ProductTitle;
  if (IsOneOf(Program().Edition, {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE})) {
    menus[QStringLiteral("HelpWebSite")].Caption = LoadStr(str::startup::HelpWebSiteQOR);
    menus[QStringLiteral("HelpContents")].Caption = LoadStr(str::startup::HelpContentsQOR);
  }
  Configure();
  FCommands.Files().ApplyConfiguration();
  s.MatchesTab = MatchTabCaptions().constFirst();
  s.ShowPage(pgOverview);
  s.InitMenus();
  if (t.Organization() == 17)
    Program().LevelTerm = LoadStr(str::startup::Rating);
  InitMainCaptions();
  s.View().SetStatusText(switches.ClubName);
  if (s.Configuration().Maximized)
    s.View().SetMaximized(true);
}

void TStartup::InitEnvironment() {
  TMainSession& s = FSession;
  TTournament& t = s.Tournament();
  const TStartupSwitches& switches = s.Switches;
  // The installation profile: organization, club and sport of this installation.
  t.SetOrganization(switches.Organization);
  t.ClubName = switches.ClubName;
  t.SetSport(switches.Sport);
  t.InitOrganization();
  t.InitSport(switches.Sport, ttRacquet);
  if (switches.ClubName == QLatin1String("KNLTBTEST")) {
    t.Website = Servers.Acceptance;
    FServer = Servers.Acceptance;
    s.KNLTBTestEnvironment = true;
  } else if (switches.ClubName == QLatin1String("LTADEMO")) {
    t.Website = Servers.Acceptance;
    FServer = Servers.Acceptance;
    s.LTADemoEnvironment = true;
  }
  // Later switches win.
  if (switches.Testversion) {
    FServer = Servers.Acceptance;
    s.UI().ShowMessage(TMessageKind::Information, LoadStr(str::startup::AcceptanceServer).arg(FServer));
  }
  if (switches.Tempserver) {
    FServer = Servers.Test;
    s.UI().ShowMessage(TMessageKind::Information, LoadStr(str::startup::TestServer).arg(FServer));
  }
  if (switches.DevVersion) {
    FServer = Servers.Development;
    s.UI().ShowMessage(TMessageKind::Information, LoadStr(str::startup::DevelopmentServer).arg(FServer));
  }
  if (FServer != Servers.Production)
    SetSyncServer(QStringLiteral("https://") + FServer);
}

void TStartup::InitDefaultCountryCode() {
  TConfiguration& c = FSession.Configuration();
  if (!c.CountryCode.isEmpty())
    return;
  c.CountryCode = DefaultCountryCode(FSession.Tournament().Organization());
  c.Save();
}

void TStartup::Configure() {
  TConfiguration& c = FSession.Configuration();
  IMainView& view = FSession.View();
  if (c.SetScreenSize && c.FormWidth > 0 && c.FormHeight > 0)
    view.SetWindowSize(c.FormWidth, c.FormHeight);
  if (c.WColWidths) {
    const QString* stored[] = {&c.MatchColWidth1, &c.MatchColWidth2, &c.MatchColWidth3};
    for (int32_t list = 1; list <= 3; ++list)
      view.SetMatchColumnWidths(list, StoredColumnWidths(*stored[list - 1], view.MatchColumnWidths(list)));
  }
}

void TStartup::FormShow(const QStringList& arguments) {
  TMainSession& s = FSession;
  s.DM().ConnectDB(s.Tournament());
  s.Links().ChainSaveHooks(s.Tournament());
  if (s.Dialogs().Has(TDialog::PlayerDatabase))
    s.Dialogs().OpenPlayerDatabase();
  s.View().Refresh(TViewRefresh::BuildOverviewPage);
  const TCommandLineRequest request = ParseCommandLine(arguments);
  switch (request.Kind) {
    case TCommandLineRequest::Open:
      s.OpenFile(request.FileName, false);
      break;
    case TCommandLineRequest::AutoDownload:
      AutoDownload(request);
      break;
    case TCommandLineRequest::BWFDraw:
    case TCommandLineRequest::QORDraw:
      DrawSimulation(request);
      break;
    case TCommandLineRequest::None:
      break;
  }
}

void TStartup::AutoDownload(const TCommandLineRequest& request) {
  TMainSession& s = FSession;
  const QString& fileName = request.FileName;
  // The download makes a new file; it never writes over one that exists.
  if (fileName.isEmpty() || QFileInfo::exists(fileName)) {
    s.UI().ShowMessage(TMessageKind::Error, LoadStr(str::startup::DownloadTargetExists).arg(fileName));
    s.View().CloseWindow(false);
    return;
  }
  QByteArray empty;
  if (ReadSysArchiveMember(QStringLiteral("empty.jx"), empty)) {
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(empty) == empty.size())
      file.commit();
  }
  s.CloseTournament();
  s.OpenFile(fileName, false);
  if (s.IsOpen()) {
    const QString name = QFileInfo(fileName).completeBaseName();
    s.SetTournamentName(name);
    s.DM().Settings().SetSettingString(QStringLiteral("Tournament"), name);
    s.Configuration().AddRecentFile(name, s.DM().FileName());
    if (s.Dialogs().Has(TDialog::TournamentWizard))
      s.Dialogs().ShowTournamentWizard(request.TournamentCode, request.UserName);
    else
      s.UI().ShowMessage(TMessageKind::Information,
                         LoadStr(str::startup::DownloadNotAvailable).arg(fileName));
  }
  s.View().CloseWindow(false);
}

void TStartup::DrawSimulation(const TCommandLineRequest& request) {
  TMainSession& s = FSession;
  const bool badminton = request.Kind == TCommandLineRequest::BWFDraw;
  {
    // Nobody is at the desk to choose a surface; restored also when opening fails.
    struct TQuietSurfaces {
      TMainSession& Session;
      ~TQuietSurfaces() { Session.AskCourtSurfaces = true; }
    } quiet{s};
    s.AskCourtSurfaces = false;
    s.OpenFile(request.FileName, false);
  }
  s.ShowPage(pgPrizeMoney);
  if (!s.IsOpen())
    return;
  const QString eventName = badminton ? QStringLiteral("MD") : QStringLiteral("MS");
  TDraw* mainDraw = nullptr;
  for (TEvent* event : s.Tournament().Events()) {
    if (event->Name != eventName)
      continue;
    for (TDraw* draw : event->Draws())
      if (draw->Stage() && draw->Stage()->StageType == 1) {
        mainDraw = draw;
        break;
      }
    break;
  }
  const TDialog wizard = badminton ? TDialog::AutoLoot : TDialog::FederationDrawWizard;
  // Without the draw, or while the wizard is not built, the program stays open with the file.
  if (!mainDraw || !s.Dialogs().Has(wizard))
    return;
  if (badminton)
    s.Dialogs().RunDrawSimulation(mainDraw);
  else
    s.Dialogs().RunFederationDrawSimulation(mainDraw->Stage());
  s.View().CloseWindow(false);
}

void TStartup::DropFiles(const QStringList& fileNames) {
  const TDropRequest request = ParseDroppedFiles(fileNames);
  if (request.Kind == TDropRequest::Open)
    FSession.OpenFile(request.FileName, false);
  else if (request.Kind == TDropRequest::Restore)
    FCommands.Files().RestoreBackupFile(request.FileName);
}

void TStartup::AskSendUnsentMessages() {
  int32_t unsent = 0;
  for (TTournamentMessage* message : FSession.Tournament().TournamentMessages())
    if (message->Status == msgMade)
      ++unsent;
  if (unsent > 0 && FSession.UI().AskYesNo(TMessageKind::Confirmation, LoadStr(str::startup::UnsentMessages)))
    FCommands.Execute(QStringLiteral("MessagesSend"));
}

bool TStartup::FormCloseQuery() {
  const QString question = LoadStr(str::startup::CloseQuestion).arg(Program().ProductTitle);
  IDialogFactory& dialogs = FSession.Dialogs();
  if (dialogs.Has(TDialog::ConfirmClose)) {
    TCloseCommands commands;
    commands.Visible = [this](const QString& action) {
      return !FSession.Menus().Items().contains(action) || FSession.Menus().Visible(action);
    };
    commands.Exists = [this](const QString& action) { return FCommands.Exists(action); };
    commands.Run = [this](const QString& action) { FCommands.Execute(action); };
    return dialogs.ShowConfirmClose(question, commands);
  }
  // Without the close dialog: the plain question (on Windows before Vista unsent messages are
  // asked about first, as there).
  if (!IsWindowsVistaOrLater())
    AskSendUnsentMessages();
  return FSession.UI().AskYesNo(TMessageKind::Confirmation, question);
}

void TStartup::FormClose() {
  TConfiguration& c = FSession.Configuration();
  if (c.WColWidths) {
    c.MatchColWidth1 = ColumnWidthsText(FSession.View().MatchColumnWidths(1));
    c.MatchColWidth2 = ColumnWidthsText(FSession.View().MatchColumnWidths(2));
    c.MatchColWidth3 = ColumnWidthsText(FSession.View().MatchColumnWidths(3));
  }
  c.Maximized = FSession.View().IsMaximized();
  c.Save();
  FSession.CloseTournament();
}

void TStartup::FormDestroy() {
  FSession.Configuration().Save();
  WriteLog(Program().ProductTitle + LoadStr(str::startup::Stopped));
  FreeCloudMailer();
}

void TStartup::FormResize(int32_t width, int32_t height) {
  FSession.Configuration().FormWidth = width;
  FSession.Configuration().FormHeight = height;
}
