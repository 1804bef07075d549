#pragma once

#include "setup/courtpropertiesform.h"

#include <QDialog>
#include <memory>

class QTabWidget;
class QToolButton;
class TCellControlView;
class TFormBinder;

// "Court Properties": the widgets of TCourtPropertiesForm. Page Up and Page Down walk the
// court list like Previous and Next, whatever control has the focus.
class TfrmCourtProperties : public QDialog {
 public:
  TfrmCourtProperties(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs,
                      QWidget* parent = nullptr);
  ~TfrmCourtProperties() override;

  TCourtPropertiesForm& Form() { return FForm; }
  void SetCourt(TCourt* court);
  // The opener's court list; none hides Previous and Next.
  void SetWalk(TCourtWalk* walk);

  QTabWidget* PageControl1 = nullptr;
  TCellControlView* AvailabilityGrid1 = nullptr;
  QToolButton* btnPrevious = nullptr;
  QToolButton* btnNext = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(bool next);
  bool StepKey(int key);
  QWidget* BuildGeneralPage();
  QWidget* BuildAvailabilityPage();

  TCourtPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
