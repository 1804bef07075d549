#include "app/commands/onlinecommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/pages/oldfilewarning.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/courtavailability.h"
#include "online/jxsynctools.h"
#include "storage/dm.h"
#include "storage/settings.h"

void RegisterOnlineCommands(TMainCommands& commands, TMainSession& session) {
  TMainSession* s = &session;
  // The window keeps the link code the publication stored; the overview offers the
  // tournament's page with it.
  commands.Register(
      QStringLiteral("InternetPublish"),
      [s, &commands] {
        if (!CheckBeforePublishing(s->UI(), s->Tournament(),
                                   [&commands] { commands.Execute(QStringLiteral("TournamentPlayerValidation")); }))
          return;
        s->Dialogs().ShowPublish();
        OnlineState().OnlineLinkCode = s->DM().Settings().GetSettingString(QStringLiteral("LinkCode"), QString());
        s->View().Refresh(TViewRefresh::BuildOverviewPage);
      },
      TDialog::Publish);
  // The entries picked up count on the overview, in the players list and in the entry lists.
  commands.Register(
      QStringLiteral("InternetEntries"),
      [s] {
        s->Dialogs().ShowInternetEntries();
        s->View().Refresh(TViewRefresh::BuildOverviewPage);
        s->View().Refresh(TViewRefresh::LoadPlayers);
        s->View().Refresh(TViewRefresh::ShowEntries);
      },
      TDialog::InternetEntries);
  commands.Register(
      QStringLiteral("actInternetSignIn"), [s] { s->Dialogs().DownloadSignIn(); }, TDialog::InternetEntries);
  commands.Register(
      QStringLiteral("TournamentSubmitResults"), [s] { s->Dialogs().ShowUploadResults(); }, TDialog::UploadResults);
  commands.Register(
      QStringLiteral("actInternetResults"),
      [s] {
        if (OnlineState().OnlineLinkCode.isEmpty()) {
          s->UI().ShowMessage(TMessageKind::Error,
                              QStringLiteral("Your tournament has not been published. You can not publish the "
                                             "factsheet."));
          return;
        }
        s->Dialogs().ShowOnlineResults();
        InitIsPlaying(s->Tournament());
        s->View().Refresh(TViewRefresh::ShowCourts);
      },
      TDialog::OnlineResults);
  commands.Register(
      QStringLiteral("actDownloadAcceptance"),
      [s] {
        s->Dialogs().ShowDownloadAcceptance();
        s->View().Refresh(TViewRefresh::BuildOverviewPage);
        s->View().Refresh(TViewRefresh::LoadPlayers);
        s->View().Refresh(TViewRefresh::ShowEntries);
      },
      TDialog::DownloadAcceptance);
  commands.Register(
      QStringLiteral("InternetHTML"), [s] { s->Dialogs().ShowMaakHTML(); }, TDialog::MaakHTML);
  commands.Register(
      QStringLiteral("ExtraTournamentTV"), [s] { s->Dialogs().ShowTournamentTV(); }, TDialog::TournamentTV);
  commands.Register(
      QStringLiteral("actTournamentDefinitions"), [s] { s->Dialogs().ShowTournamentDefinitions(); },
      TDialog::TournamentDefinitions);
  // The federation's own command of organization 104.
  commands.Register(
      QStringLiteral("KNLTBUitslagen"),
      [s] {
        if (s->Tournament().Organization() == 104)
          s->Dialogs().ShowUploadResults();
      },
      TDialog::UploadResults);
}
