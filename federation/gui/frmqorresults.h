#pragma once

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TQORResultsForm;

// "QOR Results": the results submission's window over its form: the account and publish day,
// then the task list of the run.
class TfrmQORResults final : public QDialog {
  Q_OBJECT
 public:
  TfrmQORResults(TQORResultsForm& form, IUserInterface& ui, QWidget* owner = nullptr);

 private:
  void ShowPage();
  void FromForm();
  void ToForm();
  void NextClicked();
  void ShowTasks();
  void ShowPublishedDate();
  void keyPressEvent(QKeyEvent* event) override;

  TQORResultsForm& FForm;
  IUserInterface& FUI;
  QStackedWidget* PageControl1;
  QLabel* lblPageTitle;
  QLabel* lblPageSubtitle;
  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QComboBox* cbDays;
  QLabel* lblWarning;
  QCheckBox* chkUploadNextDay;
  QCheckBox* chkUploadWithoutNextDay;
  QPushButton* btnGetUpdate;
  QCheckBox* chkUploadCoc;
  QCheckBox* chkUploadOfficials;
  QGroupBox* grpWarningDate;
  QLabel* lblPublishedDate;
  QDateEdit* dtPublished;
  QTreeWidget* lvTasks;
  QPushButton* btnCancel;
  QPushButton* btnBack;
  QPushButton* btnNext;
};
