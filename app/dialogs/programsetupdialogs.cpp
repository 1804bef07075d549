#include "app/dialogs/programsetupdialogs.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "setup/frmcopydays.h"
#include "setup/frmcourtproperties.h"
#include "setup/frmcreatecourts.h"
#include "setup/frminsertofficial.h"
#include "setup/frmlocationproperties.h"
#include "setup/frmmaaktijden.h"
#include "setup/frmofficialproperties.h"
#include "setup/frmscoreformatproperties.h"
#include "setup/frmselectcourt.h"
#include "controls/selectsheet.h"
#include "exchange/frmimportofficials.h"
#include "exchange/importofficialsform.h"
#include "exchange/frmimporttournament.h"
#include "exchange/importtournamentform.h"
#include "storage/dm.h"
#include "storage/masterlistofficials.h"
#include "storage/settings.h"

TProgramSetupDialogs::TProgramSetupDialogs(TTournament& tournament, TDM& dm, IUserInterface& ui,
                                           QWidget* owner, std::function<int(QDialog&)> run)
    : FTournament(tournament), FDM(dm), FUI(ui), FOwner(owner), FRun(std::move(run)) {}

bool TProgramSetupDialogs::Has(TSetupDialog dialog) const {
  switch (dialog) {
    case TSetupDialog::ScoreFormatProperties:
    case TSetupDialog::StartTimes:
    case TSetupDialog::CopyDays:
    case TSetupDialog::LocationProperties:
    case TSetupDialog::CourtProperties:
    case TSetupDialog::CreateCourts:
    case TSetupDialog::SelectCourt:
    case TSetupDialog::OfficialProperties:
    case TSetupDialog::OfficialPropertiesQOR:
    case TSetupDialog::InsertOfficial:
    case TSetupDialog::EventProperties:
    case TSetupDialog::StageProperties:
    case TSetupDialog::EventPrizeMoneyProperties:
    case TSetupDialog::SelectEvent:
    case TSetupDialog::EntryFormItemProperties:
    case TSetupDialog::DrawFormatProperties:
    case TSetupDialog::DrawFormatItemProperties:
    case TSetupDialog::GroupSizes:
    case TSetupDialog::LeagueProperties:
    case TSetupDialog::JudoEventProperties:
    case TSetupDialog::EventPicker:
    case TSetupDialog::JudoPicker:
    case TSetupDialog::CategoryPicker:
    case TSetupDialog::ImportOfficials:
    case TSetupDialog::ImportTournament:
      return true;
    default:
      return false;
  }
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

bool TProgramSetupDialogs::EditLocation(TLocation* location, const TDayTimesWorkingCopy* timeGrid) {
  TfrmLocationProperties dialog({FTournament, FDM, FUI, *this, timeGrid}, FOwner);
  dialog.SetLocation(location);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditCourt(TCourt* court, TCourtWalk* walk) {
  TfrmCourtProperties dialog(FTournament, FUI, *this, FOwner);
  dialog.SetWalk(walk);
  dialog.SetCourt(court);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::CreateCourts(TLocation* location) {
  TfrmCreateCourts dialog(FTournament, FUI, FOwner);
  dialog.Form().Location = location;
  return Run(dialog) == QDialog::Accepted;
}

TCourt* TProgramSetupDialogs::SelectCourt() {
  TfrmSelectCourt dialog(FTournament, FOwner);
  return Run(dialog) == QDialog::Accepted ? dialog.Court() : nullptr;
}

bool TProgramSetupDialogs::EditOfficial(TOfficial* official) {
  TfrmOfficialProperties dialog(FTournament, FUI, FOwner);
  dialog.SetOfficial(official);
  return Run(dialog) == QDialog::Accepted;
}

bool TProgramSetupDialogs::EditOfficialQOR(TOfficial* official) {
  TfrmOfficialPropertiesQOR dialog(FTournament, FUI, FOwner);
  dialog.SetOfficial(official);
  return Run(dialog) == QDialog::Accepted;
}

TInsertOfficialResult TProgramSetupDialogs::InsertOfficial() {
  TMasterListOfficials masterList(MasterListFileName.isEmpty() ? TMasterListOfficials::DefaultFileName()
                                                               : MasterListFileName);
  const TDateTime weekOf = FDM.Settings().GetSettingFloat(QStringLiteral("WeekOf"), Program().Clock->Now());
  TfrmInsertOfficial dialog(FTournament, FUI, masterList, weekOf, FOwner);
  TInsertOfficialResult result;
  result.Ok = Run(dialog) == QDialog::Accepted;
  result.Official = dialog.Form().Official;
  result.OfficialID = dialog.Form().OfficialID;
  result.CreateNewOfficial = dialog.Form().CreateNewOfficial;
  return result;
}

TImportedParts TProgramSetupDialogs::ImportTournament() {
  TImportTournamentForm form(FTournament, FDM, FUI);
  form.OpenFileName = FDM.FileName();
  TfrmImportTournament dialog(form, FOwner);
  Run(dialog);
  if (form.Page() != TImportTournamentForm::pgImport || form.WriteFailed)
    return {};
  using F = TImportTournamentForm;
  const auto& b = form.Boxes;
  return {b[F::bxOrganizer], b[F::bxAddress],  b[F::bxEvents],         b[F::bxLocations], b[F::bxEntryFee],
          b[F::bxExtraItems], b[F::bxOfficials], b[F::bxScoringFormats], b[F::bxTimes]};
}

void TProgramSetupDialogs::ImportOfficials() {
  TImportOfficialsForm form(FTournament, FUI, ChooseWorksheet);
  TfrmImportOfficials dialog(form, FOwner);
  Run(dialog);
}
