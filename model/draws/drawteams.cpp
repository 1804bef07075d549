// What a draw of a team event does with its ties: their rubbers and their fixture template.
#include "model/events/draw.h"

#include "model/formats/fixturetemplate.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

void TDraw::CreateSubMatches() {
  for (TMatch* match : FMatches)
    if (match->IsMatch())
      match->CreateSubMatches();
}

bool TDraw::ApplyDefaultFixtureTemplate() {
  TTournament* tournament = Tournament();
  if (!tournament || !IsRoundRobin())
    return false;
  const int32_t legs = DrawTypeStages(DrawType);
  if (legs == 0)
    return false;
  for (TFixtureTemplate* candidate : tournament->FixtureTemplates())
    if (candidate->IsDefault && candidate->DrawSize == DrawSize && candidate->Stages == legs) {
      FixtureTemplate = candidate;
      candidate->Execute(this);
      return true;
    }
  return false;
}
