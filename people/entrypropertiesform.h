#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "people/entrystepper.h"
#include "people/stageentrypropertiesform.h"

#include <functional>
#include <vector>

class IClock;
class IUserInterface;
class TEntry;
class TPlayer;
class TStageEntry;
class TTournament;

namespace str::entryproperties {
inline constexpr TStringEntry Caption{0, "Entry Properties"};
inline constexpr TStringEntry None{0, "<None>"};
}  // namespace str::entryproperties

// The partner box of the entry dialogs: "<None>", "<Partner Wanted>" and the players who may
// partner the entry's first player, the entry's second player (or the wish) chosen.
void FillPartnerChoice(TChoiceField& partner, TEntry* entry, bool sortAll);
// The chosen partner (none for "<None>" and "<Partner Wanted>") and whether a partner is wanted.
TPlayer* ChosenPartner(const TChoiceField& partner, bool& partnerWanted);

// "Entry Properties" of the general edition: the partner of a doubles entry, the acceptance
// order and position, the withdrawal and, for organization 17, the recent form; the entry's
// places in its stages open the stage entry dialog.
class TEntryPropertiesForm {
 public:
  TEntryPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock);

  void SetEntry(TEntry* entry);
  TEntry* Entry() const { return FEntry; }
  // Writes the dialog back and saves the entry (Apply, OK, Previous and Next).
  TApplyResult ApplyEntry();
  // Both withdrawal pickers to the current date and time.
  void Now();
  // The user changed a withdrawal picker: the pickers' date is stored from now on.
  void WithdrawalEdited() { FWithdrawalTouched = true; }
  // Applies, then loads the row above (-1) or below (+1) of the stepper's list.
  TApplyResult Step(int32_t delta);

  TTextField Name, EventName, EntryDate;
  TChoiceField Partner, Accept;
  TSpinField Position{0, 999};
  TTextField WithdrawReason, RecentForm;
  TDateField WithdrawDate;
  TTimeField WithdrawTime;
  bool WithdrawalPageVisible = true;
  bool SteppingVisible = false;

  std::vector<TStageEntryRow> StageEntries;
  int32_t StageSelected = -1;
  void FillStageEntries();
  // The stage entry dialog for a row (double-click); the list is refilled after OK.
  std::function<bool(TStageEntry*)> EditStageEntry;
  void StageEntryDoubleClicked(int32_t row);

  IEntryStepper* Stepper = nullptr;
  // Told before SetEntryPartner deletes an entry (the roster drops its row).
  std::function<void(TEntry*)> DeletingEntry;

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TEntry* FEntry = nullptr;
  bool FWithdrawalTouched = false;
};
