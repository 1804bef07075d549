#pragma once

#include "scheduling/conflictlists.h"
#include "scheduling/gui/frmschedulelist.h"

// "Singles After Doubles...": on the chosen day, a player's doubles match and the singles
// match he plays after it.
class TfrmConflictSingleDouble : public TfrmScheduleList {
  Q_OBJECT
 public:
  TfrmConflictSingleDouble(TTournament& tournament, IUserInterface& ui, const TScheduleListServices& services,
                           QWidget* parent = nullptr);

 protected:
  std::vector<TListRow> Calculate() override;
  QString PrintTitle() const override { return FList.PrintTitle(); }
  void DayChanged() override;

 private:
  TConflictSingleDoubleList FList;
};
