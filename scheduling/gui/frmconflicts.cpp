#include "scheduling/gui/frmconflicts.h"

TfrmConflicts::TfrmConflicts(TTournament& tournament, IUserInterface& ui,
                             const TScheduleListServices& services, QWidget* parent)
    : TfrmScheduleList(tournament, ui, services, false, parent), FList(tournament) {
  setObjectName(QStringLiteral("frmConflicts"));
  setWindowTitle(LoadStr(str::conflictlists::ConflictsCaption));
  Refresh();
}

std::vector<TfrmScheduleList::TListRow> TfrmConflicts::Calculate() {
  FList.Calculate();
  return RowsOf(FList);
}
