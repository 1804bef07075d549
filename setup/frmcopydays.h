#pragma once

#include "setup/copydaysform.h"

#include <QDialog>

class QListWidget;

// "Select Days": the widgets of TCopyDaysForm.
class TfrmCopyDays : public QDialog {
 public:
  explicit TfrmCopyDays(TTournament& tournament, QWidget* parent = nullptr);

  TCopyDaysForm& Form() { return FForm; }
  // Selects the day in "From:".
  void SetDay(TTournamentDay* day);
  void accept() override;

 private:
  void ShowForm();
  void ReadForm();

  TCopyDaysForm FForm;
  QListWidget* lbFrom = nullptr;
  QListWidget* lbTo = nullptr;
};
