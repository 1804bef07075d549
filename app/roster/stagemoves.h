#pragma once

#include "foundation/datetime.h"

#include <cstdint>
#include <functional>
#include <vector>

class IDialogFactory;
class IUserInterface;
class TCodeViolation;
class TEntry;
class TPlayer;
class TStage;
class TTournament;

// What the entry list's popup items do to the selected entries of the shown stage: the
// acceptance status, the sign-in, the tie-breaks, and copying or moving entries to another
// stage of the event with the federations' refusals, questions and entry offences. The
// selected entries come first to last; every walk goes from the last to the first.
class TStageMoves {
 public:
  TStageMoves(TTournament& tournament, IUserInterface& ui, IDialogFactory& dialogs)
      : FTournament(tournament), FUI(ui), FDialogs(dialogs) {}

  // The moment withdrawals count as late (the settings "WithdrawalDate" + "WithdrawalTime");
  // 0 for none. Only the LTA's withdrawals look at it.
  std::function<TDateTime()> WithdrawalDeadline;

  // The number of entries set; 26 and 29 are refused for an entry still in the stage's draws.
  int32_t SetEntriesStatus(const std::vector<TEntry*>& selected, TStage* stage, int32_t status);
  void SetSignIn(const std::vector<TEntry*>& selected, int32_t value);
  void SetEntriesSignInConsolation(const std::vector<TEntry*>& selected, int32_t value);
  // The first selected entry only.
  void SetSeedTB(const std::vector<TEntry*>& selected, TStage* stage, int32_t value);
  void SetAcceptTB(const std::vector<TEntry*>& selected, int32_t value);
  void CopyToStage(const std::vector<TEntry*>& selected, TStage* target);
  // The entries that moved.
  int32_t MoveEntriesToStage(const std::vector<TEntry*>& selected, TStage* source, TStage* target);

 private:
  // False when the entry stays where it is; `status` is what a new stage entry gets.
  bool MayMove(TEntry* entry, TStage* source, TStage* target, int32_t& status);
  bool LateWithdrawalOffence(TEntry* entry);
  bool FederationWithdrawalOffences(TEntry* entry, TStage* source);
  TCodeViolation* NewEntryOffence(TEntry* entry, TPlayer* player);
  void DeleteEntryOffences(TEntry* entry);

  TTournament& FTournament;
  IUserInterface& FUI;
  IDialogFactory& FDialogs;
};
