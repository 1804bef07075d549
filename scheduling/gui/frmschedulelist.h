#pragma once

#include "scheduling/gui/schedulelistcommands.h"

#include <QDialog>
#include <vector>

class IUserInterface;
class QBoxLayout;
class TConflictRows;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class TTournament;
class TPlayer;
class TTournamentDay;

// What the schedule lists share: the tool bar "Match" (Print, Show Draw, Show Match, Close,
// Match Properties), the list of players and matches, optionally the "Day:" choice; Enter is
// Show Match, a double click Match Properties, Escape closes. A list computes its rows in
// Calculate and names its print in PrintTitle.
class TfrmScheduleList : public QDialog {
  Q_OBJECT
 public:
  TfrmScheduleList(TTournament& tournament, IUserInterface& ui, const TScheduleListServices& services,
                   bool withComment, QWidget* parent = nullptr);

  QTreeWidget* List() const { return lvMatch; }
  QComboBox* DayChoice() const { return cbDay; }
  // The match of the selected row; none.
  TMatch* SelectedMatch() const;
  // Recomputes and shows the rows.
  void Refresh();

  // A row to show and print, with its match and player.
  struct TListRow {
    TScheduleRow Row;
    TMatch* Match = nullptr;
    TPlayer* Player = nullptr;
    int32_t Group = -1;  // a finding's reason; -1 in the lists without groups
  };

 protected:
  // The rows of a conflict list.
  static std::vector<TListRow> RowsOf(const TConflictRows& list);
  virtual std::vector<TListRow> Calculate() = 0;
  virtual QString PrintTitle() const = 0;
  // The groups in the order to show them (empty: no groups) and the header of one.
  virtual std::vector<int32_t> Groups() const { return {}; }
  virtual QString GroupHeader(int32_t) const { return {}; }

  // Adds the "Day:" choice of every tournament day to the layout; `changed` runs on a choice.
  void AddDayChoice(QBoxLayout* layout);
  // The chosen day; none.
  TTournamentDay* ChosenDay() const;
  void ChooseDay(const TTournamentDay* day);
  virtual void DayChanged() { Refresh(); }
  QBoxLayout* TopLayout() const { return FTop; }
  void Guarded(const std::function<void()>& handler);

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  TTournament& FTournament;
  IUserInterface& FUI;
  TScheduleListCommands FCommands;

 private:
  void Print();
  QIcon RowIcon(TScheduleRowImage image) const;

  QTreeWidget* lvMatch = nullptr;
  QComboBox* cbDay = nullptr;
  QBoxLayout* FTop = nullptr;
  std::vector<TListRow> FRows;
  bool FWithComment;
};
