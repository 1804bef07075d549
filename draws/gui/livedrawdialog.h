#pragma once

#include "draws/livedrawform.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "LiveDraw": a small window on top of the main window, not modal, so that the referee keeps
// working in the draw view beside it.
class TfrmLiveDraw : public QDialog {
  Q_OBJECT
 public:
  TfrmLiveDraw(TTournament& tournament, IUserInterface& ui, ILiveDrawTV& tv, QWidget* parent = nullptr);

  TLiveDrawForm& Form() { return FForm; }
  QComboBox* StageBox() const { return FStages; }
  QLineEdit* SearchEdit() const { return FSearch; }
  QTreeWidget* StageEntryList() const { return FEntries; }
  QTreeWidget* DrawList() const { return FDraws; }
  QCheckBox* AutoShowDrawBox() const { return FAutoShowDraw; }
  QPushButton* Button(const TStringEntry& caption) const;
  // Refills both lists from the form, keeping the selections.
  void FillLists();

 private:
  void TakeSelections();

  TLiveDrawForm FForm;
  QComboBox* FStages;
  QLineEdit* FSearch;
  QTreeWidget* FEntries;
  QTreeWidget* FDraws;
  QCheckBox* FAutoShowDraw;
  bool FFilling = false;
};

// The one live-draw window: made when there is none, then shown and raised. Closing the window
// frees it.
TfrmLiveDraw* ShowLiveDraw(TTournament& tournament, IUserInterface& ui, ILiveDrawTV& tv, QWidget* parent);
// The live-draw window while one is open; none otherwise.
TfrmLiveDraw* LiveDrawWindow();
