// The players of a match's sides, its small queries and the user-interface hooks it fires.
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"

namespace {
TPlayer* FirstPlayer(const TEntry* entry) {
  return entry ? entry->Player1() : nullptr;
}
TPlayer* SecondPlayer(const TEntry* entry) {
  return entry ? entry->Player2() : nullptr;
}

// Calls a user-interface hook of the root with the match, when one is installed.
void Fire(TMatch* match, TMatchEvent TTournament::*hook) {
  if (TTournament* tournament = match->Tournament())
    if (tournament->*hook)
      (tournament->*hook)(match);
}
}  // namespace

TPlayer* TMatch::Player1() const {
  return FirstPlayer(Entry1());
}
TPlayer* TMatch::Player2() const {
  return SecondPlayer(Entry1());
}
TPlayer* TMatch::Player3() const {
  return FirstPlayer(Entry2());
}
TPlayer* TMatch::Player4() const {
  return SecondPlayer(Entry2());
}

TPlayer* TMatch::PlayerOnLine(int32_t line) const {
  const bool doubles = FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
  if (doubles) {
    switch (line) {
      case 1:
        return ReverseHomeAway ? Player4() : Player2();
      case 2:
        return ReverseHomeAway ? Player3() : Player1();
      case 3:
        return ReverseHomeAway ? Player1() : Player3();
      case 4:
        return ReverseHomeAway ? Player2() : Player4();
      default:
        return nullptr;
    }
  }
  if (line == 1)
    return ReverseHomeAway ? Player3() : Player1();
  if (line == 3)
    return ReverseHomeAway ? Player1() : Player3();
  return nullptr;
}

void TMatch::GetEntryPlayers(TPlayerList& players) const {
  for (TPlayer* player : {FirstPlayer(FEntry), SecondPlayer(FEntry)})
    if (player && !players.Contains(player))
      players.Add(player);
}

bool TMatch::IsEntryWinner(const TEntry* entry) const {
  return (entry == Entry1() && FWinner == 1) || (entry == Entry2() && FWinner == 2);
}

bool TMatch::HasSeed() const {
  if (!FEntry || !FDraw)
    return false;
  const TStageEntry* stageEntry = FEntry->StageEntries().FindStage(FDraw->Stage());
  return stageEntry && stageEntry->Seed1 != 0;
}

void TMatch::SwapHomeAway() {
  ReverseHomeAway = !ReverseHomeAway;
  Save();
  if (TMatch* reverse = ReverseMatch()) {
    reverse->ReverseHomeAway = !reverse->ReverseHomeAway;
    reverse->Save();
  }
}

void TMatch::Show() {
  Fire(this, &TTournament::OnShowMatch);
}

void TMatch::ShowOOP() {
  Fire(this, &TTournament::OnShowOOPMatch);
}

void TMatch::ShowInDraw() {
  Fire(this, &TTournament::OnShowMatchInDraw);
}

void TMatch::Properties() {
  Fire(this, &TTournament::OnMatchProperties);
  if (FDraw) {
    FDraw->CalculateRanking();
    FDraw->Invalidate();
  }
}

void TMatch::ReplacePartner() {
  if (!FDraw || !FDraw->Event() || !FDraw->Event()->IsDoubles() || !SecondPlayer(FEntry))
    return;
  Fire(this, &TTournament::OnReplacePartner);
  FDraw->Invalidate();
}

void TMatch::EntryProperties() {
  if (!FEntry)
    return;
  FEntry->Properties();
  if (FDraw)
    FDraw->Invalidate();
}

void TMatch::StageEntryProperties() {
  if (!FEntry || !FDraw)
    return;
  TStageEntry* stageEntry = FEntry->StageEntries().FindStage(FDraw->Stage());
  if (!stageEntry)
    return;
  stageEntry->Properties();
  FDraw->Invalidate();
}

TMatch* TMatches::ItemByQORID(const QString& qorId) const {
  if (IsBlankText(qorId))
    return nullptr;
  for (TMatch* match : *this)
    if (SameTextAZ(match->QORMatchID(), qorId))
      return match;
  return nullptr;
}
