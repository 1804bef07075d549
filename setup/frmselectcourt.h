#pragma once

#include "setup/selectcourtform.h"

#include <QDialog>

class TKorvelListview;

// "Select Court": the widgets of TSelectCourtForm. After OK, Court().
class TfrmSelectCourt : public QDialog {
 public:
  explicit TfrmSelectCourt(const TTournament& tournament, QWidget* parent = nullptr);

  TSelectCourtForm& Form() { return FForm; }
  TCourt* Court() const { return FForm.Court; }

  TKorvelListview* lvCourt = nullptr;

 private:
  void Choose();

  TSelectCourtForm FForm;
};
