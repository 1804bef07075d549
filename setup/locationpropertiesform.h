#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QColor>
#include <QStringList>
#include <array>
#include <vector>

class ISetupDialogs;
class IUserInterface;
class TCourt;
class TDM;
class TDayTimesWorkingCopy;
class TLocation;
class TTournament;

namespace str::locationproperties {
inline constexpr TStringEntry Caption{0, "Location Properties"};
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry Address{0, "Address"};
inline constexpr TStringEntry AvailablePage{0, "Available Courts"};
inline constexpr TStringEntry CountLabel{0, "Nr. Courts Available:"};
inline constexpr TStringEntry AvailableCount{0, "Available %s: %d"};
inline constexpr TStringEntry Surface{0, "Surface"};
inline constexpr TStringEntry SelectCourt{0, "Please select a %s"};
inline constexpr TStringEntry CourtInUse{0,
                                         "This %s cannot be deleted. It is assigned to one or more matches"};
inline constexpr TStringEntry DeleteCourt{0, "Are you sure you want to delete this %s?"};
inline constexpr TStringEntry SetThisDay{0, "Do you want to set the number of %s on %s to %d?"};
inline constexpr TStringEntry SetAllDays{0, "Do you want to set the number of %s to %d on all days?"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this location."};
}  // namespace str::locationproperties

// What the location dialog works with: the tournament and its file, the desk, the
// sub-dialogs and, when the opener has one, its grid of start times as edited so far.
struct TLocationPropertiesContext {
  TTournament& Tournament;
  TDM& DM;
  IUserInterface& UI;
  ISetupDialogs& Dialogs;
  const TDayTimesWorkingCopy* TimeGrid = nullptr;
};

// "Location Properties": a venue's name and address, its courts, and how many of them can be
// used in each time slot of each day when the tournament counts its courts by hand. What is
// done to courts is written at once; the location's fields and the counts wait for Apply.
class TLocationPropertiesForm {
 public:
  enum TPage { lpGeneral, lpAddress, lpAvailableCourts, lpCount };

  explicit TLocationPropertiesForm(const TLocationPropertiesContext& context);

  void SetLocation(TLocation* location);
  TLocation* Location() const { return FLocation; }

  // ---- pages
  std::array<bool, lpCount> PageVisible{true, true, true};
  std::array<QString, lpCount> PageCaptions;
  int32_t ActivePage = lpGeneral;
  // Every change of page writes the count of courts into the label.
  void PageChanged(int32_t page);
  QString CountCaption;

  // ---- fields
  TTextField Name, Address, PostalCode, City, State, Phone;
  TChoiceField Country;

  // ---- the court list, by sort order
  struct TCourtRow {
    TCourt* Court = nullptr;
    QStringList Captions;  // the name, and the surface where surfaces are used
  };
  std::vector<TCourtRow> Courts;
  QStringList CourtColumns;
  int32_t SelectedCourt = -1;
  TFormField AddEditButtons;  // present while the court dialog is
  TFormField CreateButton;    // present while "Create Courts" is
  void LoadCourts();
  void AddCourt();
  void EditCourt();
  void DeleteCourt();
  void MoveUp();
  void MoveDown();
  void CreateCourts();

  // ---- the available courts grid: rows 1..D the days, columns 1..N the slots
  int32_t Days() const { return int32_t(FCells.size()); }
  int32_t Slots() const { return FSlots; }
  QString DayText(int32_t row) const;
  QString HeaderText(int32_t column) const;
  // Empty outside the grid.
  QString Cell(int32_t column, int32_t row) const;
  void SetCell(int32_t column, int32_t row, const QString& text);
  // Selecting a cell shows that day's times in the header.
  void SelectCell(int32_t column, int32_t row);
  int32_t SelectedRow = 0;
  int32_t SelectedColumn = 1;
  // The cell's number as drawn and stored: its trimmed text, 0 when no number.
  int32_t CellValue(int32_t column, int32_t row) const;
  // Light red where more courts are entered than the location has (counted by hand only).
  bool CellTooMany(int32_t column, int32_t row) const;
  bool GridEnabled = false;
  // Counted by hand: the numbers show; otherwise the grid is grey and shows none.
  bool ShowNumbers = false;
  TFormField GridButtons;  // "This Day", "All Days", "Copy"
  void ThisDay();
  void AllDays();
  void Copy();

  // The name, the fields (saved), the counts and the time table, the courts renumbered.
  TApplyResult Apply();

 private:
  void LoadGrid();
  void ShowTimesOf(int32_t row);
  int32_t CourtCount() const { return int32_t(Courts.size()); }
  void SelectCourtRow(const TCourt* court);

  TTournament& FTournament;
  TDM& FDM;
  IUserInterface& FUI;
  ISetupDialogs& FDialogs;
  const TDayTimesWorkingCopy* FTimeGrid;
  TLocation* FLocation = nullptr;
  bool FSurfaces = false;
  int32_t FMode = 0;  // the tournament's court availability mode
  int32_t FSlots = 0;
  QStringList FHeader;
  std::vector<QStringList> FCells;
};
