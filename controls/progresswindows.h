#pragma once

#include "foundation/formprogress.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The busy window: a caption, the picture "busy.bmp" from the system archive and a bar from
// 0 to 100. Application-modal while shown, so no other command starts meanwhile.
class TfrmProgress final : public QDialog {
  Q_OBJECT
 public:
  TfrmProgress(QWidget* owner, const QString& caption);
  void SetPosition(int32_t position);

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // Escape does not close it: the operation closes it

 private:
  QProgressBar* FBar;
};

// The task window: shows a TFormProgress (its tasks with their status, the errors, the bar
// and the action text) and hands the button and close requests back to it.
class TFormProgressDialog final : public QDialog, public ITaskWindowView {
  Q_OBJECT
 public:
  TFormProgressDialog(QWidget* owner, TFormProgress& progress);
  ~TFormProgressDialog() override;

  void Changed() override;
  void ProcessEvents() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  TFormProgress& FProgress;
  QLabel* FAction;
  QProgressBar* FBar;
  QPushButton* FButton;
  QLabel* FStatus;
  QTabWidget* FPages;
  QTreeWidget* FTasks;
  QListWidget* FErrors;
};
