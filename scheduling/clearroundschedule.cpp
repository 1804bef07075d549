#include "scheduling/clearroundschedule.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "scheduling/courtplannerboard.h"

int32_t ClearRoundSchedule(TTournament& tournament, TMatch* selected) {
  if (!selected)
    return 0;
  int32_t cleared = 0;
  TMatchList round;
  SavePlannedMatches(tournament, [&] {
    selected->MatchesInSameRound(round, false);
    for (TMatch* match : round) {
      if (match->Winner() != 0)
        continue;
      for (TMatch* m : {match, match->ReverseMatch()}) {
        if (!m)
          continue;
        m->SetPlayTime(0);
        m->SetCourt(nullptr);
        m->Save();
      }
      ++cleared;
    }
    if (round.Count() > 0 && round[0]->Draw() && round[0]->Draw()->Event())
      round[0]->Draw()->Event()->UpdateStatus();
  });
  return cleared;
}
