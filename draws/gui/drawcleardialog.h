#pragma once

#include "draws/drawclearform.h"

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QTreeWidget;
class TMatchList;

// "Clear Draws": the draws with check boxes and the parts to clear.
class TfrmDrawClear : public QDialog {
  Q_OBJECT
 public:
  TfrmDrawClear(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);

  // Clears one draw without the dialog.
  static void Execute(TDraw* draw, TMatchList* matchList, bool clearTimes, bool clearResults,
                      bool clearCourts, bool clearPlayers, bool clearLinks, bool clearOfficials) {
    TDrawClearForm::Execute(draw, matchList, clearTimes, clearResults, clearCourts, clearPlayers, clearLinks,
                            clearOfficials);
  }

  TDrawClearForm& Form() { return FForm; }
  QTreeWidget* DrawList() const { return FDraws; }

  void accept() override;

 private:
  void CheckAll(bool checked);

  IUserInterface& FUI;
  TDrawClearForm FForm;
  QTreeWidget* FDraws;
  QCheckBox *FEntries, *FTimes, *FResults, *FOfficials, *FLinks;
};
