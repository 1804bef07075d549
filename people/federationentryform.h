#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "people/stageentrypropertiesform.h"

#include <array>
#include <functional>
#include <vector>

class IUserInterface;
class TEntry;
class TPlayer;
class TRankingEntry;
class TStageEntry;
class TTournament;

namespace str::federationentry {
inline constexpr TStringEntry Caption{0, "Entry Properties"};
inline constexpr TStringEntry ChangePartner{0, "Are you sure you want to change the partner from %1 to %2?"};
inline constexpr TStringEntry BreakUp{0, "Are you sure you want to break up this team?"};
inline constexpr TStringEntry Player1{0, "Player 1"};
inline constexpr TStringEntry Player2{0, "Player 2"};
}  // namespace str::federationentry

// The four entry dialogs of the federation editions: the professional circuit, the juniors,
// the seniors (also wheelchair and beach tennis) and the regional federation.
enum class TFederationMember { Professional, Juniors, Seniors, Regional };
// The member the edition edits entries with.
TFederationMember FederationMemberOfEdition();

// One ranking number of a player the member shows: its group and caption, and the player's
// property it edits.
struct TRankingFieldDef {
  const char* Group;
  const char* Caption;
  int32_t TPlayer::*Field;
};
// The ranking numbers of a member, in their order.
const std::vector<TRankingFieldDef>& RankingFields(TFederationMember member);

// One player of the entry as the dialog shows him.
struct TFederationPlayerGroup {
  TFormField Group;  // shown with a player; its caption is his name
  TPlayer* Player = nullptr;
  std::vector<TTextField> Numbers;  // one per RankingFields row
  TChoiceField RankingCountry;
  TTextField ZRPSingles, ZRPDoubles;
  TCheckField ProtectedSingles, ProtectedDoubles;  // professional: the entry's flags of this player
  // Seniors: the player's ranking entries.
  std::vector<TRankingEntry*> RankingList;
  int32_t RankingSelected = -1;
};

// The federation editions' entry dialog: the acceptance list, position and tie-break, the
// sign-in state, the entered flag, the partner and the ranking numbers of the entry's players
// that acceptance and seeding run on; the entry's places in its stages open the stage entry
// dialog. The member decides which of these it shows and changes.
class TFederationEntryForm {
 public:
  TFederationEntryForm(TTournament& tournament, IUserInterface& ui, TFederationMember member);

  void SetEntry(TEntry* entry);
  TEntry* Entry() const { return FEntry; }
  // OK and Apply: the partner, the entry's acceptance data, then each shown player's rankings.
  TApplyResult Apply();
  // The partner box got a new choice: the seniors ask first; the second group follows it.
  void PartnerChanged();

  TFederationMember Member;
  TTextField Name;
  TChoiceField Partner, Accept, SignIn;
  TSpinField Position{0, 999}, AcceptTieBreak{0, 100};
  TCheckField Entered;
  std::array<TFederationPlayerGroup, 2> Players;
  bool HasZRP() const { return Member != TFederationMember::Regional; }
  bool HasRankingCountry() const { return Member != TFederationMember::Seniors; }

  std::vector<TStageEntryRow> StageEntries;
  int32_t StageSelected = -1;
  void FillStageEntries();
  std::function<bool(TStageEntry*)> EditStageEntry;
  void StageEntryDoubleClicked(int32_t row);

  // ---- seniors: the ranking lists
  std::function<bool(TRankingEntry*)> EditRankingEntry;
  void AddRanking(int32_t group);
  void DeleteRanking(int32_t group);
  void EditRanking(int32_t group);

  std::function<void(TEntry*)> DeletingEntry;

 private:
  void FillAcceptAndSignIn();
  void ShowPlayer(int32_t group, TPlayer* player);
  void FillRankingList(int32_t group);
  void WritePlayer(TFederationPlayerGroup& group);

  TTournament& FTournament;
  IUserInterface& FUI;
  TEntry* FEntry = nullptr;
  TPlayer* FShownPartner = nullptr;  // the partner whose values the second group shows
  int32_t FPartnerIndex = -1;        // the partner item chosen before the change
};
