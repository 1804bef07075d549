#pragma once

#include "controls/formfields.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <functional>

class IUserInterface;
class TMasterListOfficials;
class TOfficial;
class TTournament;

namespace str::insertofficial {
inline constexpr TStringEntry Caption{0, "Insert Official"};
inline constexpr TStringEntry Masterlist{0, "Masterlist"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Nationality{0, "Nationality"};
inline constexpr TStringEntry CreateNewWarning{
    0,
    "Are you sure you cannot find the official in the Master List?\r\n\r\nPlease ensure you search (by last "
    "name) before proceeding to create a new official."};
inline constexpr TStringEntry NotFound{
    0, "This official cannot be found in the Master List by its official ID."};
}  // namespace str::insertofficial

// "Insert Official": searches the federation's master list as the text is typed (last names
// that begin with it, official ids that contain it) and copies the chosen official into the
// tournament, dated to the tournament's week; or hands back the choice to create one by hand.
class TInsertOfficialForm {
 public:
  // `weekOf`: the tournament's week ("WeekOf", now when it is not set).
  TInsertOfficialForm(TTournament& tournament, IUserInterface& ui, TMasterListOfficials& masterList,
                      TDateTime weekOf);

  TTextField SearchText;
  int32_t Selected = -1;
  int32_t RowCount() const;

  // On show and after every change of the search text (or of the page): the first row is
  // selected when there is one.
  void Search();

  struct TRow {
    QString Name;         // LAST NAME, first name and middle name
    QString Nationality;  // the tournament's code for the ISO code
  };
  TRow Row(int32_t index) const;

  // "Insert" or a double-click: true when an official was made (the dialog closes with OK).
  // The search text is cleared in any case.
  bool InsertSelected();
  // "Create New": true when confirmed (the dialog closes with Cancel).
  bool CreateNew();

  TOfficial* Official = nullptr;
  QString OfficialID;
  bool CreateNewOfficial = false;

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  TMasterListOfficials& FMasterList;
  TDateTime FWeekOf;
};
