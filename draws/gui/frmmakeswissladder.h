#pragma once

#include "draws/makeswissladderform.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// "Generate Swiss Ladder Matches": the round's entries with their checks, the proposed
// pairings in an editable grid (only the line numbers are read back), Make, Clear and OK.
class TfrmMakeSwissLadder : public QDialog {
  Q_OBJECT
 public:
  TfrmMakeSwissLadder(TTournament& tournament, IRandomSource& random, IUserInterface& ui, QWidget* parent = nullptr);

  void SetDraw(TDraw* draw);
  void SetRound(int32_t round);
  TMakeSwissLadderForm& Form() { return FForm; }

  QTreeWidget* lvEntries;
  QTableWidget* sgMatches;
  QLabel* lblRoundValue;
  QPushButton *btnMake, *btnClear, *btnOK, *btnCancel;

  // Makes the first proposal, as showing the window does.
  void MakeRound();
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TakeChecks();
  void TakeGrid();
  void ShowGrid();

  IUserInterface& FUI;
  TMakeSwissLadderForm FForm;
  bool FShown = false;
};
