#pragma once

#include "scheduling/conflictlists.h"
#include "scheduling/gui/frmschedulelist.h"

// "Conflicts": matches of one player that clash in time, over the whole tournament.
class TfrmConflicts : public TfrmScheduleList {
  Q_OBJECT
 public:
  TfrmConflicts(TTournament& tournament, IUserInterface& ui, const TScheduleListServices& services,
                QWidget* parent = nullptr);

 protected:
  std::vector<TListRow> Calculate() override;
  QString PrintTitle() const override { return FList.PrintTitle(); }

 private:
  TConflictsList FList;
};
