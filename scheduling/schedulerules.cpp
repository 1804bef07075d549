#include "scheduling/schedulerules.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "model/venue/orderofplayitem.h"
#include "scheduling/plantime.h"

#include <algorithm>
#include <cstdlib>

int32_t OOPRound(const TMatch* match) {
  const TOrderOfPlayItem* cell = const_cast<TMatch*>(match)->OrderOfPlayItems().First();
  return cell ? cell->RoundNr() : -1;
}

bool IsDoublesEventMatch(const TMatch* match) {
  const TDraw* draw = match->Draw();
  return draw && draw->Event() && draw->Event()->IsDoubles();
}

void PlayerScheduledMatches(TPlayer* player, TMatchList& list, bool includeFinished) {
  player->MatchesToPlay(list, includeFinished, false);
  // The next match of an entry comes along even when it has no time yet.
  std::erase_if(list.Data(), [](const TMatch* match) { return match->PlayTime() == 0; });
}

void PlayerMatchesOfDay(TPlayer* player, int32_t dayNumber, TMatchList& list) {
  PlayerScheduledMatches(player, list, false);
  std::erase_if(list.Data(),
                [dayNumber](const TMatch* match) { return PlanDayNumber(match->PlayTime()) != dayNumber; });
}

void ForEachPlayerOfDay(TTournament& tournament, int32_t dayNumber,
                        const std::function<void(TPlayer* player, const TMatchList& dayMatches)>& visit) {
  TMatchList matches;
  for (TPlayer* player : tournament.Players()) {
    PlayerMatchesOfDay(player, dayNumber, matches);
    visit(player, matches);
  }
}

bool BreaksRest(const TMatch* a, const TMatch* b, int32_t restMinutes, int32_t restRounds,
                TRestBoundary boundary) {
  const int32_t roundA = OOPRound(a);
  const int32_t roundB = OOPRound(b);
  if (roundA != -1 && roundB != -1)
    return std::abs(roundA - roundB) <= restRounds;
  const int32_t apart = std::abs(PlanMinuteOfDay(a->PlayTime()) - PlanMinuteOfDay(b->PlayTime()));
  return boundary == TRestBoundary::Below ? apart < restMinutes : apart <= restMinutes;
}

std::vector<TMatch*> RestBreakers(const TMatchList& dayMatches, int32_t restMinutes, int32_t restRounds,
                                  TRestBoundary boundary) {
  std::vector<TMatch*> result;
  auto once = [&result](TMatch* match) {
    if (std::find(result.begin(), result.end(), match) == result.end())
      result.push_back(match);
  };
  for (int32_t i = 0; i < dayMatches.Count(); ++i)
    for (int32_t j = i + 1; j < dayMatches.Count(); ++j)
      if (BreaksRest(dayMatches[i], dayMatches[j], restMinutes, restRounds, boundary)) {
        once(dayMatches[i]);
        once(dayMatches[j]);
      }
  return result;
}

TSinglesAfterDoubles FindSinglesAfterDoubles(const TMatchList& dayMatches) {
  TMatch* earliestDoubles = nullptr;
  TMatch* latestSingles = nullptr;
  int32_t smallestDoublesRound = -1;
  int32_t largestSinglesRound = -1;
  for (TMatch* match : dayMatches) {
    const int32_t round = OOPRound(match);
    if (IsDoublesEventMatch(match)) {
      if (!earliestDoubles)
        earliestDoubles = match;
      if (round != -1 && (smallestDoublesRound == -1 || round < smallestDoublesRound))
        smallestDoublesRound = round;
    } else {
      latestSingles = match;
      if (round != -1 && round > largestSinglesRound)
        largestSinglesRound = round;
    }
  }
  if (!earliestDoubles || !latestSingles)
    return {};
  // Both lie on one day: their minutes order them.
  const bool laterByTime =
      PlanMinuteOfDay(latestSingles->PlayTime()) > PlanMinuteOfDay(earliestDoubles->PlayTime());
  const bool laterByRound =
      smallestDoublesRound != -1 && largestSinglesRound != -1 && smallestDoublesRound < largestSinglesRound;
  if (laterByTime || laterByRound)
    return {earliestDoubles, latestSingles};
  return {};
}
