#pragma once

#include "setup/eventpropertiesform.h"

#include <QDialog>
#include <memory>

class QTabWidget;
class QToolButton;
class TCellControlView;
class TFormBinder;
class TKorvelListview;

// "Event Properties": the widgets of TEventPropertiesForm. Page Up and Page Down walk the
// opener's list like Previous and Next, whatever control has the focus; Ctrl+Alt+Shift+U is
// the hidden unlock key.
class TfrmEventProperties : public QDialog {
 public:
  explicit TfrmEventProperties(const TEventPropertiesContext& context, QWidget* parent = nullptr);
  ~TfrmEventProperties() override;

  TEventPropertiesForm& Form() { return FForm; }
  // The opener's list for Previous and Next; before SetEvent.
  void SetWalk(std::vector<TEvent*> rows);
  void SetEvent(TEvent* event);

  QTabWidget* PageControl1 = nullptr;
  TKorvelListview* lvStages = nullptr;
  TKorvelListview* lvPrizeMoney = nullptr;
  TCellControlView* AvailabilityGrid1 = nullptr;
  QToolButton* btnPrevious = nullptr;
  QToolButton* btnNext = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildStagesPage();
  QWidget* BuildGradingPage();
  QWidget* BuildDrawsPage();
  QWidget* BuildAvailabilityPage();
  QWidget* BuildPrizeMoneyPage();
  QWidget* BuildDatesPage();
  void ShowStages();
  void ShowPrizeMoney();
  void Step(bool next);
  bool TakeKey(QKeyEvent* event);

  TEventPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
