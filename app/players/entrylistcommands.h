#pragma once

#include "foundation/stringtable.h"

#include <cstdint>
#include <functional>

class IRosterView;
class TEntry;
class TMainCommands;
class TMainSession;
class TMatch;
class TPlayerList;
class TStage;

namespace str::entrylist {
inline constexpr TStringEntry CannotSplit{0, "You cannot split this event.\r\nPlease use event %1."};
}  // namespace str::entrylist

// Renumbers the acceptance positions of the stage's list: the entries of the stage's accept
// type that hold a position get 1, 2, 3... in their order. Nothing for other stage types.
void RenumberAcceptPositions(TStage* stage);

// The roster page's commands on the list and its event: renumber, re-validate, swap the
// players, split into sections or rating sections, chip numbers and the federation draw;
// and the draw's partner replacement the model asks for.
class TEntryListCommands {
 public:
  TEntryListCommands(TMainSession& session, IRosterView& view) : FSession(session), FView(view) {}

  // The window's services these commands use; a command whose service is missing is not
  // registered.
  std::function<void(TPlayerList&)> ValidatePlayers;
  std::function<int32_t()> ActiveSortColumnID;  // 0 without a sort column
  std::function<void(TMatch*)> ShowMatchInDraw;

  void entryRenumberExecute();
  void EntryReValidateExecute();
  void EntrySwitch12Execute();
  void EntrySplitEventExecute();
  void DrawRatingSectionsExecute();
  void EntryChipNumbersExecute();
  void EntryMakeDrawExecute();
  // The model's replace-partner hook.
  void DoReplacePartner(TEntry* entry);

  void Register(TMainCommands& commands);

 private:
  // "Player Validation..." exists: a question whose Yes would run it may be asked.
  bool CanRunPlayerValidation() const;
  // Runs "Player Validation..." when it exists; false when it does not.
  bool RunPlayerValidation();
  bool CheckSizes(int32_t entries, int32_t drawSize, bool larger, bool half, bool smaller);

  TMainSession& FSession;
  IRosterView& FView;
  TMainCommands* FCommands = nullptr;
};
