#pragma once

#include "reports/draws/printdrawsqorform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Print Draws" in the federation editions: the widgets of TPrintDrawsQORForm. Closing
// stores the logo, the website and the scheduled-matches choice.
class TfrmPrintDrawsQOR : public QDialog {
 public:
  TfrmPrintDrawsQOR(IPrintDrawsHost& host, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPrintDrawsQOR() override;

  TPrintDrawsQORForm& Form() { return FForm; }
  QTreeWidget* lvDraw() const { return FList; }
  void ShowForm();

 private:
  void ReadForm();
  bool Run(bool preview);  // false when it failed

  IUserInterface& FUI;
  TPrintDrawsQORForm FForm;
  QTreeWidget* FList = nullptr;
  QCheckBox* chkOfficials = nullptr;
  QComboBox* cbDays = nullptr;
  QLineEdit* edtDrawNationalLogo = nullptr;
  QLineEdit* edtWebsite = nullptr;
  QPushButton* btnPreview = nullptr;
  QPushButton* btnPrint = nullptr;
};
