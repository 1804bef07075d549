#include "app/dialogs/officiatingdialogs.h"

#include "people/frmpaymentproperties.h"
#include "results/frmcodeviolationproperties.h"
#include "results/frmentryoffenceproperties.h"
#include "results/frmmessageproperties.h"

int TOfficiatingDialogs::Run(QDialog& dialog) {
  return FRun ? FRun(dialog) : dialog.exec();
}

bool TOfficiatingDialogs::EditPayment(TPayment* payment) {
  return TPaymentDialogs(FTournament, FUI, FClock, FOwner, FRun).EditPayment(payment);
}

bool TOfficiatingDialogs::EditCodeViolation(TCodeViolation* violation) {
  TfrmCodeViolationProperties dialog(FTournament, FUI, FClock, ViolationPrint, FOwner);
  dialog.SetCodeViolation(violation);
  return Run(dialog) == QDialog::Accepted;
}

bool TOfficiatingDialogs::EditEntryOffence(TCodeViolation* violation) {
  TfrmEntryOffenceProperties dialog(FTournament, FUI, FClock, FOwner);
  dialog.SetCodeViolation(violation);
  return Run(dialog) == QDialog::Accepted;
}

void TOfficiatingDialogs::ShowTournamentMessage(TTournamentMessage* message, IMessageList* list) {
  TfrmMessageProperties dialog(FUI, FCountryCode, FOwner);
  dialog.SetList(list, message);
  Run(dialog);
}

void TOfficiatingDialogs::Install(TMatchDialogServices& services) {
  services.Payments = this;
  services.CodeViolations = this;
  services.EntryOffences = this;
  services.Messages = this;
}
