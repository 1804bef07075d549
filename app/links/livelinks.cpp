#include "app/links/livelinks.h"

#include "app/courts/courtdesk.h"
#include "app/resultentry/resultentry.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "app/startup/startupswitches.h"
#include "controls/drawviewset.h"
#include "controls/korveldraw.h"
#include "foundation/configuration.h"
#include "foundation/daylog.h"
#include "foundation/fileutils.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "links/jxlivescore.h"
#include "links/jxmcbase.h"
#include "links/livetv.h"
#include "links/tournamenttv.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"

#include <QDir>
#include <QSaveFile>

// The live-score client as the session reaches it.
class TLiveLinks::TLiveScoreClient final : public ILiveScoreClient {
 public:
  explicit TLiveScoreClient(TJXLivescore& link) : FLink(link) {}
  void SetServerName(const QString& host) override { FLink.SetServerName(host); }
  void SetEnabled(bool enabled) override { FLink.SetEnabled(enabled); }
  void Connect(const TLiveScoreTournament& tournament,
               std::function<void(const TLiveScoreConnection&)> reply) override {
    FLink.Connect(tournament, std::move(reply));
  }

 private:
  TJXLivescore& FLink;
};

TLiveLinks::TLiveLinks(TTournament& tournament, TConfiguration& configuration, IUserInterface& ui)
    : DataFolder(GetCommonAppDataFolder()),
      FTournament(tournament),
      FConfiguration(configuration),
      FUI(ui),
      FMCLink(std::make_unique<TJXMCBase>()),
      FMatchControl(std::make_unique<TMatchControl>(tournament, configuration)),
      FLiveTV(std::make_unique<TLiveTV>(tournament, *Program().Clock)),
      FTournamentTV(std::make_unique<TTournamentTV>(tournament, configuration, *Program().Clock)) {
  FMatchControl->Connect(*FMCLink);
  FMatchControl->Window = this;
  FTournamentTV->OnError = [this](const QString& message) { FUI.ShowMessage(TMessageKind::Error, message); };
}

TLiveLinks::~TLiveLinks() {
  // The links' own threads end first: none of them may reach what goes after.
  FLiveScoreClient.reset();
  FLiveScore.reset();
  FMCLink.reset();
  if (FHooked) {
    FHooked->OnSaveMatch = FPreviousSaveMatch;
    FHooked->OnSavePlayer = FPreviousSavePlayer;
  }
}

void TLiveLinks::Bind(TMainSession& session, TDrawViewSet* drawViews) {
  FSession = &session;
  session.Courts().TV = this;
  session.ResultEntry().TV = this;
  if (drawViews)
    FTournamentTV->DrawViewsXML = [drawViews](TDraw* draw, QStringList& lines) {
      for (const TKorvelDraw* view : drawViews->KorvelDraws(draw))
        view->AsXML(lines);
    };
}

void TLiveLinks::Start(const TStartupSwitches& switches) {
  FTournamentTV->ExternalFeed = switches.ExternalFeed;
  FTournamentTV->DumpFolder = DataFolder;
  if (!switches.LiveScoresEnabled || !FSession)
    return;
  FLiveScore = std::make_unique<TJXLivescore>(FTournament.Sport());
  FLiveScoreClient = std::make_unique<TLiveScoreClient>(*FLiveScore);
  FLiveScore->SetServerName(switches.LiveScoresServer);
  if (OnLiveScoreCreated)
    OnLiveScoreCreated(*FLiveScore);
  TMainSession& session = *FSession;
  FLiveScore->OnMatchFinished = [&session](livescore::TCourt*) {
    session.Menus()[QStringLiteral("ExtraFinishedMatches")].Visible =
        session.Courts().ShowFinishedMatchesAction();
    session.ShowMenus();
    session.View().Refresh(TViewRefresh::RepaintMatchLists);
  };
  FLiveScore->OnTVServerStateChange = [&session](int32_t state, const QString& ip, int32_t) {
    session.Courts().LivescoreTVServerStateChange(state, ip);
  };
  session.SwitchLiveScoresOn(FLiveScoreClient.get(), FLiveScore.get());
  try {
    FLiveScore->SetEnabled(true);
  } catch (const Exception& e) {
    // The planner still talks to the court controller; only its reports cannot come in.
    FUI.ShowMessage(TMessageKind::Error, e.Message());
  }
  session.UpdateCaption();
}

// ---- ILiveLinks ------------------------------------------------------------------------------

void TLiveLinks::SetMatchControl(bool enabled, const QString& password, const QString& tournamentCode) {
  FMCLink->SetTournamentcode(tournamentCode);
  FMCLink->SetPassword(password);
  try {
    FMCLink->SetEnabled(enabled);
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
  }
}

void TLiveLinks::LoadTVConfiguration() {
  FTournamentTV->Clients().LoadConfiguration(FConfiguration);
}

void TLiveLinks::SetSettings(TSettings* settings) {
  FLiveTV->SetSettings(settings);
  FTournamentTV->SetSettings(settings);
  FMatchControl->SetSettings(settings);
}

void TLiveLinks::ChainSaveHooks(TTournament& tournament) {
  // A single save reaches the TV link after the data module has written it.
  if (FHooked) {
    FHooked->OnSaveMatch = FPreviousSaveMatch;
    FHooked->OnSavePlayer = FPreviousSavePlayer;
  }
  FHooked = &tournament;
  FPreviousSaveMatch = tournament.OnSaveMatch;
  FPreviousSavePlayer = tournament.OnSavePlayer;
  tournament.OnSaveMatch = [this](TMatch* match) {
    if (FPreviousSaveMatch)
      FPreviousSaveMatch(match);
    FLiveTV->LiveTVMatchChanged(match);
  };
  tournament.OnSavePlayer = [this](TPlayer* player) {
    if (FPreviousSavePlayer)
      FPreviousSavePlayer(player);
    FLiveTV->LiveTVPlayerChanged(player);
  };
}

bool TLiveLinks::WriteFinishedMatches() {
  if (!FLiveScore)
    return false;
  // Written whole or not at all; a failure is ignored.
  QDir().mkpath(DataFolder);
  QSaveFile file(QDir(DataFolder).filePath(QStringLiteral("finished.txt")));
  if (!file.open(QIODevice::WriteOnly))
    return false;
  QByteArray text;
  for (const QString& line : FLiveScore->FinishedMatchLines())
    text += line.toUtf8() + "\r\n";
  return file.write(text) == text.size() && file.commit();
}

// ---- TV ------------------------------------------------------------------------------------

void TLiveLinks::BeginLiveTVUpdate() {
  FLiveTV->BeginLiveTVUpdate();
}

void TLiveLinks::EndLiveTVUpdate() {
  FLiveTV->EndLiveTVUpdate();
}

void TLiveLinks::SendTournamentTVUpdate() {
  FTournamentTV->SendTournamentTVUpdate();
}

void TLiveLinks::ApplyLiveTVServerSetting() {
  FLiveTV->ApplyLiveTVServerSetting();
}

void TLiveLinks::SendLiveTVTournamentInfo() {
  FLiveTV->SendLiveTVTournamentInfo();
}

void TLiveLinks::SendLiveTVPlayers() {
  FLiveTV->SendLiveTVPlayers();
}

void TLiveLinks::SendLiveTVAllMatches() {
  FLiveTV->SendLiveTVAllMatches();
}

void TLiveLinks::LiveTVMatchChanged(TMatch* match) {
  FLiveTV->LiveTVMatchChanged(match);
}

void TLiveLinks::SendTournamentTVCommand(const QString& display, const QString& parameter1,
                                         const QString& parameter2, const QString& parameter3) {
  FTournamentTV->SendTournamentTVCommand(display, parameter1, parameter2, parameter3);
}

// ---- the match-control link's window --------------------------------------------------------

void TLiveLinks::MatchOffCourt(TMatch* match) {
  if (FSession)
    FSession->Courts().MatchOffCourt(match);
}

void TLiveLinks::MatchToCourt(TMatch* match, TCourt* court) {
  if (FSession)
    FSession->Courts().DoMatchToCourt(match, court, false);
}

void TLiveLinks::FreeCourt(TCourt* court) {
  if (FSession)
    FSession->Courts().FreeCourt(court, false);
}

void TLiveLinks::UpdateWeightScreen() {
  if (FSession)
    FSession->View().Refresh(TViewRefresh::LoadPlayers);
}

void TLiveLinks::WriteLog(const QString& line) {
  ::WriteLog(line);
}
