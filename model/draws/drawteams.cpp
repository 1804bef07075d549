// What a draw of a team event does with its ties: their rubbers and their fixture template.
#include "model/events/draw.h"

#include "model/formats/fixturetemplate.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

namespace {
// How often each pair meets in the round-robin types; none for other types.
int32_t LegsOf(int32_t drawType) {
  switch (drawType) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 8:
      return 3;
    case 9:
      return 4;
    case 12:
      return 5;
    case 13:
      return 6;
    default:
      return -999;
  }
}
}  // namespace

void TDraw::CreateSubMatches() {
  for (TMatch* match : FMatches)
    if (match->IsMatch())
      match->CreateSubMatches();
}

bool TDraw::ApplyDefaultFixtureTemplate() {
  TTournament* tournament = Tournament();
  if (!tournament || !IsRoundRobin())
    return false;
  const int32_t legs = LegsOf(DrawType);
  for (TFixtureTemplate* candidate : tournament->FixtureTemplates())
    if (candidate->IsDefault && candidate->DrawSize == DrawSize && candidate->Stages == legs) {
      FixtureTemplate = candidate;
      candidate->Execute(this);
      return true;
    }
  return false;
}
