#pragma once

#include "controls/frmwizardbase.h"
#include "draws/makedrawqorform.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// "Draw Wizard" of the federation editions: the stage, the numbers and rules, the seeds, the
// lottery and saving. Ctrl+Alt+Shift+S saves the engine's logs; Ctrl+Alt+Shift+F5 shows
// "Re-make Draw" and "Show Top X".
class TfrmMakeDrawQOR : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmMakeDrawQOR(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings,
                  QWidget* parent = nullptr);

  void SetStage(TStage* stage);
  TMakeDrawQORForm& Form() { return FForm; }

  QLabel *lblIntro, *lblNote, *lblDrawSize, *lblEntries, *lblByes, *lblQLL, *lblExplanation, *lblRules,
      *lblStatus;
  QSpinBox* edQLL;
  QTreeWidget *lvEntries, *lvLottery;
  QPushButton* btnRemake;
  QCheckBox* cbShowTopX;
  QProgressBar* pbSave;

 protected:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillSeeds();

  IUserInterface& FUI;
  TMakeDrawQORForm FForm;
  bool FFilling = false;
};
