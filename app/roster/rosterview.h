#pragma once

#include <cstdint>
#include <vector>

class TEntry;
class TEvent;
class TStage;

// The roster page as its commands see it, without widgets: the selected event and stage,
// the active entry list with its rows and selection, and the refreshes they ask for.
class IRosterView {
 public:
  virtual ~IRosterView() = default;

  // The event selected in the roster's event tree; none for a league or no selection.
  virtual TEvent* RosterEvent() const = 0;
  // The stage of the selected tab; none without one.
  virtual TStage* GetSelectedStage() const = 0;
  // The roster page is the current page and its "Entries" sub-page is shown.
  virtual bool EntriesPageActive() const = 0;
  // Whether there is an active entry list, and its Tag (the stage id it shows).
  virtual bool HasActiveList() const = 0;
  virtual int32_t ActiveListTag() const = 0;
  // The active list's rows in their shown order, and the selected ones among them (first
  // to last).
  virtual std::vector<TEntry*> ListEntries() const = 0;
  virtual std::vector<TEntry*> SelectedEntries() const = 0;
  // The ids of the columns the active list shows, in order, and its sort column's id (0
  // without one).
  virtual std::vector<int32_t> ListColumnIDs() const = 0;

  // Takes the entry's row out of every list, before the entry is deleted.
  virtual void RemoveEntryRows(const TEntry* entry) = 0;
  // Takes the entry's row out of the active list only (it stays in its other stages).
  virtual void RemoveActiveRow(const TEntry* entry) = 0;
  // Clears the selection and selects, focuses and shows the entry's row; false without one.
  virtual bool SelectEntryRow(const TEntry* entry) = 0;
  // Selects the focused row again after rows were taken out.
  virtual void SelectFocusedRow() = 0;

  virtual void ShowEntries() = 0;
  virtual void FillStageEntryLists() = 0;
  virtual void UpdateStageTabCaptions() = 0;
  virtual void UpdateAcceptanceStatus() = 0;
  // Sorts the active list again by its sort column and repaints it.
  virtual void ResortActiveList() = 0;
  virtual void RepaintActiveList() = 0;
};
