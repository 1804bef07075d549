#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TEntry;
class TMatch;
class TPlayer;
class TStageEntry;

// The players page and the window's other pages as the player commands see them, without
// widgets.
class IPlayerListView {
 public:
  virtual ~IPlayerListView() = default;

  // The selected rows' players, first row to last.
  virtual std::vector<TPlayer*> SelectedPlayers() const = 0;
  // The list's item count after players went, and a repaint.
  virtual void SetPlayerCount(int32_t count) = 0;
  // Selects the focused row again after rows were taken out.
  virtual void SelectFocusedRow() = 0;
  // Focuses the search box and selects its text.
  virtual void FocusSearch() = 0;

  // For every draw view that shows a match of one of the player's entries: the view's draw
  // name and the player's match in it with the lowest planning number.
  virtual std::vector<std::pair<QString, TMatch*>> PlayerDrawViews(TPlayer* player) const = 0;
  virtual void ShowMatchInDraw(TMatch* match) = 0;
  // Switches to the roster and selects the entry's event, stage tab and row.
  virtual void ShowPlayerInEntryList(TEntry* entry, TStageEntry* stageEntry) = 0;
};
