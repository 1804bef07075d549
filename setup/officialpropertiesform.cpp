#include "setup/officialpropertiesform.h"

#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/entitychoices.h"

#include <initializer_list>

namespace {
void AddOfficialFunctions(TChoiceField& choice, std::initializer_list<int32_t> codes) {
  for (int32_t code : codes)
    choice.Add(OfficialFunctionToText(code), code);
}

void AddCertifications(TChoiceField& choice, std::initializer_list<int32_t> codes) {
  choice.Add(LoadStr(str::formkit::None), 0);
  for (int32_t code : codes)
    choice.Add(OfficialCertificationToText(code), code);
}
}  // namespace

int32_t ChoiceCodeToStore(const TChoiceField& choice, int32_t stored) {
  return choice.Visible ? int32_t(choice.SelectedCode(0)) : stored;
}

TOfficialPropertiesForm::TOfficialPropertiesForm(TTournament& tournament) {
  const int32_t sport = tournament.Sport();
  const int32_t organization = tournament.Organization();
  FillCountryChoice(Country, tournament);
  FillClubChoice(Club, tournament);
  HasAsianName.Visible = sport == sportBadminton || OrganizationProfile().UseAsianNames;
  Function.Visible = sport == sportTennis;
  if (Function.Visible) {
    AddOfficialFunctions(Function, {10, 1, 4});
    if (organization == 31)
      AddOfficialFunctions(Function, {11, 12, 13, 14});
    else if (organization == 17)
      AddOfficialFunctions(Function, {11});
  }
  const bool certifications = organization == 31;
  ChairUmpireCertification.Visible = RefereeCertification.Visible = certifications;
  ChiefUmpireCertification.Visible = false;
  if (certifications) {
    AddCertifications(ChairUmpireCertification, {101, 102, 103, 4, 3, 2, 1});
    AddCertifications(RefereeCertification, {102, 101, 4, 2, 1});
  }
}

void TOfficialPropertiesForm::SetOfficial(TOfficial* official) {
  FOfficial = official;
  Name.Text = official->Name;
  FirstName.Text = official->FirstName;
  OfficialID.Text = official->OfficialID;
  HasAsianName.Checked = official->HasAsianName;
  Country.SelectObject(official->Country);
  Club.SelectObject(official->Club);
  State.Text = official->State;
  StartDate.Date = official->StartDate();
  EndDate.Date = official->EndDate();
  Function.SelectCode(official->QORfunction);
  ChairUmpireCertification.SelectCode(official->ChairUmpireCertification);
  ChiefUmpireCertification.SelectCode(official->ChiefUmpireCertification);
  RefereeCertification.SelectCode(official->RefereeCertification);
}

TApplyResult TOfficialPropertiesForm::Apply() {
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(str::officialproperties::EnterName), &Name, 0);
  TOfficial& o = *FOfficial;
  o.Name = Name.Text;
  o.FirstName = FirstName.Text;
  o.OfficialID = OfficialID.Text;
  o.HasAsianName = HasAsianName.Checked;
  o.Country = Country.SelectedObject<TCountry>();
  o.Club = Club.SelectedObject<TClub>();
  o.State = State.Text;
  o.SetStartDate(StartDate.Date);
  o.SetEndDate(EndDate.Date);
  o.QORfunction = ChoiceCodeToStore(Function, o.QORfunction);
  o.ChairUmpireCertification = ChoiceCodeToStore(ChairUmpireCertification, o.ChairUmpireCertification);
  o.ChiefUmpireCertification = ChoiceCodeToStore(ChiefUmpireCertification, o.ChiefUmpireCertification);
  o.RefereeCertification = ChoiceCodeToStore(RefereeCertification, o.RefereeCertification);
  o.Save();
  return TApplyResult::Success();
}
