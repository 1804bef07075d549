#include "setup/officialpropertiesqorform.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/entitychoices.h"

#include <initializer_list>
#include <vector>

namespace {
// The function codes each edition offers, in the order it lists them.
std::vector<int32_t> EditionFunctions(int edition) {
  switch (edition) {
    case edRERUD:
      return {1, 2, 3, 4, 7, 10, 9, 8};
    case edMVJX:
      return {10, 1, 4, 9};
    case edRUREDI:
    case edZIVOVA:
      return {1, 4, 7, 10, 9};
    case edDEZURA:
    case edRURODE:
    default:
      return {2, 4, 7, 10, 9};
  }
}

void AddQORCodes(TChoiceField& choice, bool none, const std::vector<int32_t>& codes,
                 QString (*text)(int32_t)) {
  if (none)
    choice.Add(LoadStr(str::formkit::None), 0);
  for (int32_t code : codes)
    choice.Add(text(code), code);
}
}  // namespace

TOfficialPropertiesQORForm::TOfficialPropertiesQORForm(TTournament& tournament) : FTournament(tournament) {
  FillCountryChoice(Country, tournament);
  AddQORCodes(ChairUmpireCertification, true, {1, 2, 3, 4, 5, 6}, OfficialCertificationToText);
  AddQORCodes(ChiefUmpireCertification, true, {1, 2, 3, 4, 5, 7, 6}, OfficialCertificationToText);
  AddQORCodes(RefereeCertification, true, {1, 2, 3, 4, 5, 6}, OfficialCertificationToText);
  AddQORCodes(Function, false, EditionFunctions(Edition()), OfficialFunctionToText);
  const bool offCourt = IsFederationEdition() && Edition() != edRERUD;
  WorkedQualies.Caption = LoadStr(offCourt ? str::officialpropertiesqor::WorkedOffCourt
                                           : str::officialpropertiesqor::WorkedQualifying);
}

void TOfficialPropertiesQORForm::SetOfficial(TOfficial* official) {
  FOfficial = official;
  Name.Text = official->Name;
  FirstName.Text = official->FirstName;
  Country.SelectObject(official->Country);
  ChairUmpireCertification.SelectCode(official->ChairUmpireCertification);
  ChiefUmpireCertification.SelectCode(official->ChiefUmpireCertification);
  RefereeCertification.SelectCode(official->RefereeCertification);
  StartDate.Date = official->StartDate();
  EndDate.Date = official->EndDate();
  Function.SelectCode(official->QORfunction);
  Remarks.Text = official->Remarks;
  WorkedQualies.Checked = official->WorkedQualies;
  const bool own = official->OfficialID.isEmpty();
  for (TFormField* field :
       std::initializer_list<TFormField*>{&Name, &FirstName, &Country, &ChairUmpireCertification,
                                          &ChiefUmpireCertification, &RefereeCertification})
    field->Enabled = own;
}

TApplyResult TOfficialPropertiesQORForm::Apply() {
  using namespace str::officialpropertiesqor;
  if (!Function.HasSelection())
    return TApplyResult::Failure(LoadStr(SelectFunction), &Function, 0);
  const int32_t function = int32_t(Function.SelectedCode());
  TOfficial& o = *FOfficial;
  if (!o.OfficialID.isEmpty())
    for (const TOfficial* other : FTournament.Officials())
      if (other != &o && other->OfficialID == o.OfficialID && other->QORfunction == function)
        return TApplyResult::Failure(LoadStr(Duplicate), &Function, 0);
  o.Name = Name.Text;
  o.FirstName = FirstName.Text;
  o.Country = Country.SelectedObject<TCountry>();
  o.ChairUmpireCertification = int32_t(ChairUmpireCertification.SelectedCode(0));
  o.ChiefUmpireCertification = int32_t(ChiefUmpireCertification.SelectedCode(0));
  o.RefereeCertification = int32_t(RefereeCertification.SelectedCode(0));
  o.SetStartDate(StartDate.Date);
  o.SetEndDate(EndDate.Date);
  o.QORfunction = function;
  o.Remarks = Remarks.Text;
  o.WorkedQualies = WorkedQualies.Checked;
  o.Save();
  return TApplyResult::Success();
}
