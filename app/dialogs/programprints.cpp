// The prints of the Reports menu that exist, and the player-matches window.
#include "app/dialogs/programdialogs.h"

#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "reports/frmactiveplayers.h"
#include "reports/frmplayermatches.h"
#include "reports/frmprintplayers.h"
#include "storage/dm.h"
#include "storage/settings.h"

void TProgramDialogs::InstallPrints() {
  InstallFederationPrints();
  SetPrint(TDialog::PrintPlayers, [this](const TPrintRequest& request) {
    TTournament& tournament = FSession->Tournament();
    TfrmPrintPlayers dialog(tournament, FSession->Configuration(), ReportRunner(), *FUI,
                            TPlayerFieldSettings::Of(tournament), FOwner);
    for (TPlayer* player : request.Players)
      dialog.Form().PlayerList.Add(player);
    Run(dialog);
  });
  SetPrint(TDialog::ActivePlayers, [this](const TPrintRequest&) {
    TSettings& settings = FSession->DM().Settings();
    TActivePlayersForm::TSettingsAccess access{
        [&settings](const QString& name, int32_t value) { return settings.GetSettingInteger(name, value); },
        [&settings](const QString& name, int32_t value) { settings.SetSettingInteger(name, value); }};
    TfrmActivePlayers dialog(FSession->Tournament(), access, ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
}

void TProgramDialogs::ShowPlayerMatches(TPlayer* player) {
  // The player's matches still to play, in the list's own order.
  TMatchList matches;
  player->MatchesToPlay(matches, false, false);
  TfrmPlayerMatches dialog(ReportRunner(), *FUI, FOwner);
  dialog.MatchPicture = smallimages::Icon(Program().MatchImageIndex);
  dialog.Form().Player = player;
  dialog.Form().MatchList = &matches;
  Run(dialog);
}
