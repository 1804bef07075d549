#pragma once

#include "reports/orderofplay/printoopform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Print Order of Play": the orders of play that have a day, the location, the form and the
// officials. OK prints the chosen form and closes.
class TfrmPrintOOP : public QDialog {
 public:
  TfrmPrintOOP(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);

  TPrintOOPForm& Form() { return FForm; }
  // Selects the entry of that order of play.
  void SelectOOP(const TOrderOfPlay* orderOfPlay);

 private:
  void btnOKClick();

  IUserInterface& FUI;
  TPrintOOPForm FForm;
  QListWidget* lvOOP = nullptr;
  QComboBox* cbLocation = nullptr;
  QRadioButton *rbGrid = nullptr, *rbList = nullptr, *rbListResults = nullptr;
  QCheckBox* chkShowOfficials = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr;
};
