#pragma once

#include "controls/formfields.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "storage/backupwizardform.h"

#include <QString>
#include <functional>

class IBackupServices;
class IClock;
class IRandomSource;
class IUserInterface;
class TDM;
class TTournament;

namespace str::saveasnew {
inline constexpr TStringEntry Caption{0, "Save As New Tournament"};
inline constexpr TStringEntry Title{0, "File"};
inline constexpr TStringEntry Subtitle{0, "Select the new tournament file name, and the start date"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry Filter{0, "Tournament files (*.jx)|*.jx"};
inline constexpr TStringEntry SameFile{0, "You cannot overwrite this file."};
inline constexpr TStringEntry Overwrite{
    0,
    "If you overwrite the file %s, all existing data in that tournament will be lost.\r\nDo you want to "
    "continue?"};
inline constexpr TStringEntry NotOpened{0, "The new tournament \"%1\" could not be opened."};
inline constexpr TStringEntry DeletePlayers{0, "Delete all players"};
inline constexpr TStringEntry DeleteOfficials{0, "Delete all officials"};
inline constexpr TStringEntry DeleteCourts{0, "Delete scheduled court"};
}  // namespace str::saveasnew

// "Save As New Tournament" without its widgets: the new file, the new start date and what the
// copy loses. Finish writes the copy with its new identity and dates beside the open
// tournament, and only then closes the open one and opens the copy, whose players, officials
// and scheduled courts then go as ticked. A copy that cannot be written leaves the open
// tournament and its file as they were.
class TSaveAsNewForm {
 public:
  TSaveAsNewForm(TTournament& tournament, TDM& dm, IUserInterface& ui, IBackupServices& services,
                 const IClock& clock, IRandomSource& random);

  TTextField FileName;
  bool ValidFile = false;
  TDateTime NewStartDate = 0;
  TCheckField DeletePlayers, DeleteOfficials, DeleteCourts;
  // The copy's in-memory list of deleted online players is emptied here (the window holds it).
  std::function<void()> ForgetDeletedInternetPlayers;

  const TWizardPage& Page() const { return FPage; }
  IUserInterface& UI() const { return FUI; }
  // "Browse": the chosen file unless it is the open one; an existing file only after Yes.
  void Browse();
  // "Finish": true when the wizard closes (the copy is open); false after a failure was told.
  bool Finish();

  // The whole days from the first tournament day to the new start date; 0 without days.
  int32_t DayOffset() const;
  // 14 digits of the date and time, then four random digits.
  QString NewUniCode();

 private:
  void ClearDraws();
  void DeletePeople();
  void UpdatePage();

  TTournament& FTournament;
  TDM& FDM;
  IUserInterface& FUI;
  IBackupServices& FServices;
  const IClock& FClock;
  IRandomSource& FRandom;
  TWizardPage FPage;
};
