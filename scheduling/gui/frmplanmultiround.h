#pragma once

#include "scheduling/gui/planmultiroundform.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QListWidget;
class QTreeWidget;
class TFormBinder;

// "Schedule Per Day": the round names to show, the rounds per draw and the day's rows per
// location; rounds are dragged onto the rows, rows moved among them or dragged back to
// delete them.
class TfrmPlanMultiRound : public QDialog {
  Q_OBJECT
 public:
  TfrmPlanMultiRound(TTournament& tournament, TSettings& settings, IUserInterface& ui, IRandomSource& random,
                     bool useOrderOfPlay, QWidget* parent = nullptr);
  ~TfrmPlanMultiRound() override;
  TPlanMultiRoundForm& Form() { return FForm; }
  // Every list shows the form again.
  void ShowLists();
  QTreeWidget* RoundList() const { return FRounds; }
  QTreeWidget* ScheduleList() const { return FSchedule; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ShowRoundNames();
  void ShowRounds();
  void ShowRows();

  TPlanMultiRoundForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QListWidget* FRoundNames = nullptr;
  QTreeWidget* FRounds = nullptr;
  QTreeWidget* FSchedule = nullptr;
  bool FFilling = false;
};
