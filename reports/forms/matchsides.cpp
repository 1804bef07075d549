#include "reports/forms/matchsides.h"

#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

TMatchSides MatchSides(const TMatch& match) {
  TMatchSides sides;
  sides.Side1 = {match.Entry1(), match.Player1(), match.Player2(), {}};
  sides.Side2 = {match.Entry2(), match.Player3(), match.Player4(), {}};
  if (match.ReverseHomeAway)
    std::swap(sides.Side1, sides.Side2);
  // The match's side texts already follow home and away.
  sides.Side1.Text = match.Team1(false, false, true);
  sides.Side2.Text = match.Team2(false, false, true);
  return sides;
}

QString PlayerExtraInfoText(const TPlayer* player, int32_t setting) {
  if (!player)
    return {};
  TPlayerExtraInfo info;
  info.CountryCode = player->Country ? player->Country->Code : QString();
  info.CountyName = player->County ? player->County->Name : QString();
  info.State = player->State;
  info.ClubDisplayName = player->Club() ? player->Club()->DisplayName() : QString();
  return PlayerExtraInfoText(&info, setting);
}

int32_t MatchSetColumns(const TMatch& match, const TTournament& tournament) {
  const TScoringFormat* format = match.GetMatchScoringFormat();
  const int32_t sets = format && format->NumSets > 0 ? format->NumSets : tournament.NumSets;
  return std::max(1, sets);
}

TWinnerFirst WinnerFirst(const TMatch& match) {
  TWinnerFirst result;
  const int32_t secondDisplaySource = match.ReverseHomeAway ? 1 : 2;
  result.SecondLeads = match.Winner() == secondDisplaySource;
  const int32_t leading = result.SecondLeads ? secondDisplaySource : 3 - secondDisplaySource;
  result.FirstIsSource1 = leading == 1;
  result.Score = result.FirstIsSource1 ? match.Score() : match.ReverseScore();
  return result;
}
