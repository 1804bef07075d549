#pragma once

#include "scheduling/gui/planform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TCellControlView;
class TCourtUsageGraph;
class TFormBinder;

// "Planning": the widgets of TPlanForm. The opener calls SetMatch before showing it; every
// close but OK gives the match its kept schedule back.
class TfrmPlan : public QDialog {
  Q_OBJECT
 public:
  TfrmPlan(TTournament& tournament, TSettings& settings, TConfiguration& configuration, IUserInterface& ui,
           const IClock& clock, QWidget* parent = nullptr);
  ~TfrmPlan() override;

  void SetMatch(TMatch* match);
  TPlanForm& Form() { return FForm; }
  TCellControlView* PlanGrid() const { return PlanGrid1; }
  TCourtUsageGraph* Graph() const { return CourtUsageGraph1; }
  QTreeWidget* InfoList() const { return lvPlanInfo; }
  QTreeWidget* SwapList() const { return lvMatch; }
  QTabWidget* Pages() const { return FPages; }
  // Runs the swap dialog; exec() unless set (tests answer it here).
  std::function<int(QDialog&)> RunDialog;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildPlanningPage();
  QWidget* BuildSwapPage();
  void FillInfoList();
  void FillSwapList();
  void UpdateGraph(bool courts);
  void OpenSwapPage(int32_t row);

  IUserInterface& FUI;
  TPlanForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTabWidget* FPages = nullptr;
  QTabWidget* FNotes = nullptr;
  TCellControlView* PlanGrid1 = nullptr;
  TCourtUsageGraph* CourtUsageGraph1 = nullptr;
  QTreeWidget* lvPlanInfo = nullptr;
  QTreeWidget* lvMatch = nullptr;
  QPushButton* FOk = nullptr;
  QPlainTextEdit* MemoMatch = nullptr;
  bool FFilling = false;
};
