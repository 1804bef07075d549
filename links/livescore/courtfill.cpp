#include "links/livescore/courtfill.h"

#include "links/livescore/court.h"
#include "links/scopedlock.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/formats/scoringformat.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"

namespace livescore {

namespace {
// The live court's gender: men and boys 1, women and girls 2, mixed 3; none for the others.
int32_t LivescoreGender(int32_t eventGender) {
  switch (eventGender) {
    case 1:
    case 4:
      return 1;
    case 2:
    case 5:
      return 2;
    case 3:
      return 3;
    default:
      return 0;
  }
}

void FillPlayer(const TPlayer& player, TCourt& court, int team, int nr) {
  TCourtPlayer& p = court.Player(team, nr);
  p.XJXID = player.ID();
  p.LastName = player.LastName;
  p.FirstName = player.FirstName;
  p.MiddleName = player.MiddleName;
  court.SetPlayerAsianName(team, nr, player.HasAsianName);
  p.MemberID = player.MemberID;
  if (player.BackNr != 0)
    p.Number = QString::number(player.BackNr);
  if (player.Country) {
    p.Flag = player.Country->Code;
    p.Country = player.Country->Name;
  }
  if (player.Club())
    p.Club = player.Club()->Name;
}

void FillSide(const TEntry* entry, const TDraw* draw, TCourt& court, int team) {
  // Clear leaves the seeds on the court; a side without seeds must not show the last match's.
  const TStageEntry* stageEntry = entry && draw ? entry->StageEntries().FindStage(draw->Stage()) : nullptr;
  court.Team(team).Seed1 = stageEntry ? stageEntry->Seed1 : 0;
  court.Team(team).Seed2 = stageEntry ? stageEntry->Seed2 : 0;
  if (!entry)
    return;
  if (entry->Player1())
    FillPlayer(*entry->Player1(), court, team, 1);
  if (entry->Player2())
    FillPlayer(*entry->Player2(), court, team, 2);
}

void FillOfficial(const TOfficial* official, TCourt& court, int nr) {
  if (!official)
    return;
  TCourtOfficial& o = court.Official(nr);
  o.MemberID = official->OfficialID;
  o.Name = official->Name;
  o.FirstName = official->FirstName;
  court.SetOfficialAsianName(nr, official->HasAsianName);
  if (official->Country)
    o.Country = official->Country->Code;
}
}  // namespace

void FillLivescoreCourt(const ::TMatch& match, TCourt& court) {
  TScopedLock<TThreadSafeCollectionItem> lock(court);
  court.Clear();
  const TDraw* draw = match.Draw();
  const TEvent* event = draw ? draw->Event() : nullptr;
  court.MatchID = match.ID();
  court.MatchNr = match.matchNr;
  if (event) {
    court.Event = event->FullName();
    court.SetDoubleEvent(event->IsDoubles());
    if (const int32_t gender = LivescoreGender(event->Gender))
      court.EventGender = gender;
  }
  if (draw)
    court.Draw = draw->DrawName();
  FillOfficial(match.Official1(), court, 1);
  FillOfficial(match.Official2(), court, 2);
  court.Round = match.RoundName;
  court.PlannedTime = match.PlayTime();
  if (const TScoringFormat* format = match.GetMatchScoringFormat()) {
    court.BestOfSets = format->NumSets;
    court.SetFormat = format->SetType;
    court.LastSetFormat = format->LastSetType;
  }
  FillSide(match.Entry1(), draw, court, 1);
  FillSide(match.Entry2(), draw, court, 2);
}

}  // namespace livescore
