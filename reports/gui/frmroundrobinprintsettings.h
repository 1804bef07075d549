#pragma once

#include "reports/draws/roundrobinprintsettingsform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QTreeWidget;

// "Round Robin Print Settings": the widgets of TRoundRobinPrintSettingsForm.
class TfrmRoundRobinPrintSettings : public QDialog {
 public:
  TfrmRoundRobinPrintSettings(IPrintDrawsHost& host, IUserInterface& ui, QWidget* parent = nullptr);

  TRoundRobinPrintSettingsForm& Form() { return FForm; }
  QTreeWidget* List() const { return FList; }

 private:
  void ReadForm();
  IUserInterface& FUI;
  TRoundRobinPrintSettingsForm FForm;
  QTreeWidget* FList = nullptr;
  QCheckBox* cbCenter = nullptr;
  QCheckBox* cbFitToPage = nullptr;
  QComboBox* cbZoom = nullptr;
  QComboBox* cbOrientation = nullptr;
};
