#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class TFixtureTemplateForm;

// "Fixture Template": name, draw size and stages, and the grid of pairings; the form decides.
class TfrmFixtureTemplateProperties final : public QDialog {
  Q_OBJECT
 public:
  TfrmFixtureTemplateProperties(TFixtureTemplateForm& form, QWidget* owner);

  QTabWidget* PageControl = nullptr;
  QLineEdit* edtName = nullptr;
  QSpinBox* udDrawSize = nullptr;
  QSpinBox* udStages = nullptr;
  QTableWidget* Grid = nullptr;

  void reject() override;

 private:
  void ShowForm();
  void ShowGrid();
  void ReadGrid();
  void ReadGeneral();

  TFixtureTemplateForm& FForm;
  bool FFilling = false;
};
