#pragma once

#include <QDialog>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class TOnlineResultsQORForm;

// "Online Results": the federation's match changes beside the tournament's data; Process
// takes in the results and chair umpires, Cancel changes nothing.
class TfrmOnlineResultsQOR final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOnlineResultsQOR(TOnlineResultsQORForm& form, QWidget* owner = nullptr);

 private:
  void ShowChanges();
  void keyPressEvent(QKeyEvent* event) override;

  TOnlineResultsQORForm& FForm;
  QPushButton* btnDownload;
  QLabel* lblLastDownload;
  QDateTimeEdit* dtLastDownload;
  QTreeWidget* lvResult;
  QTreeWidget* lvSchedule;
  QLabel* lblCourtInfo;
};
