#pragma once

#include "federation/fileupload.h"

#include <QDialog>

class IUserInterface;
class QPushButton;
class QTreeWidget;
class TLTAResultsForm;

// "LTA Results": the findings of the checks, then Save and Upload of the association's
// results workbook, which is built as the window opens.
class TfrmLTAResults final : public QDialog {
  Q_OBJECT
 public:
  TfrmLTAResults(TLTAResultsForm& form, IUserInterface& ui, TFileUpload target, QWidget* owner = nullptr);

 private:
  void showEvent(QShowEvent* event) override;
  void FormShow();
  void btnSaveClick();
  void btnUploadClick();

  TLTAResultsForm& FForm;
  IUserInterface& FUI;
  TFileUpload FTarget;
  bool FShown = false;
  QTreeWidget* lvLog;
  QPushButton* btnSave;
  QPushButton* btnUpload;
  QPushButton* btnOK;
};
