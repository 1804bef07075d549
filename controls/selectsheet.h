#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;
class TXLSWorkbook;
class TXLSWorksheet;
struct TFieldLink;

// "Select Sheet": the user picks one worksheet of a workbook whose sheet the import could
// not settle on itself.
class TfrmSelectSheet : public QDialog {
 public:
  explicit TfrmSelectSheet(QWidget* parent = nullptr);

  // Lists every sheet in workbook order, empty ones included; no sheet is chosen yet.
  void SetXLS(const TXLSWorkbook& xls);
  // OK and a double-click: takes the selected sheet and closes; without one it stays open.
  void Button1Click();
  TXLSWorksheet* Sheet() const { return FSheet; }

  QListWidget* lvSheet;
  QPushButton* Button1;
  QPushButton* Button2;

 private:
  const TXLSWorkbook* FXLS = nullptr;
  TXLSWorksheet* FSheet = nullptr;
};

// The worksheet chooser of TExcelImport: the modal "Select Sheet"; nullptr on Cancel.
TXLSWorksheet* ChooseWorksheet(const TXLSWorkbook& xls);

// Binds a field link to its drop-down list: fills the list from it, and reads the
// selection back.
void FillFieldCombo(QComboBox& combo, const TFieldLink& link);
void ReadFieldCombo(const QComboBox& combo, TFieldLink& link);
