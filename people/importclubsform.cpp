#include "people/importclubsform.h"

#include "people/importwizard.h"

#include "foundation/userinterface.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"

#include <QFileInfo>

namespace str::importclubs {
inline constexpr TStringEntry PageResultSub{
    0, "Verify the result before finally importing it into the database"};
inline constexpr TStringEntry PageImportingSub{0, "Please wait while the clubs are imported"};
}  // namespace str::importclubs

const std::array<TImportClubBoxDef, icbCount>& ImportClubBoxes() {
  static const std::array<TImportClubBoxDef, icbCount> boxes{{
      {"cbClubID", {0, "Club ID:"}, {0, "Club ID"}, &TImportPlayer::MemberID},
      {"cbClub", {0, "Club:"}, {0, "Club"}, &TImportPlayer::Club},
      {"cbAbbreviation", {0, "Abbreviation:"}, {0, "Abbreviation"}, &TImportPlayer::Abbreviation},
      {"cbDistrict", {0, "District:"}, {0, "District"}, &TImportPlayer::FirstName},
      {"cbDistrictID", {0, "District ID:"}, {0, "District Code"}, &TImportPlayer::MiddleName},
      {"cbAddress", {0, "Address:"}, {0, "Address"}, &TImportPlayer::Address},
      {"cbAddress2", {0, "Address 2:"}, {0, "Address2"}, &TImportPlayer::Address2},
      {"cbAddress3", {0, "Address 3:"}, {0, "Address3"}, &TImportPlayer::Address3},
      {"cbPostalCode", {0, "Postal code:"}, {0, "Postalcode"}, &TImportPlayer::PostalCode},
      {"cbCity", {0, "City:"}, {0, "City"}, &TImportPlayer::City},
      {"cbState", {0, "State:"}, {0, "State"}, &TImportPlayer::State},
      {"cbCountry", {0, "Country:"}, {0, "Country"}, &TImportPlayer::Country},
      {"cbPhoneHome", {0, "Phone Home:"}, {0, "Phone"}, &TImportPlayer::PhoneHome},
      {"cbMobile", {0, "Mobile:"}, {0, "Mobile"}, &TImportPlayer::Mobile},
      {"cbEmail", {0, "E-mail:"}, {0, "E-mail"}, &TImportPlayer::Email},
      {"cbWebsite", {0, "Website:"}, {0, "Website"}, &TImportPlayer::Website},
      {"cbContact", {0, "Contact:"}, {0, "Contact"}, &TImportPlayer::Name},
  }};
  return boxes;
}

TImportClubsForm::TImportClubsForm(TTournament& tournament, IUserInterface& ui,
                                   TWorksheetChooser chooseWorksheet)
    : TSimpleImportWizard(
          ui,
          {LoadStr(str::importclubs::PageResultSub), LoadStr(str::importclubs::PageImportingSub),
           LoadStr(str::importwizard::Finish), LoadStr(str::importwizard::Close)},
          LoadStr(str::importclubs::Confirm)),
      Records(tournament.Organization()),
      FTournament(tournament),
      FUI(ui),
      FExcel(std::make_unique<TExcelImport>(ui, std::move(chooseWorksheet))) {}

void TImportClubsForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importclubs::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    OpenFile(fileName);
  ShowPage(Page());
}

bool TImportClubsForm::OpenFile(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  ValidFile = false;
  if (extension != u"xls" && extension != u"xlsx") {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::importwizard::UnknownExtension));
    ShowPage(Page());
    return false;
  }
  const bool opened = OpenImportWorkbook(*FExcel, FUI, fileName);
  if (opened) {
    FileBox = fileName;
    ValidFile = true;
    for (TFieldLink& box : Boxes)
      FExcel->ListFieldNames(box);
  }
  ShowPage(Page());
  return opened;
}

void TImportClubsForm::LinkFields() {
  const auto& defs = ImportClubBoxes();
  for (size_t b = 0; b < defs.size(); ++b)
    FExcel->SearchField(Boxes[b], LoadStr(defs[b].LinkName));
}

void TImportClubsForm::ReadExcel() {
  TBusyCursor busy(FUI);
  Records.Clear();
  const TFieldLink& club = Boxes[icbClub];
  const TXLSWorksheet* sheet = FExcel->Sheet();
  if (!club.Linked() || !sheet)
    return;
  const auto& defs = ImportClubBoxes();
  for (int32_t row = FExcel->HeaderRow() + 1; row <= sheet->LastRow(); ++row) {
    if (FExcel->CellAsString(club, row).trimmed().isEmpty())
      continue;
    TImportPlayer* record = Records.Add();
    for (size_t b = 0; b < defs.size(); ++b)
      if (Boxes[b].Linked())
        record->*defs[b].Field = FExcel->CellAsString(Boxes[b], row);
  }
}

void TImportClubsForm::DoImport() {
  TBusyCursor busy(FUI);
  ProgressMax = Records.Count() > 0 ? Records.Count() - 1 : 0;
  Added = Updated = 0;
  TBulkChange change(FTournament);
  for (int32_t i = 0; i < Records.Count(); ++i) {
    const TImportPlayer& r = *Records[i];
    TDistrict* district = FTournament.Districts().FindDistrictCode(r.MiddleName);
    if (!district)
      district = FTournament.Districts().FindName(r.FirstName);
    if (!district && !r.FirstName.isEmpty()) {
      district = FTournament.Districts().Add();
      district->Name = r.FirstName;
      district->Code = r.MiddleName;
      district->Save();
    }
    TClub* club = FTournament.Clubs().FindClubID(r.MemberID);
    if (!club)
      club = FTournament.Clubs().FindName(r.Club);
    if (club) {
      ++Updated;
    } else {
      ++Added;
      club = FTournament.Clubs().Add();
      club->ClubID = r.MemberID;
      club->Name = r.Club;
      club->Abbreviation = r.Abbreviation;
      club->Contact = r.Name;
      club->Address = r.Address;
      club->Address2 = r.Address2;
      club->Address3 = r.Address3;
      club->PostalCode = r.PostalCode;
      club->City = r.City;
      club->State = r.State;
      TCountry* country = FTournament.Countries().FindCode(r.Country);
      club->Country = country ? country : FTournament.Countries().FindName(r.Country);
      club->Phone = r.PhoneHome;
      club->Mobile = r.Mobile;
      club->Email = r.Email;
      club->Website = r.Website;
      club->SetDistrict(district);
      club->Save();
    }
    StatusText = ImportStatusText(str::importclubs::Status, Added, Updated);
    ProgressPosition = i;
  }
  change.Commit();
  ProgressPosition = ProgressMax;
}

QStringList TImportClubsForm::ResultRow(int32_t index) const {
  const TImportPlayer& r = *Records[index];
  return {r.MemberID, r.Club, r.FirstName};
}
