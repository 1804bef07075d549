#include "finance/printmedicalform.h"

#include "finance/qrmedical.h"
#include "model/people/player.h"
#include "reports/engine/reportrunner.h"

TPrintMedicalForm::TPrintMedicalForm(TSelectPlayer selectPlayer, IReportRunner& runner)
    : FSelectPlayer(std::move(selectPlayer)), FRunner(runner) {
  edtPlayer.Enabled = false;
}

void TPrintMedicalForm::ChoosePlayer() {
  TPlayer* player = FSelectPlayer ? FSelectPlayer() : nullptr;
  if (!player)
    return;
  Player = player;
  edtPlayer.Text = player->FLName();
}

bool TPrintMedicalForm::Ok() {
  if (!Player)
    return false;
  // The buttons wait while the certificate is shown.
  btnOK.Enabled = btnCancel.Enabled = false;
  PrintMedical(Player, FRunner);
  btnOK.Enabled = btnCancel.Enabled = true;
  return true;
}

void TPrintMedicalForm::PrintMedical(TPlayer* player, IReportRunner& runner) {
  TqrMedical report;
  report.Init(player);
  runner.Run(report);
}
