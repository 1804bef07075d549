#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <functional>
#include <vector>

class IClock;
class TMatch;
class TNote;
class TOrderOfPlayItem;
class TPlayer;
class TStageEntry;

namespace str::note {
inline constexpr TStringEntry Caption{0, "Note Properties"};
inline constexpr TStringEntry SelectDraw{0, "Select Draw"};
inline constexpr TStringEntry SelectOrderOfPlay{0, "Select Order Of Play"};
inline constexpr TStringEntry SelectEntrylist{0, "Select Entrylist"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
}  // namespace str::note

// "Note Properties": a to-do of the desk, optionally about a player, with its due date. Only
// a changed note is written (and stamped).
class TNoteForm {
 public:
  // `pickPlayer` opens the player picker: the chosen player, or none for Cancel.
  TNoteForm(const IClock& clock, std::function<TPlayer*()> pickPlayer);

  void SetNote(TNote* note);
  TApplyResult Apply();
  // "..." and "clr".
  void ChoosePlayer();
  void ClearPlayer();
  // Any change of the date or the text.
  void Changed() { NoteChanged = true; }

  TTextField PlayerName, Text;
  TDateField DueDate;
  TPlayer* Player = nullptr;
  bool NoteChanged = false;

 private:
  const IClock& FClock;
  std::function<TPlayer*()> FPickPlayer;
  TNote* FNote = nullptr;
};

// The three pickers of the player search, for a player found in several places: a row per
// place with its captions; OK or a double-click takes the selected row's object.
enum class TPlayerPlaceKind { Draw, OrderOfPlay, EntryList };

class TFindPlayerForm {
 public:
  explicit TFindPlayerForm(TPlayerPlaceKind kind) : Kind(kind) {}

  struct TRow {
    QStringList Captions;
    int32_t Picture = -1;
    void* Object = nullptr;
  };
  // "Select Draw": a row per draw view holding a visible match of the player, its object the
  // player's earliest match there.
  void AddDrawRow(const QString& viewName, TMatch* earliest);
  // "Select Order Of Play": a row per cell holding an undecided match of the player.
  void AddOrderOfPlayRow(TOrderOfPlayItem* cell);
  // "Select Entrylist": a row per stage entry of each of the player's entries.
  void FillEntryLists(const TPlayer* player);

  QString Caption() const;
  QStringList Columns() const;
  // Selecting a row; the entry-lists picker takes its stage entry at once and drops it when
  // the row is unselected.
  void SelectRow(int32_t row);
  // OK or a double-click: true when a row is selected (its object is then Chosen).
  bool Choose();

  TPlayerPlaceKind Kind;
  std::vector<TRow> Rows;
  int32_t Selected = -1;
  void* Chosen = nullptr;
};
