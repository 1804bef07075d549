#pragma once

#include "reports/lists/printwinnersform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// "Winners": the widgets of TPrintWinnersForm; OK shows the list and closes.
class TfrmPrintWinners : public QDialog {
 public:
  TfrmPrintWinners(TTournament& tournament, TTournamentSettingsAccess settings, IReportRunner& runner,
                   IUserInterface& ui, QWidget* parent = nullptr);

  TPrintWinnersForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TPrintWinnersForm FForm;
  QCheckBox *chkSemis = nullptr, *chkConsWinner = nullptr, *chkConsRunnerUp = nullptr;
  QComboBox* cbWinnerExtra = nullptr;
};
