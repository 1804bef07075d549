#pragma once

#include "foundation/excelimport.h"
#include "foundation/stringtable.h"
#include "people/importplayer.h"
#include "people/simpleimportwizard.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IUserInterface;
class TTournament;

namespace str::importofficials {
inline constexpr TStringEntry Caption{0, "Import"};
inline constexpr TStringEntry Confirm{
    0, "You will now import the officials into the database.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry Status{0, "Status: %d officials added, %d officials updated."};
inline constexpr TStringEntry Filter{0, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx"};
}  // namespace str::importofficials

// One row of the officials import.
class TImportOfficial {
 public:
  QString LastName, FirstName, Country, Club, State, OfficialID;
  bool HasAsianName = false;
};

class TImportOfficials : public TImportRecords<TImportOfficial> {
 public:
  TImportOfficial* Add() { return Append(std::make_unique<TImportOfficial>()); }
};

enum TOfficialBox : int32_t {
  obLastName,
  obFirstName,
  obCountry,
  obState,
  obClub,
  obOfficialID,
  obAsianName,
  obCount
};

struct TOfficialBoxDef {
  const char* ObjectName;
  TStringEntry Label;
  TStringEntry LinkName;
};
const std::array<TOfficialBoxDef, obCount>& OfficialBoxes();

// The officials import ("Import") without its widgets: officials from a workbook into the
// tournament. A row whose official ID (or, without one, whose names) an official of the
// tournament has updates that official; the others add new ones.
class TImportOfficialsForm final : public TSimpleImportWizard {
 public:
  TImportOfficialsForm(TTournament& tournament, IUserInterface& ui, TWorksheetChooser chooseWorksheet);

  void Browse();
  bool OpenFile(const QString& fileName);
  void LinkFields() override;
  void ReadExcel() override;
  void DoImportOfficials();

  bool BoxVisible(TOfficialBox box) const { return box != obAsianName || FAsianNames; }
  QStringList ResultRow(int32_t index) const;
  void TickAll(bool ticked) { Ticked.assign(size_t(Records.Count()), ticked); }
  int32_t Search(const QString& text) const;

  std::array<TFieldLink, obCount> Boxes;
  TImportOfficials Records;
  std::vector<bool> Ticked;

 private:
  void WriteImport() override { DoImportOfficials(); }

  TTournament& FTournament;
  IUserInterface& FUI;
  std::unique_ptr<TExcelImport> FExcel;
  bool FAsianNames = false;
};
