#include "app/session/mainsession.h"

#include "app/commands/compact.h"
#include "app/courts/courtdesk.h"
#include "app/dialogs/dialogfactory.h"
#include "app/menus/mainactions.h"
#include "app/resultentry/resultentry.h"
#include "app/session/laterservices.h"
#include "app/session/mainview.h"
#include "app/session/uinotifier.h"
#include "foundation/configuration.h"
#include "foundation/daylog.h"
#include "foundation/programcontext.h"
#include "foundation/sportedition.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/vocabulary/organization.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <chrono>

TMainSession::TMainSession(TTournament& tournament, TDM& dm, TConfiguration& configuration,
                           IUserInterface& ui, IDialogFactory& dialogs, IMainView& view, IUploadQueue& upload,
                           ILiveLinks& links)
    : FTournament(tournament),
      FDM(dm),
      FConfiguration(configuration),
      FUI(ui),
      FDialogs(dialogs),
      FView(view),
      FUpload(upload),
      FLinks(links),
      FNotifier(std::make_unique<TUserInterfaceNotifier>(ui)),
      FCourtDesk(std::make_unique<TCourtDesk>(tournament, ui, *Program().Clock)),
      FResultEntry(std::make_unique<TResultEntry>(tournament, ui, *Program().Clock, *FCourtDesk)),
      FMenus(TMenuState::Initial()) {
  const auto log = [](const QString& line) { WriteLog(line); };
  FCourtDesk->WriteLog = log;
  FResultEntry->WriteLog = log;
  FCourtDesk->RepaintScheduledList = [this] { FView.Refresh(TViewRefresh::RepaintFirstMatchList); };
  FResultEntry->RepaintScheduledList = FCourtDesk->RepaintScheduledList;
  FResultEntry->ShowMatchInDraw = [this](TMatch* match) { FView.ShowMatchInDraw(match); };
  TickCount = [] {
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
  };
  Compact = [](const QString& fileName) { CompactTournamentFile(fileName); };
  // What the model and the data module tell the user goes to the desk.
  FTournament.Context().SetNotifier(FNotifier.get());
  FTournament.OnConfirm = [this](const QString& question) {
    return FUI.AskYesNo(TMessageKind::Confirmation, question);
  };
  FTournament.OnChangeSport = [this](TTournament*) { TournamentChangeSport(); };
  FDM.OnMessage = [this](const QString& text) { FUI.ShowMessage(TMessageKind::Error, text); };
  FDM.OnProgressPosition = [this](int32_t position) { FUI.SetProgressFormPosition(position); };
  UseOrderOfPlay = IsFederationEdition();
}

TMainSession::~TMainSession() {
  FTournament.Context().SetNotifier(nullptr);
  FTournament.OnConfirm = nullptr;
  FTournament.OnChangeSport = nullptr;
  FDM.OnMessage = nullptr;
  FDM.OnProgressPosition = nullptr;
}

bool TMainSession::IsOpen() const {
  return FTournament.Active;
}

QString TMainSession::TournamentName() const {
  return FTournament.Active ? FSettings.General.TournamentName : QString();
}

void TMainSession::SetTournamentName(const QString& name) {
  FSettings.General.TournamentName = name;
  if (FTournament.TournamentInformation)
    FTournament.TournamentInformation->TournamentName = name;
  UpdateCaption();
}

// ---- caption ----------------------------------------------------------------------------------

QString TMainSession::Caption() const {
  QString caption = Program().ProductTitle;
  if (FTournament.Active)
    caption += QStringLiteral(" - ") + FSettings.General.TournamentName;
  if (LiveScoresOn())
    caption += LoadStr(str::session::LiveScoreCaption);
  if (KNLTBTestEnvironment)
    caption += LoadStr(str::session::TestEnvironmentNL);
  if (Switches.Testversion)
    caption += LoadStr(str::session::TestEnvironmentNL);
  if (LTADemoEnvironment)
    caption += LoadStr(str::session::TestEnvironment);
  if (Switches.DevVersion)
    caption += LoadStr(str::session::DevEnvironment);
  return caption;
}

void TMainSession::UpdateCaption() {
  FView.SetCaption(Caption());
}

// ---- pages and navigation ----------------------------------------------------------------------

void TMainSession::ShowPage(int32_t page) {
  const TPageInfo info = PageInfo(page, MatchesTab, Program().MatchImageIndex);
  FActivePage = info.Page;
  if (info.Page == pgPlayers)
    FView.Refresh(TViewRefresh::ClearPlayerSearch);
  FView.ShowPage(info);
  switch (info.Page) {
    case pgOverview:
      FView.Refresh(TViewRefresh::BuildOverviewPage);
      FView.Refresh(TViewRefresh::OverviewSubPage);
      break;
    case pgRoster:
      FView.Refresh(TViewRefresh::ShowEntries);
      break;
    case pgDraws:
      FView.Refresh(TViewRefresh::ShowDraws);
      break;
    case pgMessages:
      FView.Refresh(TViewRefresh::ShowMessages);
      break;
    case pgOrderOfPlay:
      FView.Refresh(TViewRefresh::FillOOPDrawFilter);
      break;
    case pgPrizeMoney:
      FView.Refresh(TViewRefresh::ShowPrizeMoney);
      break;
    default:
      break;
  }
  FView.Refresh(TViewRefresh::UpdateStatusCount);
}

void TMainSession::InitNavigationBar() {
  FView.SetNavigationItems(NavigationItems(FTournament.Sport(), UseOrderOfPlay, FTournament.Organization(),
                                           Program().Edition, Program().MatchImageIndex));
  if (!UseOrderOfPlay && FActivePage == pgOrderOfPlay)
    ShowPage(pgOverview);
}

void TMainSession::InitDefaultSport() {
  FTournament.SetSport(0);
  InitSportEdition();
  if (IsFederationEdition())
    LoadEditionTitle();
}

void TMainSession::TournamentChangeSport() {
  InitSportEdition();
  Program().ProductTitle = GetSportProductTitle();
  FConfiguration.Load(Program().CurrentSportName);
  UpdateCaption();
  const TCourtTermCaptions captions = CourtTermCaptions(Program().CourtTerm, Program().CourtsTermLower);
  FMenus[QStringLiteral("ReportCourtSchedule")].Caption = captions.ReportCourtSchedule;
  FMenus[QStringLiteral("MatchToCourt")].Caption = captions.MatchToCourt;
  FMenus[QStringLiteral("MatchFreeCourt")].Caption = captions.FreeCourt;
  FMenus[QStringLiteral("CourtOverviewFreeCourt")].Caption = captions.FreeCourt;
  FView.ApplySportLook(captions, StatisticsColumnCaptions(FTournament.Sport()));
  ShowMenus();
  if (FTournament.Sport() == 2 || FTournament.Sport() == 10) {
    FTournament.UseMixedRating = true;
    FTournament.UseMixedRanking = true;
    FTournament.UseMixedPoints = true;
  }
  InitNavigationBar();
  FView.Refresh(TViewRefresh::BuildOverviewPage);
}

void TMainSession::SetEventTreeWidth(int32_t width) {
  FEventTreeWidth = ClampEventTreeWidth(width);
  FView.SetEventTreeWidth(FEventTreeWidth);
  if (FDM.Connected())
    FDM.Settings().SetSettingInteger(QStringLiteral("EventWidth"), FEventTreeWidth);
}

// ---- availability -----------------------------------------------------------------------------

void TMainSession::InitMenus() {
  UpdateCaption();
  FTournament.InitEntryStatus();
  const TOrganizationProfile& profile = OrganizationProfile();
  TMenuInputs in;
  in.Active = FTournament.Active;
  in.Edition = Program().Edition;
  in.Sport = FTournament.Sport();
  in.Organization = FTournament.Organization();
  in.UseOnlineResults = profile.UseOnlineResults;
  in.UsePlayerValidation = profile.UsePlayerValidation;
  in.UsePlayerDatabaseDownload = profile.UsePlayerDatabaseDownload;
  in.UseTournamentImport = profile.UseTournamentImport;
  in.UseGroupEntries = profile.UseGroupEntries;
  in.UseCodeViolations = profile.UseCodeViolations;
  in.UseResultSubmission = profile.UseResultSubmission;
  in.UseOnlineSignIn = profile.UseInternetSignIn;
  in.UseOrderOfPlay = UseOrderOfPlay;
  in.DrawFrame = DrawFrame;
  ApplyMenuRules(in, FMenus);
  FMenus[QStringLiteral("ExtraFinishedMatches")].Visible = FCourtDesk->ShowFinishedMatchesAction();
  ShowMenus();
}

void TMainSession::ShowMenus() {
  TMenuState shown = FMenus;
  if (CommandExists)
    for (const TMainItem& item : MainItems())
      if (item.Kind == TMainItemKind::Action && !CommandExists(QString::fromLatin1(item.Name)))
        shown[QString::fromLatin1(item.Name)].Enabled = false;
  FView.ApplyMenus(shown);
}

// ---- live scores ---------------------------------------------------------------------------------

void TMainSession::SwitchLiveScoresOn(ILiveScoreClient* client, ILiveScoreCourts* courts) {
  LiveScore = client;
  FCourtDesk->Live = courts;
  FResultEntry->Live = courts;
}

void TMainSession::SwitchLiveScoresOff() {
  LiveScore = nullptr;
  FCourtDesk->Live = nullptr;
  FResultEntry->Live = nullptr;
}

void TMainSession::ConnectLivescore() {
  if (!LiveScore)
    return;
  TLiveScoreTournament record;
  record.Name = FSettings.General.TournamentName;
  record.Code = FDM.Settings().GetSettingString(QStringLiteral("SiteCode"), QString());
  record.LinkCode = FDM.Settings().GetSettingString(QStringLiteral("LinkCode"), QString());
  record.WebID = QString::number(FDM.Settings().GetSettingInteger(QStringLiteral("WebID"), 0));
  record.Sport = FTournament.Sport();
  FTournament.Courts().Sort();
  for (TCourt* court : FTournament.Courts())
    record.Courts.emplace_back(court->ID(), court->Name);
  // The server is asked in the background; what it said comes back here.
  ILiveScoreClient* client = LiveScore;
  LiveScore->Connect(record, [this, client](const TLiveScoreConnection& result) {
    if (LiveScore != client)
      return;
    if (result.LoopbackOnly)
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::links::CannotRegisterLoopback));
    if (!result.Registered) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::session::NoLivescoreServer));
      LiveScore->SetEnabled(false);
      SwitchLiveScoresOff();
      UpdateCaption();
      return;
    }
    if (result.DefineResult == 1)
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::session::NotPublished));
    else if (result.DefineResult == 2)
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::session::OtherTournamentLocked));
    else if (result.DefineResult != 0)
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::session::LivescoreError).arg(result.DefineResult));
    if (!result.CourtsError.isEmpty())
      FUI.ShowMessage(TMessageKind::Error, result.CourtsError);
  });
}

void TMainSession::RememberDeletedInternetPlayer(const QString& memberId) {
  if (memberId.isEmpty() || FSettings.DeletedInternetPlayers.contains(memberId))
    return;
  FSettings.DeletedInternetPlayers << memberId;
  FDM.Settings().SetSettingMemo(QStringLiteral("DeletedInternetPlayers"), FSettings.DeletedInternetPlayers);
}
