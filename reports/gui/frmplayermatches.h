#pragma once

#include "reports/orderofplay/playermatchesform.h"

#include <QDialog>
#include <QIcon>

class IUserInterface;
class QTreeWidget;

// "Player Matches": the widgets of TPlayerMatchesForm. The opener sets the form's Player and
// MatchList and the sport's match picture before showing it.
class TfrmPlayerMatches : public QDialog {
 public:
  TfrmPlayerMatches(IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);

  TPlayerMatchesForm& Form() { return FForm; }
  QTreeWidget* List() const { return lvMatch; }
  QIcon MatchPicture;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Enter in the list is Show Match.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TPlayerMatchesForm FForm;
  QTreeWidget* lvMatch = nullptr;
};
