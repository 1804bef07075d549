#pragma once

#include "reports/lists/printfinalpositionsform.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class TRowList;

// "Print Final Positions": the widgets of TPrintFinalPositionsForm.
class TfrmPrintFinalPositions : public QDialog {
 public:
  TfrmPrintFinalPositions(TTournament& tournament, TTournamentSettingsAccess settings, IReportRunner& runner,
                          IUserInterface& ui, QWidget* parent = nullptr);

  TPrintFinalPositionsForm& Form() { return FForm; }
  TRowList* Events() const { return lvEvent; }

 private:
  void Refresh();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TPrintFinalPositionsForm FForm;
  TRowList* lvEvent = nullptr;
  QCheckBox* chkMemberID = nullptr;
  QComboBox* cbShow = nullptr;
  QLabel* lblShow = nullptr;
};
