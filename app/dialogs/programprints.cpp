// The prints of the Reports menu that exist, and the player-matches window.
#include "app/dialogs/programdialogs.h"

#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "app/session/pages.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/labelmanager.h"
#include "foundation/programcontext.h"
#include "model/events/eventlist.h"
#include "model/kernel/tournament.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "reports/gui/frmactiveplayers.h"
#include "reports/gui/frmlabels.h"
#include "reports/gui/frmmatchcards.h"
#include "reports/gui/frmmatchform.h"
#include "reports/gui/frmmatchsigns.h"
#include "reports/gui/frmplayercheck.h"
#include "reports/gui/frmplayermatches.h"
#include "reports/gui/frmplayermatchesall.h"
#include "reports/gui/frmprintplayers.h"
#include "reports/gui/frmprintscoresheets.h"
#include "reports/gui/frmprintstatus.h"
#include "reports/gui/frmreceipts.h"
#include "reports/gui/frmselectmatches.h"
#include "reports/engine/htmlreport.h"
#include "reports/engine/korvellabel.h"
#include "reports/forms/matchsignsform.h"
#include "reports/forms/printscoresheetsform.h"
#include "reports/engine/printsettings.h"
#include "reports/lists/qrdraws.h"
#include "reports/lists/qreventstatistics.h"
#include "reports/lists/qrnotes.h"
#include "reports/lists/qroverview.h"
#include "reports/lists/qrinternetentries.h"
#include "reports/lists/qrpaymentdetails.h"
#include "reports/lists/qrpressreport.h"
#include "reports/lists/qrseedinglist.h"
#include "reports/engine/reportrunner.h"
#include "results/frmmatchresultsform.h"
#include "storage/dm.h"
#include "storage/settings.h"

TIntegerSettings TProgramDialogs::TournamentSettings() {
  TSettings& settings = FSession->DM().Settings();
  return {[&settings](const QString& name, int32_t value) { return settings.GetSettingInteger(name, value); },
          [&settings](const QString& name, int32_t value) { settings.SetSettingInteger(name, value); }};
}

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
    TfrmActivePlayers dialog(FSession->Tournament(), TournamentSettings(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PlayerCheck, [this](const TPrintRequest&) {
    TfrmPlayerCheck dialog(FSession->Tournament(), TournamentSettings(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  // The three label prints: the chosen players (the first-match labels read the records the
  // command made).
  for (const auto& [print, kind] : {std::pair{TDialog::AddressLabels, TLabelKind::Address},
                                    std::pair{TDialog::FirstMatchLabels, TLabelKind::FirstMatch},
                                    std::pair{TDialog::PaymentLabels, TLabelKind::Payment}})
    SetPrint(print, [this, kind](const TPrintRequest& request) {
      TfrmLabels dialog(kind, FSession->Tournament(), LabelManager(), ReportRunner(), *FUI, FOwner);
      for (TPlayer* player : request.Players)
        dialog.Form().PlayerList.Add(player);
      Run(dialog);
    });
  SetPrint(TDialog::TournamentOverview, [this](const TPrintRequest&) {
    TTournament& tournament = FSession->Tournament();
    TqrOverview report;
    const QStringList captions = StatisticsColumnCaptions(tournament.Sport());
    report.SetsCaption = captions.value(0);
    report.GamesCaption = captions.value(1);
    report.Init(&tournament.EventInfoList());
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::EventStrength, [this](const TPrintRequest& request) {
    TEventList events;
    for (TEvent* event : request.Events)
      events.Add(event);
    TqrStrength report;
    report.Init(&events);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::EventStatistics, [this](const TPrintRequest& request) {
    TTournament& tournament = FSession->Tournament();
    TqrEventStatistics report;
    report.Init(&tournament.EventStatisticsM(), &tournament.EventStatisticsQ());
    if (!request.Title.isEmpty())
      report.Title = request.Title;
    if (!request.ColumnCaption.isEmpty())
      report.RowCaptions[0]->Caption = request.ColumnCaption;
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::DrawList, [this](const TPrintRequest& request) {
    TqrDraws report;
    report.Init(&request.Draws);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::PartnerWanted, [this](const TPrintRequest& request) {
    TqrPartnerWanted report;
    report.Init(&request.Entries);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::PrintWalkovers, [this](const TPrintRequest&) {
    TfrmPrintWalkovers dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PrintWithdrawn, [this](const TPrintRequest&) {
    TfrmPrintWithdrawn dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::SeedingList, [this](const TPrintRequest&) {
    TqrSeedingList report(FSession->Tournament());
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::PlayerMatchesAll, [this](const TPrintRequest& request) {
    TfrmPlayerMatchesAll dialog(ReportRunner(), *FUI, FOwner);
    for (TPlayer* player : request.Players)
      dialog.Form().PlayerList.Add(player);
    Run(dialog);
  });
  SetPrint(TDialog::PaymentDetails, [this](const TPrintRequest& request) {
    TPlayerList players;
    for (TPlayer* player : request.Players)
      players.Add(player);
    TqrPaymentDetails report;
    report.Init(&players);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::PressOverview, [this](const TPrintRequest& request) {
    TqrPressReport report;
    report.Init(&request.Matches);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::Notes, [this](const TPrintRequest& request) {
    TqrNotes report;
    report.Init(&request.Notes);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::OverviewPage, [this](const TPrintRequest& request) {
    THtmlReport report(request.Html, request.Title, request.Pictures);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::MatchNotes, [this](const TPrintRequest& request) {
    TqrMatchNotes report;
    report.Init(&request.Matches);
    ReportRunner().Run(report);
  });
  SetPrint(TDialog::EntryCards, [this](const TPrintRequest& request) {
    TPlayerList players;
    for (TPlayer* player : request.Players)
      players.Add(player);
    TqrInternetEntries report;
    report.Init(&players);
    report.OnePerPage = request.OnePerPage;
    ReportRunner().Run(report);
  });
  InstallListPrints();
  InstallJudoPrints();
  InstallMatchSheetPrints();
  InstallMoneyPrints();
  InstallOrderOfPlayPrints();
}

void TProgramDialogs::SetReceiptReport(std::function<std::unique_ptr<TReceiptReport>()> makeReceipt) {
  SetPrint(TDialog::Receipts, [this, makeReceipt](const TPrintRequest& request) {
    TfrmReceipts dialog(makeReceipt, ReportRunner(), *FUI, FOwner);
    dialog.Form().PlayerList = request.Players;
    Run(dialog);
  });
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
