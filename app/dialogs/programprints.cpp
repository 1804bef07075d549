// The prints of the Reports menu that exist, and the player-matches window.
#include "app/dialogs/programdialogs.h"

#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "reports/frmactiveplayers.h"
#include "reports/frmmatchcards.h"
#include "reports/frmmatchform.h"
#include "reports/frmmatchsigns.h"
#include "reports/frmplayermatches.h"
#include "reports/frmprintplayers.h"
#include "reports/frmprintscoresheets.h"
#include "reports/frmselectmatches.h"
#include "reports/matchsignsform.h"
#include "reports/printscoresheetsform.h"
#include "reports/printsettings.h"
#include "results/frmmatchresultsform.h"
#include "storage/dm.h"
#include "storage/settings.h"

void TProgramDialogs::InstallPrints() {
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
  InstallMatchSheetPrints();
}

void TProgramDialogs::InstallMatchSheetPrints() {
  // The match-sheet prints keep their choices in the open tournament's settings.
  const auto settings = [this] { return TFilePrintSettings(FSession->DM().Settings()); };
  const auto today = [] { return Program().Clock->Now(); };
  SetPrint(TDialog::ScoreSheets, [this, settings, today](const TPrintRequest&) {
    TFilePrintSettings store = settings();
    TfrmPrintScoreSheets dialog(FSession->Tournament(), store, ReportRunner(), *FUI, today(), FOwner);
    dialog.Form().ScoreSheetShading = FSession->Configuration().ScoreSheetShading;
    Run(dialog);
  });
  // A blank sheet and one match's sheet: the request holds the one entry (null for blank).
  const auto scoreSheet = [this](const TPrintRequest& request) {
    PrintScoreSheet(FSession->Tournament(), request.Matches.empty() ? nullptr : request.Matches.front(),
                    request.Preview, FSession->Configuration().ScoreSheetShading, ReportRunner());
  };
  SetPrint(TDialog::BlankScoreSheet, scoreSheet);
  SetPrint(TDialog::MatchScoreSheet, scoreSheet);
  SetPrint(TDialog::MatchSign, [this, settings](const TPrintRequest& request) {
    if (request.Matches.empty() || !request.Matches.front())
      return;
    TFilePrintSettings store = settings();
    PrintMatchSigns(request.Matches.front(), request.Preview, store, ReportRunner());
  });
  SetPrint(TDialog::MatchSigns, [this, settings, today](const TPrintRequest&) {
    TFilePrintSettings store = settings();
    TfrmMatchSigns dialog(FSession->Tournament(), store, ReportRunner(), *FUI, today(), FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::MatchForm, [this, settings, today](const TPrintRequest&) {
    TFilePrintSettings store = settings();
    TfrmMatchForm dialog(FSession->Tournament(), store, ReportRunner(), *FUI, today(), FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::MatchResultsForm, [this, settings, today](const TPrintRequest&) {
    TFilePrintSettings store = settings();
    TfrmMatchResultsForm dialog(FSession->Tournament(), store, ReportRunner(), *FUI, today(), FOwner);
    Run(dialog);
  });
  // The matches first, without finished ones; then the cards of those chosen.
  SetPrint(TDialog::MatchCards, [this, settings](const TPrintRequest&) {
    TfrmSelectMatches select(FSession->Tournament(), *FUI, FOwner);
    select.Form().IncludeFinishedMatches = false;
    if (Run(select) != QDialog::Accepted)
      return;
    TFilePrintSettings store = settings();
    TfrmMatchCards cards(FSession->Tournament(), store, ReportRunner(), *FUI, FOwner);
    cards.Form().GroupType = select.Form().SortOrder;
    cards.Form().NewPageAfterGroup = select.Form().NewPage;
    cards.Form().Init(&select.Form().MatchList);
    Run(cards);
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
