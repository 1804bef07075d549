#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>

class IClock;
class IUserInterface;
class TCodeViolation;
class TTournament;

namespace str::entryoffence {
inline constexpr TStringEntry Caption{0, "Entry Offence Properties"};
inline constexpr TStringEntry SelectOffence{0, "Please select a offence."};
inline constexpr TStringEntry SelectMethod{0, "Please select a method."};
inline constexpr TStringEntry SelectReason{0, "Please select a reason."};
inline constexpr TStringEntry OnePerEvent{0, "You can only have 1 entry offence per event per player."};
inline constexpr TStringEntry SpecifyKey{0, "Please specify the relevant tournament key."};
inline constexpr TStringEntry NoShowFailure{0, "No Show / Failure to withdraw"};
inline constexpr TStringEntry DoublesAfterSignIn{0, "Do withdrawal after Do Sign-in"};
inline constexpr TStringEntry AdeWithdrawal{0, "ADE Withdrawal bef. Do Sign-in"};
}  // namespace str::entryoffence

// "Entry Offence Properties": a breach of the entry rules (late withdrawal, no-show) recorded
// as a violation of offence type 1: the kind, how the withdrawal was notified, the reason, the
// tournament key, notes, date and follow-up. The kinds offered follow the edition, the
// organization and the selected player's singles and doubles entries (QualAccept: his singles
// entry was accepted into qualifying); the methods and reasons follow the kind.
class TEntryOffenceForm {
 public:
  TEntryOffenceForm(TTournament& tournament, IUserInterface& ui, const IClock& clock);

  void SetCodeViolation(TCodeViolation* violation);
  TCodeViolation* CodeViolation() const { return FViolation; }
  TApplyResult Apply();
  void Now();

  // Handlers.
  void PlayerChanged();
  void OffenceChanged();
  void ReasonChanged();

  TChoiceField Player, Offence, Method, Reason;
  TTextField TournamentKey, Description;
  TDateField Date;
  TCheckField FollowUp;
  bool QualAccept = false;

 private:
  QString OffenceText(int32_t kind) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TCodeViolation* FViolation = nullptr;
};
