#include "app/dialogs/programsetupdialogs.h"

#include "model/kernel/tournament.h"
#include "setup/frmcopydays.h"
#include "setup/frmmaaktijden.h"
#include "setup/frmscoreformatproperties.h"

TProgramSetupDialogs::TProgramSetupDialogs(TTournament& tournament, IUserInterface& ui, QWidget* owner,
                                           std::function<int(QDialog&)> run)
    : FTournament(tournament), FUI(ui), FOwner(owner), FRun(std::move(run)) {}

bool TProgramSetupDialogs::Has(TSetupDialog dialog) const {
  return dialog == TSetupDialog::ScoreFormatProperties || dialog == TSetupDialog::StartTimes ||
         dialog == TSetupDialog::CopyDays;
}

int TProgramSetupDialogs::Run(QDialog& dialog) {
  return FRun ? FRun(dialog) : dialog.exec();
}

bool TProgramSetupDialogs::EditScoringFormat(TScoringFormat* format) {
  TfrmScoreFormatProperties dialog(FTournament, FUI, FOwner);
  dialog.SetScoreFormat(format);
  return Run(dialog) == QDialog::Accepted;
}

std::optional<TStartTimesResult> TProgramSetupDialogs::StartTimes(const TStartTimesRequest& request) {
  TfrmMaakTijden dialog(FTournament.Sport(), FUI, FOwner);
  TMaakTijdenForm& form = dialog.Form();
  form.ExistingTimes = request.ExistingTimes;
  form.MaxTimes.SetRange(0, request.MaxTimesBound);
  form.MaxTimes.SetValue(request.MaxTimes);
  if (request.AllDays) {
    form.AddChoice.Enabled = false;
    form.Replace.Checked = true;
  }
  dialog.SetColumns(request.Columns);
  if (Run(dialog) != QDialog::Accepted)
    return std::nullopt;
  return TStartTimesResult{form.MaakTijden(form.Replace.Checked, form.MaxTimes.Value(), request.Columns)};
}

std::optional<TCopyDaysResult> TProgramSetupDialogs::CopyDays(TTournamentDay* source) {
  TfrmCopyDays dialog(FTournament, FOwner);
  dialog.SetDay(source);
  if (Run(dialog) != QDialog::Accepted)
    return std::nullopt;
  return dialog.Form().Result();
}
