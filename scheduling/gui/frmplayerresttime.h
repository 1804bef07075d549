#pragma once

#include "scheduling/conflictlists.h"
#include "scheduling/gui/frmschedulelist.h"

class QSpinBox;

// "Player Rest Time": a player's matches of the chosen day that are no further apart than the
// rest time, or than the rows of the order of play ("OOP:", shown only with orders of play).
// The rest, the rows and the day are the tournament's settings, kept when the list closes.
class TfrmPlayerRestTime : public TfrmScheduleList {
  Q_OBJECT
 public:
  TfrmPlayerRestTime(TTournament& tournament, IUserInterface& ui, const TScheduleListServices& services,
                     QWidget* parent = nullptr);

  TPlayerRestTimeList& ListRules() { return FList; }
  QSpinBox* RestTime() const { return udRestTime; }
  QSpinBox* Rounds() const { return udOOP; }
  void done(int result) override;

 protected:
  std::vector<TListRow> Calculate() override;
  QString PrintTitle() const override { return FList.PrintTitle(); }
  void DayChanged() override;

 private:
  TPlayerRestTimeList FList;
  QSpinBox* udRestTime = nullptr;
  QSpinBox* udOOP = nullptr;
};
