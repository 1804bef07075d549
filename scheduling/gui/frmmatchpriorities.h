#pragma once

#include "scheduling/gui/matchprioritiesform.h"

#include <QDialog>

class QTreeWidget;

// "Urgent Matches": the list of ready matches by priority, the selected match's players, and
// "Plan Match", "Show Draw", "Show Match" and "Close".
class TfrmMatchPriorities : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMatchPriorities(TTournament& tournament, QWidget* parent = nullptr);
  TMatchPrioritiesForm& Form() { return FForm; }
  // Where "Show Draw" and "Show Match" go.
  std::function<void(TMatch*)> ShowMatchInDraw;
  std::function<void(TMatch*)> ShowMatch;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RefreshMatches();
  void RefreshPlayers();
  void Show(const std::function<void(TMatch*)>& show);

  TMatchPrioritiesForm FForm;
  QTreeWidget* FMatches = nullptr;
  QTreeWidget* FPlayers = nullptr;
};
