#include "scheduling/gui/schedulelistcommands.h"

#include "controls/imagelist.h"
#include "controls/listpictures.h"
#include "model/matches/match.h"
#include "reports/engine/reportrunner.h"
#include "scheduling/gui/qrconflicts.h"

bool TScheduleListCommands::ShowDraw(TMatch* match) const {
  if (!match || !FServices.ShowMatchInDraw)
    return false;
  FServices.ShowMatchInDraw(match);
  return true;
}

bool TScheduleListCommands::ShowMatch(TMatch* match) const {
  if (!match || !FServices.ShowMatch)
    return false;
  FServices.ShowMatch(match);
  return true;
}

void TScheduleListCommands::MatchProperties(TMatch* match) const {
  if (match)
    match->Properties();
}

void TScheduleListCommands::Print(std::vector<TScheduleRow> rows, const QString& title) const {
  if (title.isEmpty() || !FServices.Runner)
    return;
  TqrConflicts report;
  report.Init(std::move(rows), title, MatchPicture());
  FServices.Runner->Run(report);
}

QImage TScheduleListCommands::MatchPicture() {
  return listpictures::Images()
      .Image(listpictures::Match)
      .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
