#include "exchange/importofficialsform.h"

#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/vocabulary/vocabulary.h"
#include "people/importwizard.h"

namespace str::importofficials {
inline constexpr TStringEntry ResultSub{0,
                                        "Verify the result before finally importing it into the tournament"};
inline constexpr TStringEntry ImportingSub{0, "Please wait while the officials are imported"};
}  // namespace str::importofficials

const std::array<TOfficialBoxDef, obCount>& OfficialBoxes() {
  static const std::array<TOfficialBoxDef, obCount> boxes{{
      {"cbLastName", {0, "Last Name:"}, {0, "Name"}},
      {"cbFirstName", {0, "First Name:"}, {0, "Firstname"}},
      {"cbCountry", {0, "Country:"}, {0, "Country"}},
      {"cbState", {0, "State:"}, {0, "State"}},
      {"cbClub", {0, "Club:"}, {0, "Club"}},
      {"cbMemberID", {0, "Member-ID:"}, {0, "Member-ID"}},
      {"cbAsianName", {0, "Asian Name:"}, {0, "AsianName"}},
  }};
  return boxes;
}

TImportOfficialsForm::TImportOfficialsForm(TTournament& tournament, IUserInterface& ui,
                                           TWorksheetChooser chooseWorksheet)
    : TSimpleImportWizard(
          ui,
          {LoadStr(str::importofficials::ResultSub), LoadStr(str::importofficials::ImportingSub),
           LoadStr(str::importwizard::Finish), LoadStr(str::importwizard::Close)},
          LoadStr(str::importofficials::Confirm)),
      FTournament(tournament),
      FUI(ui),
      FExcel(std::make_unique<TExcelImport>(ui, std::move(chooseWorksheet))),
      FAsianNames(tournament.Sport() == sportBadminton) {}

void TImportOfficialsForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importofficials::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    OpenFile(fileName);
  ShowPage(Page());
}

bool TImportOfficialsForm::OpenFile(const QString& fileName) {
  ValidFile = OpenImportWorkbookFile(*FExcel, FUI, fileName, Boxes);
  if (ValidFile)
    FileBox = fileName;
  ShowPage(Page());
  return ValidFile;
}

void TImportOfficialsForm::LinkFields() {
  for (size_t b = 0; b < Boxes.size(); ++b)
    FExcel->SearchField(Boxes[b], LoadStr(OfficialBoxes()[b].LinkName));
}

void TImportOfficialsForm::ReadExcel() {
  TBusyCursor busy(FUI);
  Records.Clear();
  const TXLSWorksheet* sheet = FExcel->Sheet();
  const int32_t lastRow = sheet ? sheet->LastRow() : -1;
  const auto text = [this](TOfficialBox box, int32_t row) {
    return Boxes[size_t(box)].Linked() ? FExcel->CellAsString(Boxes[size_t(box)], row) : QString();
  };
  for (int32_t row = FExcel->HeaderRow() + 1; row <= lastRow; ++row) {
    TImportOfficial* o = Records.Add();
    o->LastName = text(obLastName, row);
    o->FirstName = text(obFirstName, row);
    o->OfficialID = text(obOfficialID, row);
    o->Country = text(obCountry, row);
    o->State = text(obState, row);
    o->Club = text(obClub, row);
    if (BoxVisible(obAsianName) && Boxes[obAsianName].Linked()) {
      const QString asian = text(obAsianName, row).toUpper().trimmed();
      o->HasAsianName = asian.startsWith(u'Y') || asian.startsWith(u'1');
    }
  }
  TickAll(true);
}

void TImportOfficialsForm::DoImportOfficials() {
  TBusyCursor busy(FUI);
  Added = Updated = 0;
  ProgressMax = Records.Count() > 0 ? Records.Count() - 1 : 0;
  for (int32_t i = 0; i < Records.Count(); ++i) {
    const TImportOfficial& row = *Records[i];
    if (Ticked.at(size_t(i))) {
      // An official the tournament has already, by official ID or (without one) by names.
      TOfficial* official = nullptr;
      for (TOfficial* existing : FTournament.Officials()) {
        const bool same = row.OfficialID.trimmed().isEmpty()
                              ? !row.LastName.trimmed().isEmpty() &&
                                    existing->OfficialID.trimmed().isEmpty() &&
                                    SameTextAZ(existing->Name, row.LastName) &&
                                    SameTextAZ(existing->FirstName, row.FirstName)
                              : SameTextAZ(existing->OfficialID, row.OfficialID);
        if (same) {
          official = existing;
          break;
        }
      }
      if (official) {
        ++Updated;
      } else {
        official = FTournament.Officials().Add();
        ++Added;
      }
      official->Name = row.LastName;
      official->FirstName = row.FirstName;
      official->OfficialID = row.OfficialID;
      TCountry* country = FTournament.Countries().FindCode(row.Country);
      official->Country = country ? country : FTournament.Countries().FindName(row.Country);
      official->State = row.State;
      TClub* club = nullptr;
      if (const QString name = row.Club.trimmed(); !name.isEmpty()) {
        club = FTournament.Clubs().FindName(name);
        if (!club) {
          club = FTournament.Clubs().Add();
          club->Name = name;
        }
        club->Save();
      }
      official->Club = club;
      official->HasAsianName = row.HasAsianName;
      official->Save();
    }
    StatusText = ImportStatusText(str::importofficials::Status, Added, Updated);
    ProgressPosition = i;
  }
  ProgressPosition = ProgressMax;
}

QStringList TImportOfficialsForm::ResultRow(int32_t index) const {
  const TImportOfficial& o = *Records[index];
  return {o.LastName, o.FirstName, o.Country};
}

int32_t TImportOfficialsForm::Search(const QString& text) const {
  for (int32_t i = 0; i < Records.Count(); ++i)
    if (Records[i]->LastName.startsWith(text, Qt::CaseInsensitive))
      return i;
  return -1;
}
