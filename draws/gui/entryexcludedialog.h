#pragma once

#include "draws/entryexcludeform.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;
class QTreeWidget;

// "Exclude Entries": the events with their entry counts, and the entries with what helps the
// choice; "Exclude" toggles the selected unplaced entries.
class TfrmEntryExclude : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmEntryExclude(TTournament& tournament, QWidget* parent = nullptr);

  TEntryExcludeForm& Form() { return FForm; }
  QTableWidget* EntryTable() const { return FEntries; }
  QTreeWidget* EventList() const { return FEvents; }
  QLabel* TotalsLabel() const { return FTotals; }
  // The selected rows' entries to the exclude stage and back.
  void ExcludeSelected();

 private:
  void FillEvents();
  void FillEntries();

  TEntryExcludeForm FForm;
  QComboBox* FOrder;
  QComboBox* FEvent;
  QTreeWidget* FEvents;
  QTableWidget* FEntries;
  QLabel* FTotals;
};
