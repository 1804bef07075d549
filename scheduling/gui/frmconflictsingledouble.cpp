#include "scheduling/gui/frmconflictsingledouble.h"

#include <QBoxLayout>

TfrmConflictSingleDouble::TfrmConflictSingleDouble(TTournament& tournament, IUserInterface& ui,
                                                   const TScheduleListServices& services, QWidget* parent)
    : TfrmScheduleList(tournament, ui, services, false, parent), FList(tournament) {
  setObjectName(QStringLiteral("frmConflictSingleDouble"));
  setWindowTitle(LoadStr(str::conflictlists::SinglesDoublesCaption));
  AddDayChoice(TopLayout());
  TopLayout()->addStretch(1);
  Refresh();
}

void TfrmConflictSingleDouble::DayChanged() {
  FList.Day = ChosenDay();
  Refresh();
}

std::vector<TfrmScheduleList::TListRow> TfrmConflictSingleDouble::Calculate() {
  FList.Calculate();
  return RowsOf(FList);
}
