#include "reports/gui/daylist.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

#include <QListWidget>
#include <cmath>

void FillTournamentDayList(QListWidget& list, const TTournament& tournament, bool checkable) {
  const double today = std::trunc(Program().Clock->Today());
  int first = -1;
  for (const TTournamentDay* day : tournament.TournamentDays()) {
    auto* item = new QListWidgetItem(FormatDayDate(day->Date), &list);
    if (checkable) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    if (first < 0 && std::trunc(day->Date) >= today)
      first = list.count() - 1;
  }
  if (first >= 0) {
    list.setCurrentRow(first);
    list.scrollToItem(list.item(first));
  }
}
