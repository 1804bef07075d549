#include "scheduling/gui/courtchecks.h"

#include "model/kernel/tournament.h"
#include "model/venue/court.h"

#include <QListWidget>
#include <QSignalBlocker>

std::vector<TCourtCheck> SortedCourtChecks(const TTournament& tournament) {
  TCourtList courts;
  for (TCourt* court : tournament.Courts())
    courts.Add(court);
  courts.Sort();
  std::vector<TCourtCheck> checks;
  for (TCourt* court : courts)
    checks.push_back({court, court->FullName(), false});
  return checks;
}

void ShowCourtChecks(QListWidget& list, const std::vector<TCourtCheck>& checks) {
  const QSignalBlocker blocker(&list);
  if (list.count() != int(checks.size())) {
    list.clear();
    for (const TCourtCheck& check : checks)
      new QListWidgetItem(check.Caption, &list);
  }
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* item = list.item(i);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checks[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  }
}
