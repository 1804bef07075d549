#pragma once

#include "scheduling/gui/selectroundmatchesform.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

// "Select Matches": the round's plannable matches with check boxes, and the draws when there
// are several.
class TfrmSelectRoundMatches : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSelectRoundMatches(QWidget* parent = nullptr);
  static constexpr int HelpContext = 9600;
  TSelectRoundMatchesForm& Form() { return FForm; }
  void SetMatches(const TMatchList& AllMatches, const TMatchList& SelectedMatches);

 private:
  void Fill();

  TSelectRoundMatchesForm FForm;
  QTreeWidget* lvMatch = nullptr;
  QTreeWidget* lvDraw = nullptr;
  bool FFilling = false;
};

// "Select Courts": the tournament's courts with check boxes.
class TfrmSelectCourts : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSelectCourts(TTournament& tournament, QWidget* parent = nullptr);
  static constexpr int HelpContext = 9600;
  TSelectCourtsForm& Form() { return FForm; }
  // Fills the list from the form's CourtList.
  void Fill();

 private:
  void TakeChecks();

  TSelectCourtsForm FForm;
  QTreeWidget* lvCourts = nullptr;
};
