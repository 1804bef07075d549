#pragma once

#include "app/roster/rosterview.h"

#include <QStringList>
#include <algorithm>

// The roster page as the commands see it: rows and a selection set by the test, each refresh
// written down as one line.
class TFakeRosterView final : public IRosterView {
 public:
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  bool EntriesPage = true;
  int32_t Tag = 0;
  std::vector<TEntry*> Rows;
  std::vector<TEntry*> Selection;
  std::vector<int32_t> Columns;
  QStringList Calls;

  TEvent* RosterEvent() const override { return Event; }
  TStage* GetSelectedStage() const override { return Stage; }
  bool EntriesPageActive() const override { return EntriesPage; }
  bool HasActiveList() const override { return Stage != nullptr; }
  int32_t ActiveListTag() const override { return Tag; }
  std::vector<TEntry*> ListEntries() const override { return Rows; }
  std::vector<TEntry*> SelectedEntries() const override { return Selection; }
  std::vector<int32_t> ListColumnIDs() const override { return Columns; }
  void RemoveEntryRows(const TEntry* entry) override {
    Calls << QStringLiteral("RemoveEntryRows");
    Forget(entry);
  }
  void RemoveActiveRow(const TEntry* entry) override {
    Calls << QStringLiteral("RemoveActiveRow");
    Forget(entry);
  }
  bool SelectEntryRow(const TEntry*) override {
    Calls << QStringLiteral("SelectEntryRow");
    return true;
  }
  void SelectFocusedRow() override { Calls << QStringLiteral("SelectFocusedRow"); }
  void ShowEntries() override { Calls << QStringLiteral("ShowEntries"); }
  void FillStageEntryLists() override { Calls << QStringLiteral("FillStageEntryLists"); }
  void UpdateStageTabCaptions() override { Calls << QStringLiteral("UpdateStageTabCaptions"); }
  void UpdateAcceptanceStatus() override { Calls << QStringLiteral("UpdateAcceptanceStatus"); }
  void ResortActiveList() override { Calls << QStringLiteral("ResortActiveList"); }
  void RepaintActiveList() override { Calls << QStringLiteral("RepaintActiveList"); }

 private:
  void Forget(const TEntry* entry) {
    Rows.erase(std::remove(Rows.begin(), Rows.end(), entry), Rows.end());
  }
};
