#pragma once

#include "people/chiplistform.h"

#include <QDialog>

class QPushButton;
class QVBoxLayout;

// "Chip List": one check box a question; OK waits for all of them.
class TfrmChipList : public QDialog {
 public:
  explicit TfrmChipList(QWidget* parent = nullptr);

  void SetEntry(TEntry* entry);
  TChipListForm& Form() { return FForm; }
  QPushButton* btnOK = nullptr;

 private:
  TChipListForm FForm;
  QVBoxLayout* FQuestions = nullptr;
};
