#include "setup/insertofficialform.h"

#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "storage/masterlistofficials.h"

TInsertOfficialForm::TInsertOfficialForm(TTournament& tournament, IUserInterface& ui,
                                         TMasterListOfficials& masterList, TDateTime weekOf)
    : FTournament(tournament), FUI(ui), FMasterList(masterList), FWeekOf(weekOf) {}

int32_t TInsertOfficialForm::RowCount() const {
  return FMasterList.Count();
}

void TInsertOfficialForm::Search() {
  FMasterList.Search(SearchText.Text);
  Selected = RowCount() > 0 ? 0 : -1;
}

TInsertOfficialForm::TRow TInsertOfficialForm::Row(int32_t index) const {
  const TMasterListOfficial official = FMasterList.Row(index);
  TRow row;
  row.Name = official.Name.toUpper() + QStringLiteral(", ") + official.FirstName;
  if (!official.MiddleName.isEmpty())
    row.Name += u' ' + official.MiddleName;
  if (const TCountry* country = FTournament.Countries().FindISOCode(official.Country))
    row.Nationality = country->Code;
  return row;
}

bool TInsertOfficialForm::InsertSelected() {
  bool inserted = false;
  if (Selected >= 0 && Selected < RowCount()) {
    OfficialID = FMasterList.Row(Selected).OfficialID;
    if (const std::optional<TMasterListOfficial> found = FMasterList.FindByOfficialID(OfficialID)) {
      TOfficial* official = FTournament.Officials().Add();
      official->SetStartDate(FWeekOf);
      official->SetEndDate(FWeekOf);
      official->OfficialID = found->OfficialID;
      official->Name = found->Name;
      official->FirstName = found->FirstName;
      official->MiddleName = found->MiddleName;
      official->Gender = found->Gender;
      official->Country = FTournament.Countries().FindISOCode(found->Country);
      official->ChairUmpireCertification = found->ChairUmpireCertification;
      official->ChiefUmpireCertification = found->ChiefUmpireCertification;
      official->RefereeCertification = found->RefereeCertification;
      official->Save();
      Official = official;
      inserted = true;
    } else {
      // The opener expects an official after OK: without one the dialog stays.
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::insertofficial::NotFound));
    }
  }
  SearchText.Text.clear();
  if (!inserted)
    Search();
  return inserted;
}

bool TInsertOfficialForm::CreateNew() {
  if (!FUI.AskOkCancel(TMessageKind::Warning, LoadStr(str::insertofficial::CreateNewWarning)))
    return false;
  CreateNewOfficial = true;
  return true;
}
