#pragma once

#include "scheduling/gui/planroundform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class TCellControlView;
class TFormBinder;

// "Planning" of a round: the court-usage grid picks the first slot, the settings and filters
// below it, and the round's matches with the times and courts of the preview.
class TfrmPlanRound : public QDialog {
  Q_OBJECT
 public:
  TfrmPlanRound(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPlanRound() override;

  static constexpr int HelpContext = 4410;
  TPlanRoundForm& Form() { return FForm; }
  // The caller's order: settings, plan type, the match, its matches, the first free slot;
  // the grid's closing update computes the first preview.
  void Prepare(TMatch* match, const TMatchList& matches, int32_t planType);
  // Runs the sub-dialogs; exec when none is set.
  std::function<int(QDialog&)> RunDialog;

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillMatchList();
  void ShowResult();
  void SelectMatches();
  void SelectCourts();

  TTournament& FTournament;
  TPlanRoundForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  TCellControlView* CourtUsage1 = nullptr;
  QTreeWidget* lvMatch = nullptr;
  QLabel* lblMatches = nullptr;
  QPushButton* btnMatchFilter = nullptr;
  QPushButton* BtnSelectCourts = nullptr;
};
