#pragma once

#include "scheduling/gui/planform.h"

#include <QDialog>

// "Match swap": the planned match on top moves to the candidate's time, the candidate below
// to its new time; OK makes the swap.
class TfrmSwapMatch : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSwapMatch(QWidget* parent = nullptr);

  void SetSwapMatches(TMatch* match, TSwapMatch* candidate);
  TSwapMatchForm& Form() { return FForm; }
  void accept() override;

 private:
  TSwapMatchForm FForm;
  class QLabel* FLabels[9] = {};
};
