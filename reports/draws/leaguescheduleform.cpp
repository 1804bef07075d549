#include "reports/draws/leaguescheduleform.h"

#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "reports/draws/qrleagueschedule.h"
#include "reports/draws/qrroundrobincomposition.h"
#include "reports/draws/roundrobininfo.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"

#include <algorithm>

TLeagueScheduleForm::TLeagueScheduleForm(TTournament& tournament, IReportRunner& runner, IUserInterface& ui)
    : FTournament(tournament), FRunner(runner), FUI(ui) {}

void TLeagueScheduleForm::Create() {
  Rows.clear();
  for (const TEvent* event : FTournament.Events())
    for (TDraw* draw : event->Draws())
      if (draw->DrawType == 2 || draw->DrawType == 4 || draw->DrawType == 8 || draw->DrawType == 9)
        Rows.push_back({draw, draw->DrawName(), true});
  // The list shows its rows by their caption; equal captions keep their order.
  std::stable_sort(Rows.begin(), Rows.end(),
                   [](const TRow& a, const TRow& b) { return a.Caption.localeAwareCompare(b.Caption) < 0; });
  SelectedRow = Rows.empty() ? -1 : 0;
}

void TLeagueScheduleForm::CheckAll(bool checked) {
  for (TRow& row : Rows)
    row.Checked = checked;
}

std::vector<TDraw*> TLeagueScheduleForm::CheckedDraws() const {
  std::vector<TDraw*> draws;
  for (const TRow& row : Rows)
    if (row.Checked)
      draws.push_back(row.Draw);
  return draws;
}

std::vector<TDraw*> TLeagueScheduleForm::CompositionDraws() const {
  TDrawList list;
  for (TDraw* draw : CheckedDraws())
    list.Add(draw);
  list.Sort();
  return list.Data();
}

std::vector<TMatch*> TLeagueScheduleForm::ScheduleMatches() const {
  TMatchList list;
  for (const TDraw* draw : CheckedDraws()) {
    TMatchList real;
    RealMatches(*draw, real);
    for (TMatch* match : real)
      if (match->IsPlayable() && match->PlayTime() != 0)
        list.Add(match);
  }
  list.SortTime();
  return list.Data();
}

bool TLeagueScheduleForm::Composition() {
  std::vector<TDraw*> draws;
  {
    TBusyCursor busy(FUI);
    draws = CompositionDraws();
  }
  TqrRoundRobinComposition report;
  ApplyCurrentPrinterToReport(report);
  report.Init(draws);
  return FRunner.Run(report);
}

bool TLeagueScheduleForm::Schedule() {
  std::vector<TMatch*> matches;
  {
    TBusyCursor busy(FUI);
    matches = ScheduleMatches();
  }
  TqrLeagueSchedule report;
  ApplyCurrentPrinterToReport(report);
  report.Init(matches);
  return FRunner.Run(report);
}
