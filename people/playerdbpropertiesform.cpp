#include "people/playerdbpropertiesform.h"

#include "foundation/emailaddress.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/playerdatabaseform.h"
#include "people/playerpropertiesform.h"
#include "storage/databaseerror.h"
#include "storage/playerdatabase.h"
#include "storage/recordwriter.h"

TPlayerDBPropertiesForm::TPlayerDBPropertiesForm(TTournament& tournament, TPlayerDatabase& database)
    : FTournament(tournament), FDatabase(database) {
  using namespace str::playerdbproperties;
  Country.Add(LoadStr(str::formkit::None));
  for (const TCountry* country : tournament.Countries())
    Country.AddObject(country->Name, country, country->ImageIndex);
  Country.SortByText(1);
  Gender.Add(QString(), 0);
  Gender.Add(LoadStr(Male), 1);
  Gender.Add(LoadStr(Female), 2);
  CityStatePostalCodeOrder = Program().CityStatePostalCodeOrder;
  Name.Caption = LoadStr(LastName);
  Country.Caption = LoadStr(str::playerdbproperties::Country);
  if (IsFederationEdition()) {
    AddressPageVisible = false;
    Name.Caption = LoadStr(FamilyName) + u':';
    Country.Caption = LoadStr(Nationality) + u':';
    MiddleName.Visible = false;
  }
}

bool TPlayerDBPropertiesForm::SetPlayer(int64_t recordId) {
  RecordID = recordId;
  const std::optional<TPlayerDBRow> row = FDatabase.ReadRow(recordId);
  if (!row)
    return false;
  MemberID.Text = row->Text("memberid");
  Name.Text = row->Text("name");
  MiddleName.Text = row->Text("middlename");
  FirstName.Text = row->Text("firstname");
  Gender.SelectCode(row->Integer("gender"));
  DateOfBirth.Text = PlayerDBDateText(row->Date("dob"));
  Club.Text = row->Text("club");
  Address.Text = row->Text("address");
  Address2.Text = row->Text("address2");
  Address3.Text = row->Text("address3");
  PostalCode.Text = row->Text("postalcode");
  City.Text = row->Text("city");
  State.Text = row->Text("state");
  Country.ItemIndex = 0;
  if (const TCountry* country = FTournament.Countries().FindCode(row->Text("country")))
    Country.SelectObject(country);
  PhoneHome.Text = row->Text("phonehome");
  PhoneOffice.Text = row->Text("phonework");
  Mobile.Text = row->Text("mobile");
  Email.Text = row->Text("email");
  return true;
}

TApplyResult TPlayerDBPropertiesForm::ApplyChanges() {
  using namespace str::playerdialog;
  // A text that is no date is no date of birth; only a date before the first day is refused.
  const std::optional<TDateTime> parsed = PlayerDBDate(DateOfBirth.Text);
  const TDateTime dateOfBirth = parsed.value_or(0);
  if (dateOfBirth < 0)
    return TApplyResult::Failure(LoadStr(ValidDateOfBirth), &DateOfBirth, pdbGeneral);
  if (!Email.Text.isEmpty() && !IsValidEmailAddress(Email.Text.trimmed()))
    return TApplyResult::Failure(LoadStr(InvalidEmail).replace(QStringLiteral("%s"), Email.Text), &Email);
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(EnterName), &Name, pdbGeneral);
  if (FTournament.Organization() == 31 && FirstName.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(EnterFirstName), &FirstName, pdbGeneral);
  if (Gender.SelectedCode() == 0)
    return TApplyResult::Failure(LoadStr(EnterGender), &Gender, pdbGeneral);

  try {
    TRecordWriter row(FDatabase.Connection(), PlayerDatabaseTable(), QStringLiteral("[id] = @id"),
                      {{"@id", QVariant(qlonglong(RecordID))}});
    if (row.IsNew())
      return TApplyResult::Success();
    const std::pair<const char*, const TTextField*> texts[] = {
        {"name", &Name},           {"middlename", &MiddleName},
        {"firstname", &FirstName}, {"club", &Club},
        {"phonehome", &PhoneHome}, {"phonework", &PhoneOffice},
        {"mobile", &Mobile},       {"email", &Email},
        {"address", &Address},     {"address2", &Address2},
        {"address3", &Address3},   {"postalcode", &PostalCode},
        {"city", &City},           {"state", &State}};
    for (const auto& [column, field] : texts)
      row.SetFieldString(column, field->Text);
    row.SetFieldInteger("gender", int32_t(Gender.SelectedCode()));
    row.SetFieldDateTime("dob", dateOfBirth);
    if (const TCountry* country = Country.SelectedObject<TCountry>())
      row.SetFieldString("country", country->Code);
    else
      row.SetFieldNull("country");
    row.Post();
  } catch (const EDatabaseError& e) {
    return TApplyResult::Failure(e.Message());
  }
  return TApplyResult::Success();
}
