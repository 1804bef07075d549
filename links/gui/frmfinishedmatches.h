#pragma once

#include "links/finishedmatchesform.h"

#include <QDialog>

class QTreeWidget;

// "Finished Matches": the results the court controller reported, ticked, and "Process Score".
class TfrmFinishedMatches : public QDialog {
  Q_OBJECT
 public:
  TfrmFinishedMatches(TTournament& tournament, TJXLivescore& link, IUserInterface& ui,
                      QWidget* parent = nullptr);

  TFinishedMatchesForm& Form() { return FForm; }
  QTreeWidget* List() const { return FList; }
  // Refills the list from the copies.
  void Refresh();
  // Takes the ticks, processes and closes.
  void ProcessScore();

 private:
  TFinishedMatchesForm FForm;
  QTreeWidget* FList;
};
