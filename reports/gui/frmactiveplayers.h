#pragma once

#include "reports/lists/activeplayersform.h"

#include <QDialog>

class IUserInterface;
class QSpinBox;

// "Active Players": the widgets of TActivePlayersForm. OK prints and closes; Cancel closes.
class TfrmActivePlayers : public QDialog {
 public:
  TfrmActivePlayers(TTournament& tournament, TActivePlayersForm::TSettingsAccess settings,
                    IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);

  TActivePlayersForm& Form() { return FForm; }
  QSpinBox* Minimum() const { return FMinimum; }

 private:
  IUserInterface& FUI;
  TActivePlayersForm FForm;
  QSpinBox* FMinimum = nullptr;
};
