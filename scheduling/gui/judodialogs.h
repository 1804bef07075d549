#pragma once

#include "scheduling/judodialogforms.h"
#include "scheduling/judoplanning.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;
class TSettings;

// "Block Properties": start, weigh-in window and day of one time block.
class TfrmBlockProperties : public QDialog {
  Q_OBJECT
 public:
  TfrmBlockProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  void SetBlock(TEventScheduleBlock* block);
  TJudoBlockForm& Form() { return FForm; }
  // Applies the edits; false (the failing edit focused) when a time does not parse.
  bool ApplyBlock();

 private:
  TJudoBlockForm FForm;
  QLineEdit *edtStart = nullptr, *edtWeighStart = nullptr, *edtWeighFinish = nullptr;
  QComboBox* cbDay = nullptr;
};

// Opens the block dialog for a block; its modal result.
int EditJudoBlock(TTournament& tournament, IUserInterface& ui, TEventScheduleBlock* block, QWidget* parent);

// "Event Schedule Properties": the blocks of one day.
class TfrmEventScheduleProperties : public QDialog {
  Q_OBJECT
 public:
  TfrmEventScheduleProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  void SetEventSchedule(TEventSchedule* schedule);

 private:
  void ListBlocks();
  TEventScheduleBlock* SelectedBlock() const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TEventSchedule* FSchedule = nullptr;
  QLabel* lblName = nullptr;
  QTreeWidget* lvBlock = nullptr;
};

// "Select Event": the events whose draws are made together, and how.
class TfrmSelectJudoEvents : public QDialog, public IJudoEventSelection {
  Q_OBJECT
 public:
  TfrmSelectJudoEvents(TTournament& tournament, TSettings* settings, QWidget* parent = nullptr);
  TSelectJudoEventsForm& Form() { return FForm; }
  void SetEvent(const TEvent* event);
  bool Choose(const std::vector<TEvent*>& events, std::vector<TEvent*>& checked, int32_t& type) override;
  bool PrintDraws() const override { return FForm.PrintDraws; }
  // Runs the dialog for Choose; empty: exec().
  std::function<int(QDialog&)> RunDialog;
  // Takes the checks and choices from the widgets and closes with OK when an event is checked.
  void OkClick();
  QTreeWidget* EventList() const { return lvEvent; }

 private:
  void FillEvents();
  void TakeChecks();

  TSelectJudoEventsForm FForm;
  QTreeWidget *lvEvent = nullptr, *lvBlock = nullptr;
  QComboBox* cbMakeDrawType = nullptr;
  QLabel* lblGroupSize = nullptr;
  QSpinBox* udGroupSize = nullptr;
  QCheckBox* chkPrintDraws = nullptr;
  int FSortColumn = -1;
  bool FDescending = false;
  bool FFilling = false;
};

// "Generate Schedule": which blocks of the day to lay out, and the longest part per mat.
class TfrmGenerateScheduleJudo : public QDialog {
  Q_OBJECT
 public:
  TfrmGenerateScheduleJudo(TTournament& tournament, TSettings* settings, QWidget* parent = nullptr);
  void SetEventSchedule(TEventSchedule* schedule);
  void OkClick();

 private:
  TGenerateScheduleJudoForm FForm;
  QTreeWidget* lvBlocks = nullptr;
  QSpinBox* udMaxDuration = nullptr;
};

// "Category Location": a location per category.
class TfrmLeagueLocation : public QDialog {
  Q_OBJECT
 public:
  TfrmLeagueLocation(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  TLeagueLocationForm& Form() { return FForm; }

 private:
  TLeagueLocationForm FForm;
  QTreeWidget *lvLeague = nullptr, *lvLocation = nullptr;
};
