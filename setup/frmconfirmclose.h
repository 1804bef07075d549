#pragma once

#include "setup/confirmcloseform.h"

#include <QDialog>

class QCommandLinkButton;
class QLabel;

// "Confirm": the widgets of TConfirmCloseForm. Yes ends with Accepted, No with Rejected.
class TfrmConfirmClose : public QDialog {
 public:
  TfrmConfirmClose(TConfirmCloseForm& form, QWidget* parent = nullptr);

  void accept() override;

 private:
  void ShowForm();

  TConfirmCloseForm& FForm;
  QLabel* lblQuestion = nullptr;
  QCommandLinkButton* btnSendMessages = nullptr;
  QCommandLinkButton* btnBackup = nullptr;
  QCommandLinkButton* btnPublish = nullptr;
};
