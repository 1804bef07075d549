#include "scheduling/matchnumbers.h"

#include "foundation/clock.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plantime.h"

TMatchNumbersForm::TMatchNumbersForm(TTournament& tournament, const IClock& clock) : FTournament(tournament) {
  const int32_t today = PlanNow(clock).Today;
  for (TTournamentDay* day : FTournament.TournamentDays()) {
    FDays.push_back(day);
    if (!FDay && PlanDayNumber(day->Date) >= today)
      FDay = day;
  }
  Recount();
}

void TMatchNumbersForm::SelectDay(TTournamentDay* day) {
  FDay = day;
  Recount();
}

void TMatchNumbersForm::SelectLocation(TLocation* location) {
  FLocation = location;
  Recount();
}

void TMatchNumbersForm::Recount() {
  TMatchList matches;
  CollectMatches(matches);
  FMatchCount = matches.Count();
}

void TMatchNumbersForm::CollectMatches(TMatchList& list) const {
  FTournament.GetMatchesPerDay(FDay, list);
  if (FLocation)
    std::erase_if(list.Data(), [this](const TMatch* match) { return match->CalcLocation() != FLocation; });
  list.SortTimeMatchOrder();
}

int32_t TMatchNumbersForm::Apply() {
  if (!FDay)
    return 0;
  TMatchList matches;
  CollectMatches(matches);
  TMatchList reverses;
  int32_t number = StartValue;
  for (TMatch* match : matches) {
    match->matchNr = number;
    match->FixtureMatchNr = number;
    if (TMatch* reverse = match->ReverseMatch()) {
      reverse->matchNr = number;
      reverse->FixtureMatchNr = number;
      if (!reverses.Contains(reverse))
        reverses.Add(reverse);
    }
    ++number;
  }
  // Only the numbering columns are written; the list type holds for the commit that follows a
  // failed save too.
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  FTournament.Transaction().SetMatchListType(mltRoundNr);
  for (TMatch* match : matches)
    match->Save();
  for (TMatch* match : reverses)
    match->Save();
  change.Commit();
  Recount();
  return matches.Count();
}
