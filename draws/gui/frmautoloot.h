#pragma once

#include "controls/frmwizardbase.h"
#include "draws/autolootform.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class TImageList;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// "Draw Wizard": the event, stage and draws, the second-stage choice, the qualifier links,
// the separation, the lottery and saving. Ctrl+Alt+Shift+S saves the engine's log;
// Ctrl+Alt+Shift+F5 shows the developer counter.
class TfrmAutoLoot : public TfrmWizardBase {
  Q_OBJECT
 public:
  // `images`: the window's small pictures for the events' and stages' statuses (none: no pictures).
  TfrmAutoLoot(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings,
               const TImageList* images = nullptr, QWidget* parent = nullptr);

  void SetDraw(TDraw* draw);
  void SetStage(TStage* stage);
  // Help shows the topic of the page on view.
  void SetPageHelp(std::function<void(int32_t)> showHelp);
  TAutoLootForm& Form() { return FForm; }

  QTreeWidget *lvEvents, *lvStages, *lvDraws, *lvLinks, *lvLottery;
  QCheckBox *cbConsolation, *cbSeparateQualifiers, *cbOddCouples, *cbPartners, *cbSeedGroups;
  QRadioButton *rbStandard, *rbSecondStage, *rbOptimal, *rbFirstRound;
  std::array<QRadioButton*, 9> rbSeparation{};
  QComboBox *cbSecondStage, *cbTopX, *cbTopXType;
  QLabel *lblQLL, *lblTest, *lblStatus;
  QSpinBox* edQLL;
  QPushButton *btnRemake, *btnTest;
  QProgressBar* pbSave;

 protected:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* EventPage();
  QWidget* SecondStagePage();
  QWidget* QualifiersPage();
  QWidget* SeparationPage();
  QWidget* ResultPage();
  QWidget* SavingPage();
  void FillEvents();
  void FillStages();
  void FillLinks();
  void ShowSeparation();
  void TakeControls();
  void RunTestCounter();

  IUserInterface& FUI;
  TAutoLootForm FForm;
  const TImageList* FImages;
  std::function<void(int32_t)> FShowHelp;
  bool FFilling = false;
};
