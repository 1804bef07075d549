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

void RegisterOnlineCommands(TMainCommands& commands, TMainSession& session) {
  TMainSession* s = &session;
  // The window keeps the link code the publication returned (the dialog stores it).
  commands.Register(
      QStringLiteral("InternetPublish"),
      [s, &commands] {
        if (!CheckBeforePublishing(s->UI(), s->Tournament(),
                                   [&commands] { commands.Execute(QStringLiteral("TournamentPlayerValidation")); }))
          return;
        s->Dialogs().ShowPublish();
      },
      TDialog::Publish);
  commands.Register(
      QStringLiteral("InternetEntries"), [s] { s->Dialogs().ShowInternetEntries(); }, TDialog::InternetEntries);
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
