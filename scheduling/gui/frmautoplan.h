#pragma once

#include "scheduling/gui/autoplanform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TFormBinder;

// "Automatic Scheduling": the draws, the settings and the run on three pages without tabs.
// The settings are stored when the wizard goes, also after Cancel.
class TfrmAutoPlan : public QDialog {
  Q_OBJECT
 public:
  TfrmAutoPlan(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmAutoPlan() override;
  TAutoPlanForm& Form() { return FForm; }
  // Opens a help topic by its context; Help does nothing without it.
  std::function<void(int32_t)> ShowHelp;
  int32_t Page() const;

 private:
  void SetPage(int32_t page);
  void Next();
  void FillDraws();

  TAutoPlanForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QStackedWidget* FPages = nullptr;
  QTreeWidget* FDraws = nullptr;
  QProgressBar* FProgress = nullptr;
  QLabel* FTitle = nullptr;
  QLabel* FSubtitle = nullptr;
  QPushButton* FBack = nullptr;
  QPushButton* FNext = nullptr;
  QPushButton* FCancel = nullptr;
};
