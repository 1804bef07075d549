// Applying a fixture template, and a fixture's dates, to the matches of a round-robin draw.
#include "model/formats/fixture.h"
#include "model/formats/fixtureitem.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"

#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/player.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace {

// Round robins played three to six times repeat each pairing in further column blocks.
bool RepeatsPairings(int32_t drawType) {
  return drawType == 8 || drawType == 9 || drawType == 12 || drawType == 13;
}

// Walks the rows in list order and gives each row's match (and its reverse match) the row's
// round, leg, match numbers, team location and home/away; `each` then sees the row, its match
// and the reverse match. Rows without their match are skipped.
void ApplyRows(const TFixtureTemplate& fixtureTemplate, TDraw* draw,
               const std::function<void(const TFixtureTemplateItem*, TMatch*, TMatch*)>& each) {
  std::map<std::pair<int32_t, int32_t>, int32_t> earlier;
  for (const TFixtureTemplateItem* row : fixtureTemplate.FixtureTemplateItems()) {
    int32_t planning = row->Team1 * 1000 + row->Team2;
    if (RepeatsPairings(draw->DrawType))
      planning += earlier[{row->Team1, row->Team2}]++ * draw->DrawSize;
    TMatch* match = draw->MatchByPlanning(planning);
    if (!match)
      continue;
    const auto apply = [&](TMatch* m, bool reversed) {
      m->SetPlayTime(0);
      m->Stage = row->Stage;
      m->FixtureMatchNr = row->matchNr;
      m->matchNr = row->matchNr;
      m->TeamLocation = row->Location;
      m->RoundNr = row->Round;
      m->ReverseHomeAway = reversed;
    };
    apply(match, false);
    TMatch* reverse = match->ReverseMatch();
    if (reverse)
      apply(reverse, true);
    each(row, match, reverse);
  }
}

void Finish(TDraw* draw) {
  draw->InitRoundNames();
  if (TTournament* tournament = draw->Tournament())
    tournament->ClassifyMatches(draw->Matches());
}

// 1 Monday to 7 Sunday, as a team's home weekday counts.
int32_t MondayBasedWeekday(TDateTime date) {
  return (DayOfWeek(date) + 5) % 7 + 1;
}

}  // namespace

void TFixtureTemplate::Execute(TDraw* draw) const {
  if (!draw)
    return;
  ApplyRows(*this, draw, [draw](const TFixtureTemplateItem* row, TMatch* match, TMatch*) {
    if (row->Location != 0)
      return;
    const TPlayer* home = match->Player1();
    if (draw->Location())
      match->SetLocation(draw->Location());
    else if (home && home->PreferredLocation1)
      match->SetLocation(home->PreferredLocation1);
    else if (home && home->Club() && home->Club()->Location)
      match->SetLocation(home->Club()->Location);
  });
  Finish(draw);
}

void TFixture::Execute(TDraw* draw) const {
  const TFixture* fixture = draw ? draw->Fixture : nullptr;
  if (!fixture || !fixture->FixtureTemplate)
    return;
  ApplyRows(*fixture->FixtureTemplate, draw,
            [this, fixture](const TFixtureTemplateItem* row, TMatch* match, TMatch* reverse) {
              for (const TFixtureItem* item : fixture->FFixtureItems) {
                if (item->Round != row->Round)
                  continue;
                TDateTime date = DateOf(item->PlayTime);
                TDateTime time = TimeOf(item->PlayTime);
                const TPlayer* home = DateSetting == 1 ? match->Player1() : nullptr;
                if (home) {
                  // A team without a home weekday keeps the round's date.
                  if (home->DayOfWeek != 0)
                    date += home->DayOfWeek - MondayBasedWeekday(date);
                  if (TimeSetting == 1)
                    time = TimeOf(home->PlanTime);
                }
                match->SetPlayTime(date + time);
                if (reverse)
                  reverse->SetPlayTime(date + time);
              }
            });
  Finish(draw);
}
