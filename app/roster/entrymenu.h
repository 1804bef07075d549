#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TEntry;
class TStage;
class TTournament;

// One item a popup builds at run time: its caption, the value it sets (a status, a sign-in
// state, a tie-break, or the target stage's id) and its picture.
struct TEntryMenuItem {
  QString Caption;
  int32_t Value = 0;
  int32_t ImageIndex = -1;
  bool BeginGroup = false;
  bool operator==(const TEntryMenuItem&) const = default;
};

// Another stage of the event as the move and copy items offer it.
struct TMenuStage {
  int32_t ID = 0;
  int32_t StageType = 0;
  QString Name;
};

// A player of the right-clicked entry.
struct TMenuPlayer {
  QString Name;
  bool HasNotes = false;
};

// Everything the entry list's popup depends on, taken from the window and the model.
struct TEntryMenuInput {
  int Edition = 0;
  int32_t Organization = 0;
  int32_t StageType = 0;
  int32_t MatchType = 0;
  bool Doubles = false;
  int32_t EventGender = 1;
  bool ShowConsolationRoster = false;
  bool ListHasSignInColumn = false;
  // The general edition's status choices (the tournament's MainStatus and QualStatus).
  std::vector<int32_t> MainStatuses;
  std::vector<int32_t> QualStatuses;
  int32_t MensCategory = 0;   // the category of the men's tournament information
  int32_t EntryCategory = 0;  // the tournament's entry category
  int32_t GenderPrizeMoney = -1;  // the prize money of the event gender's information; -1 none
  std::vector<TMenuStage> OtherStages;  // in the event's stage order, the shown one left out
  std::vector<TMenuPlayer> Players;

  // The input of a right click on the entry in the stage's list.
  static TEntryMenuInput Of(const TTournament& tournament, const TEntry& entry, const TStage& stage,
                            bool listHasSignInColumn);
};

// What the popup shows: the fixed items' visibility and the built items of each sub-menu.
struct TEntryMenu {
  bool SignIn = false;
  bool SignInConsolation = false;
  bool MainStatus = false;
  bool QualStatus = false;
  bool AcceptTB = false;
  bool SeedTB = false;
  QString SeedTBCaption;
  bool MoveTo = true;
  bool CopyTo = true;
  bool Revalidate = false;
  bool SwitchPlayersEnabled = false;
  bool Renumber = false;
  bool SelectionOnNationalRanking = false;
  bool MakeDraw = false;
  bool ChipList = false;
  bool CopyQualifyingFinalists = false;
  std::vector<TEntryMenuItem> SignInItems, MainStatusItems, QualStatusItems, AcceptTBItems, SeedTBItems, MoveToItems,
      CopyToItems, PlayerItems;
};

TEntryMenu BuildEntryMenu(const TEntryMenuInput& input);
