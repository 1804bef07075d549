#include "app/session/overviewfigures.h"

#include "app/matchlists/matchlistrules.h"
#include "model/kernel/alltournamentkinds.h"

TOverviewFigures OverviewFigures(const TTournament& tournament) {
  TOverviewFigures figures;
  figures.Players = tournament.Players().Count();
  figures.Entries = tournament.Entries().Count();
  figures.Events = tournament.Events().Count();
  figures.Courts = tournament.Courts().Count();
  figures.Days = tournament.TournamentDays().Count();
  figures.Scheduled = MatchList(tournament, mlScheduled).Count();
  figures.NotScheduled = MatchList(tournament, mlUnscheduled).Count();
  figures.Finished = MatchList(tournament, mlFinished).Count();
  figures.Matches = figures.Scheduled + figures.NotScheduled + figures.Finished;
  return figures;
}
