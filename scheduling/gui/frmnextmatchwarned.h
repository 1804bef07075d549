#pragma once

#include "scheduling/nextmatchwarned.h"

#include <QDialog>

class QCheckBox;
class QLabel;

// "Next Match winner": whether the winner of a match was told of the next match; "Apply"
// stores the tick, "OK" stores it and closes.
class TfrmNextMatchWarned : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNextMatchWarned(QWidget* parent = nullptr);

  void SetMatch(TMatch* match);
  TNextMatchWarnedForm& Form() { return FForm; }
  QCheckBox* Warned() const { return chkWarned; }
  void accept() override;

 private:
  void Store();

  TNextMatchWarnedForm FForm;
  QLabel* lblTime = nullptr;
  QCheckBox* chkWarned = nullptr;
};
