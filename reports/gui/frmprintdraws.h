#pragma once

#include "reports/draws/printdrawsform.h"

#include <QDialog>

class IPrintDrawsHost;
class IUserInterface;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTreeWidget;
class TConfiguration;

// "Print Draws" (general edition): the widgets of TPrintDrawsForm. Closing stores the
// options; OK prints the ticked draws.
class TfrmPrintDraws : public QDialog {
 public:
  TfrmPrintDraws(IPrintDrawsHost& host, IUserInterface& ui, TConfiguration& config,
                 QWidget* parent = nullptr);
  ~TfrmPrintDraws() override;

  TPrintDrawsForm& Form() { return FForm; }
  QTreeWidget* lvDraw() const { return FList; }
  // Refills the list from the form and shows the options.
  void ShowForm();

 private:
  void ReadOptions();
  void Guarded(const std::function<void()>& work);

  IUserInterface& FUI;
  TPrintDrawsForm FForm;
  QTreeWidget* FList = nullptr;
  QComboBox* cbDays = nullptr;
  QCheckBox* chkPrintColorDraw = nullptr;
  QCheckBox* chkGroupDraws = nullptr;
  QRadioButton* rbScaled = nullptr;
  QRadioButton* rbSections = nullptr;
  QComboBox* cbMaxSingles = nullptr;
  QComboBox* cbMaxDoubles = nullptr;
  QLabel* lblPrinter = nullptr;
  IPrintDrawsHost& FHost;
  bool FFilling = false;
};
