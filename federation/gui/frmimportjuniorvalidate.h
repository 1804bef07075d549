#pragma once

#include <QDialog>

class QCheckBox;
class QTreeWidget;
class TImportJuniorValidateForm;

// "Import Validation": the imported player on top, the master-list players of the chosen
// criteria below with their status and remarks; OK (or a double click) takes the selected one.
class TfrmImportJuniorValidate final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmImportJuniorValidate(TImportJuniorValidateForm& form, QWidget* owner = nullptr);

 private:
  void Fill();
  void CriteriaChanged();
  void OkClicked();
  void CancelClicked();

  TImportJuniorValidateForm& FForm;
  QTreeWidget* lvPlayer;
  QTreeWidget* lvMasterlist;
  QCheckBox* chkName;
  QCheckBox* chkFirstName;
  QCheckBox* chkCountry;
  QCheckBox* chkDOB;
};
