// The money windows and prints: the budget, the bank files of the entry fees.
#include "app/dialogs/programdialogs.h"

#include "app/players/playerlistcommands.h"
#include "app/session/mainsession.h"
#include "finance/collectionservices.h"
#include "finance/frmclieopproperties.h"
#include "finance/frmincome.h"
#include "finance/frmplayerflags.h"
#include "finance/frmprintmedical.h"
#include "finance/frmprintgrouppayments.h"
#include "finance/frmprizemoneyproperties.h"
#include "finance/frmprintprizemoney.h"
#include "finance/frmsepaproperties.h"
#include "finance/qrfinesreceipt.h"
#include "finance/qrltaforms.h"
#include "finance/qrprizemoneyreceipt.h"
#include "finance/widgetcollectionprompts.h"
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "results/qrreceipt.h"
#include "reports/qorcontacts.h"
#include "reports/reportrunner.h"
#include "storage/dm.h"
#include "storage/settings.h"

void TProgramDialogs::InstallMoneyPrints() {
  SetReceiptReport([this] { return std::make_unique<TqrReceipt>(FSession->Tournament()); });
  SetPrint(TDialog::Income, [this](const TPrintRequest&) {
    TfrmIncome dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PrintGroupPayments, [this](const TPrintRequest&) {
    TfrmPrintGroupPayments dialog([this] { return SelectPlayers(); }, ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  SetPrint(TDialog::PrintPrizeMoney, [this](const TPrintRequest&) {
    TfrmPrintPrizeMoney dialog(FSession->Tournament(), ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  // The association's two forms, one after the other.
  SetPrint(TDialog::LTAAdministration, [this](const TPrintRequest& request) {
    TTournament& tournament = FSession->Tournament();
    TqrLTA_Administration administration;
    const TTournamentInformation* information = tournament.TournamentInformation;
    administration.TournamentName = information ? information->TournamentName : QString();
    administration.TournamentNr = FSession->DM().Settings().GetSettingString(QStringLiteral("TournamentNr"), {});
    administration.PlayingDates = tournament.PlayingDates();
    administration.Init(&request.Events);
    ReportRunner().Run(administration);
    TqrLTA_Income income;
    income.Init(&request.Events);
    ReportRunner().Run(income);
  });
  // The federation's fee dialogs: one player each.
  for (const auto& [print, kind] : {std::pair{TDialog::PlayerQORFlags, TFlagsKind::Professional},
                                    std::pair{TDialog::PlayerQORSeniorsFlags, TFlagsKind::Seniors},
                                    std::pair{TDialog::PlayerQORJuniorsFlags, TFlagsKind::Juniors}})
    SetPrint(print, [this, kind](const TPrintRequest& request) {
      if (request.Players.empty() || !request.Players.front())
        return;
      TfrmPlayerFlags dialog(kind, FSession->Tournament(), *FUI,
                             FeesReceiptPrinter(kind, ReportRunner(), TQORContacts::Program().KXADPage), FOwner);
      dialog.SetPlayer(request.Players.front());
      Run(dialog);
    });
  SetPrint(TDialog::PrintMedical, [this](const TPrintRequest&) {
    TfrmPrintMedical dialog([this] { return SelectPlayer(); }, ReportRunner(), *FUI, FOwner);
    Run(dialog);
  });
  // A player's prize money: the federation's rounds and grid, or the records of the events.
  SetPrint(TDialog::PlayerPrizeMoney, [this](const TPrintRequest& request) {
    if (request.Players.empty() || !request.Players.front())
      return;
    TTournament& tournament = FSession->Tournament();
    TPlayer* player = request.Players.front();
    if (Edition() == edRERUD) {
      TSettings& settings = FSession->DM().Settings();
      TfrmQORPrizeMoneyProperties dialog(
          tournament, *FUI, [&settings] { return settings.GetSettingString(QStringLiteral("HostNation"), QString()); },
          [this, &tournament](TPlayer* flagged) {
            TfrmPlayerQORFlags flags(tournament, *FUI,
                                     FeesReceiptPrinter(TFlagsKind::Professional, ReportRunner(),
                                                        TQORContacts::Program().KXADPage),
                                     FOwner);
            flags.SetPlayer(flagged);
            Run(flags);
          },
          PrizeMoneyReceiptPrinter(ReportRunner()), FOwner);
      dialog.SetPlayer(player);
      Run(dialog);
    } else {
      TfrmPrizeMoneyProperties dialog(
          tournament, *FUI,
          [this, &tournament](TPlayerPrizeMoney* record) {
            TfrmPlayerPrizeMoneyProperties edit(tournament, *FUI, FOwner);
            edit.SetPlayerPrizeMoney(record);
            return Run(edit) == QDialog::Accepted;
          },
          PrizeMoneyReceiptPrinter(ReportRunner()), FOwner);
      dialog.SetPlayer(player);
      Run(dialog);
    }
  });
  // The bank files keep their settings in the open tournament file.
  for (const TDialog kind : {TDialog::ClieOp, TDialog::Sepa})
    SetPrint(kind, [this, kind](const TPrintRequest&) {
      TTournament& tournament = FSession->Tournament();
      const TTournamentInformation* information = tournament.TournamentInformation;
      const QString name = information ? information->TournamentName : QString();
      TFileCollectionSettings settings(FSession->DM().Settings());
      TWidgetCollectionPrompts prompts(FOwner);
      if (kind == TDialog::ClieOp) {
        TfrmClieOpProperties dialog(tournament, name, settings, prompts, *Program().Clock, FOwner);
        Run(dialog);
      } else {
        TfrmSEPAProperties dialog(tournament, name, settings, prompts, *Program().Clock, FOwner);
        Run(dialog);
      }
    });
}

void TProgramDialogs::ShowPlayerFlags(TPlayer* player) {
  if (!player)
    return;
  TPrintRequest request;
  request.Players = {player};
  for (TDialog dialog : PlayerFlagsDialogs(Edition(), FSession->Tournament().Organization()))
    ShowPrint(dialog, request);
}
