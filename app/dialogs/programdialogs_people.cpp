// The player dialogs of the program's dialog factory: the player's properties with its
// sub-dialogs, the player and players pickers, clubs, notes, withdrawals and the player
// search's pickers.
#include "app/dialogs/programdialogs.h"

#include "app/dialogs/officiatingdialogs.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "finance/printmedicalform.h"
#include "finance/sepachecks.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "model/people/entry.h"
#include "people/frmclub.h"
#include "people/frmentryformitemproperties.h"
#include "people/frmnoteproperties.h"
#include "people/frmplayerproperties.h"
#include "people/frmselectplayers.h"
#include "people/frmdrawfooterproperties.h"
#include "people/frmstandings.h"
#include "people/frmwithdrawalproperties.h"
#include "results/frmmessageproperties.h"
#include "results/qrcodeviolationreceipt.h"
#include "results/qrreceipt.h"
#include "setup/frmselectplayer.h"
#include "storage/dm.h"
#include "storage/settings.h"

namespace {
// The player dialog's "Medical Cert.": the certificate of its player in the preview.
class TPlayerDialogMedical final : public IMedicalCertificate {
 public:
  explicit TPlayerDialogMedical(IReportRunner& runner) : FRunner(runner) {}
  void PrintMedical(TPlayer* player) override { TPrintMedicalForm::PrintMedical(player, FRunner); }

 private:
  IReportRunner& FRunner;
};
}  // namespace

bool TProgramDialogs::RunPlayerProperties(TPlayer* player, TEvent* event, IPlayerStepper* stepper,
                                          int32_t page) {
  TTournament& tournament = FSession->Tournament();
  const IClock& clock = *Program().Clock;
  TOfficiatingDialogs officiating(tournament, *FUI, clock, FOwner, FSession->Configuration().CountryCode,
                                  RunDialog);
  TSettings& settings = FSession->DM().Settings();
  TPlayerDialogServices services;
  services.Payments = &officiating;
  services.CodeViolations = &officiating;
  services.EntryOffences = &officiating;
  services.Messages = &officiating;
  TReceiptPreview receipts(tournament, ReportRunner());
  services.Receipts = &receipts;
  TCodeViolationPreview violationPrint(ReportRunner());
  officiating.ViolationPrint = &violationPrint;
  TPlayerDialogMedical medical(ReportRunner());
  services.Medical = &medical;
  services.Stepper = stepper;
  // An entry the Events page made opens the edition's entry dialog, as the roster would; an
  // entry it deletes leaves the roster's lists first.
  services.EntryProperties = [](TEntry* entry) { entry->Properties(); };
  IMainView& view = FSession->View();
  services.EntryDeleting = [&view](TEntry* entry) { view.RemoveEntryRows(entry); };
  services.IsValidIBAN = IsValidIBAN;
  services.AvailabilityView = [&settings] {
    return settings.GetSettingInteger(QStringLiteral("PlayerAvailabilityView"), 60);
  };
  services.SetAvailabilityView = [&settings](int32_t minutes) {
    settings.SetSettingInteger(QStringLiteral("PlayerAvailabilityView"), minutes);
  };
  QPointer<QWidget> owner = FOwner;
  services.EditEntryFormItem = [this, &owner](TPlayerEntryFormItem* answer) {
    TfrmPlayerEntryFormItemProperties dialog(*FUI, owner);
    dialog.SetPlayerEntryFormItem(answer);
    return Run(dialog) == QDialog::Accepted;
  };
  services.EditRankingEntry = [this, &tournament, &owner](TRankingEntry* entry) {
    TfrmRankingEntryProperties dialog(tournament, *FUI, owner);
    dialog.SetRankingEntry(entry);
    return Run(dialog) == QDialog::Accepted;
  };
  services.ChooseClub = [this, &tournament, &clock, &owner](TClub*& club) {
    TfrmClub dialog(tournament, *FUI, clock, owner);
    dialog.RunDialog = RunDialog;
    const bool ok = Run(dialog) == QDialog::Accepted;
    club = ok ? dialog.Club() : nullptr;
    return ok;
  };
  TfrmPlayerProperties dialog(tournament, *FUI, clock, services, &FSession->Configuration(), FOwner);
  // The sub-dialogs belong to the player dialog while it is open.
  owner = &dialog;
  if (page != plpGeneral)
    dialog.ShowPage(TPlayerPage(page));
  dialog.SetPlayer(player);
  if (event)
    dialog.SetEvent(event);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramDialogs::DoPlayerProperties(TPlayer* player, TEvent* event, IPlayerStepper* stepper) {
  return RunPlayerProperties(player, event, stepper, plpGeneral);
}

void TProgramDialogs::ShowPlayerCodeViolations(TPlayer* player) {
  RunPlayerProperties(player, nullptr, nullptr, plpCodeViolations);
}

TPlayer* TProgramDialogs::SelectPlayer() {
  TfrmSelectPlayer dialog(FSession->Tournament(), *FUI, FOwner);
  return Run(dialog) == QDialog::Accepted ? dialog.Player() : nullptr;
}

std::vector<TPlayer*> TProgramDialogs::SelectPlayers() {
  TfrmSelectPlayers dialog(FSession->Tournament(), *FUI, FOwner);
  return Run(dialog) == QDialog::Accepted ? dialog.PlayerList() : std::vector<TPlayer*>{};
}

bool TProgramDialogs::ShowClubs() {
  TfrmClub dialog(FSession->Tournament(), *FUI, *Program().Clock, FOwner);
  dialog.RunDialog = RunDialog;
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramDialogs::ShowNoteProperties(TNote* note) {
  TfrmNoteProperties dialog(FSession->Tournament(), *FUI, *Program().Clock, FOwner);
  dialog.SetNote(note);
  return Run(dialog) == QDialog::Accepted;
}

void TProgramDialogs::ShowMessageProperties(const std::vector<TTournamentMessage*>& list, int32_t index) {
  TfrmMessageProperties dialog(*FUI, FSession ? FSession->Configuration().CountryCode : QString(), FOwner);
  dialog.SetList(list, index);
  Run(dialog);
}

bool TProgramDialogs::ShowWithdrawalProperties(TWithDrawal* withdrawal) {
  TfrmWithdrawalProperties dialog(*FUI, *Program().Clock, FOwner);
  dialog.SetWithdrawal(withdrawal);
  return Run(dialog) == QDialog::Accepted;
}

TMatch* TProgramDialogs::FindPlayerInDraw(const std::vector<std::pair<QString, TMatch*>>& views) {
  TfrmFindPlayerInDraw dialog(FOwner);
  for (const auto& [name, match] : views)
    dialog.Form().AddDrawRow(name, match);
  dialog.ShowRows();
  Run(dialog);
  return dialog.Match();
}

TOrderOfPlayItem* TProgramDialogs::FindPlayerInOOP(const std::vector<TOrderOfPlayItem*>& cells) {
  TfrmFindPlayerInOOP dialog(FOwner);
  for (TOrderOfPlayItem* cell : cells)
    dialog.Form().AddOrderOfPlayRow(cell);
  dialog.ShowRows();
  Run(dialog);
  return dialog.OOPItem();
}

TStageEntry* TProgramDialogs::FindPlayerInEntryLists(TPlayer* player) {
  TfrmFindPlayerInEntryLists dialog(FOwner);
  dialog.Form().FillEntryLists(player);
  dialog.ShowRows();
  return Run(dialog) == QDialog::Accepted ? dialog.StageEntry() : nullptr;
}

bool TProgramDialogs::ShowEntryOffence(TCodeViolation* violation) {
  TOfficiatingDialogs officiating(FSession->Tournament(), *FUI, *Program().Clock, FOwner,
                                  FSession->Configuration().CountryCode, RunDialog);
  return officiating.EditEntryOffence(violation);
}

void TProgramDialogs::ShowStandings(TDraw* draw) {
  TfrmStandings dialog(FSession->Tournament(), *FUI, FOwner);
  if (draw)
    dialog.ShowDraw(draw);
  Run(dialog);
}

bool TProgramDialogs::ShowDrawFooter(TDraw* draw) {
  TDrawFooterServices services;
  services.SelectPlayer = [this] { return SelectPlayer(); };
  QPointer<QWidget> owner = FOwner;
  services.EditReplacement = [this, draw, &owner](TReplacement* replacement) {
    TfrmReplacementProperties dialog([this] { return SelectPlayer(); }, owner);
    dialog.SetReplacement(draw, replacement);
    return Run(dialog) == QDialog::Accepted;
  };
  TfrmDrawFooterProperties dialog(FSession->Tournament(), *FUI, *Program().Clock, services, FOwner);
  dialog.SetDraw(draw);
  return Run(dialog) == QDialog::Accepted;
}
