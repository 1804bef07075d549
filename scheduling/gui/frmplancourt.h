#pragma once

#include "scheduling/gui/plancourtform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QTreeWidget;
class TCellControlView;
class TFormBinder;
class TImageList;

// "Court Planning": the widgets of TPlanCourtForm, the planner board beside the list of rest
// and late-finish conflicts.
class TfrmPlanCourt : public QDialog {
  Q_OBJECT
 public:
  TfrmPlanCourt(TTournament& tournament, TSettings& settings, IUserInterface& ui, TImageList* flags,
                QWidget* parent = nullptr);
  ~TfrmPlanCourt() override;

  static constexpr int HelpContext = 4410;

  TPlanCourtForm& Form() { return FForm; }
  TCellControlView* PlannerView() const { return CourtPlanner1; }
  QTreeWidget* Conflicts() const { return lvMatch; }

 private:
  void FillConflicts();

  TPlanCourtForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  TCellControlView* CourtPlanner1 = nullptr;
  QTreeWidget* lvMatch = nullptr;
};
