#pragma once

#include "foundation/excelimport.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"
#include "people/importplayer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class IUserInterface;
class TTournament;

namespace str::importclubs {
inline constexpr TStringEntry Caption{0, "Import"};
inline constexpr TStringEntry Confirm{
    0, "You will now import the clubs into the database.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry Status{0, "Status: %d clubs added, %d clubs updated."};
inline constexpr TStringEntry Filter{0, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx"};
}  // namespace str::importclubs

// The club boxes, each with the record field that holds its value.
enum TImportClubBox : int32_t {
  icbClubID,
  icbClub,
  icbAbbreviation,
  icbDistrict,
  icbDistrictID,
  icbAddress,
  icbAddress2,
  icbAddress3,
  icbPostalCode,
  icbCity,
  icbState,
  icbCountry,
  icbPhoneHome,
  icbMobile,
  icbEmail,
  icbWebsite,
  icbContact,
  icbCount
};

struct TImportClubBoxDef {
  const char* ObjectName;
  TStringEntry Label;
  TStringEntry LinkName;
  QString TImportPlayer::*Field;
};
const std::array<TImportClubBoxDef, icbCount>& ImportClubBoxes();

// The club import ("Import") without its widgets: clubs from a workbook into the tournament's
// clubs, with their districts. A club the tournament has already is counted, not changed.
class TImportClubsForm {
 public:
  enum TPage : int32_t { pgFile, pgFields, pgResult, pgImporting };

  TImportClubsForm(TTournament& tournament, IUserInterface& ui, TWorksheetChooser chooseWorksheet);

  void Browse();
  bool OpenFile(const QString& fileName);
  void LinkFields();
  void ReadExcel();
  void DoImport();

  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  // "ID", "Name", "District" of record i.
  QStringList ResultRow(int32_t index) const;

  bool ValidFile = false;
  QString FileBox;
  std::array<TFieldLink, icbCount> Boxes;
  TImportPlayers Records;
  QString StatusText;
  int32_t ProgressMax = 0, ProgressPosition = 0;
  int32_t Added = 0, Updated = 0;

 private:
  void ShowPage(TPage page);

  TTournament& FTournament;
  IUserInterface& FUI;
  std::unique_ptr<TExcelImport> FExcel;
  TPage FPage = pgFile;
  TWizardPage FShown;
  bool FImportDone = false;
};
