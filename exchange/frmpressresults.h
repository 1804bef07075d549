#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TPressResultsForm;

// "Press Results": binds the day list, the name form and the extra item to the form.
class TfrmPressResults : public QDialog {
 public:
  explicit TfrmPressResults(TPressResultsForm& form, QWidget* parent = nullptr);

  // OK: copies the choices to the form, which writes and stores them; closes when it says so.
  void Button1Click();

  QListWidget* lvDay;
  QLabel* Label1;
  QLabel* Label4;
  QPushButton* Button1;
  QPushButton* Button2;
  QComboBox* cbName;
  QComboBox* cbMatchExtra;

 private:
  TPressResultsForm& FForm;
};
