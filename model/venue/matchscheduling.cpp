#include "model/matches/match.h"

#include "foundation/clock.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stageentry.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/submatch.h"
#include "model/messages/matchwarning.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/matchscheduling.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace {
using TVisited = std::unordered_set<const TMatch*>;

TModelServices* ServicesOf(const TMatch* match) {
  TTournament* tournament = match->Tournament();
  return tournament ? &tournament->Services() : nullptr;
}

bool Planned(const TMatch* match) {
  return match->PlayTime() != 0;
}

// Players 1 and 2 come from side 1's entry, 3 and 4 from side 2's.
std::array<TPlayer*, 4> MatchPlayers(const TMatch* match) {
  const TEntry* entry1 = match->Entry1();
  const TEntry* entry2 = match->Entry2();
  return {entry1 ? entry1->Player1() : nullptr, entry1 ? entry1->Player2() : nullptr,
          entry2 ? entry2->Player1() : nullptr, entry2 ? entry2->Player2() : nullptr};
}

bool IsDoublesMatch(const TMatch* match) {
  const TDraw* draw = match->Draw();
  return draw && draw->Event() && draw->Event()->IsDoubles();
}

void AddEntryPlayers(const TEntry* entry, TPlayerList& players) {
  if (!entry)
    return;
  for (TPlayer* player : {entry->Player1(), entry->Player2()})
    if (player && !players.Contains(player))
      players.Add(player);
}

// ---- order-of-play cells ----------------------------------------------------------------------

// The round of the match's cell on that date; -1 without one.
int32_t RoundOnDate(const TMatch* match, TDateTime date) {
  for (const TOrderOfPlayItem* cell : const_cast<TMatch*>(match)->OrderOfPlayItems())
    if (cell->Date() == DateOf(date))
      return cell->RoundNr();
  return -1;
}

// The round of the first cell; -1 without a cell.
int32_t FirstCellRound(const TMatch* match) {
  const TOrderOfPlayItem* cell = const_cast<TMatch*>(match)->OrderOfPlayItems().First();
  return cell ? cell->RoundNr() : -1;
}

// ---- the walks through the draw ----------------------------------------------------------------
// Each walk remembers the nodes it has seen, so a damaged structure cannot make it loop.

void FirstTime(const TMatch* node, TDateTime& time, TVisited& visited);

void FirstTimeFromSource(const TMatch* node, const TMatch* source, TDateTime& time, TVisited& visited) {
  if (!source || source->Entry())
    return;
  if (!Planned(source))
    FirstTime(source, time, visited);
  else if (source->PlayTime() > time && source->Winner() == 0)
    time = source->PlayTime();
  if (node->IsLoser())
    if (const TMatch* next = source->WinnerTo();
        next && Planned(next) && next->PlayTime() > time && next->Winner() == 0)
      time = next->PlayTime();
}

void FirstTime(const TMatch* node, TDateTime& time, TVisited& visited) {
  if (!visited.insert(node).second)
    return;
  FirstTimeFromSource(node, node->Source1(), time, visited);
  FirstTimeFromSource(node, node->Source2(), time, visited);
  if (node->Source1() || !node->Link() || !node->Link()->SourceDraw())
    return;
  const TDraw* sourceDraw = node->Link()->SourceDraw();
  if (sourceDraw->IsRoundRobin()) {
    if (const TMatch* last = sourceDraw->LastScheduledMatch(); last && last->PlayTime() > time)
      time = last->PlayTime();
    return;
  }
  TModelServices* services = ServicesOf(node);
  const TMatch* source = services ? services->LinkSourceMatch(node->Link()) : nullptr;
  if (!source)
    return;
  if (!Planned(source))
    FirstTime(source, time, visited);
  else if (source->PlayTime() > time)
    time = source->PlayTime();
}

void TakeEarlier(TDateTime& time, TDateTime value) {
  if (time == 0 || value < time)
    time = value;
}

void LastTime(const TMatch* node, TDateTime& time, bool startRecursion, TVisited& visited) {
  if (!visited.insert(node).second)
    return;
  if (const TMatch* next = node->WinnerTo()) {
    if (Planned(next))
      TakeEarlier(time, next->PlayTime());
    else
      LastTime(next, time, false, visited);
  } else if (TDraw* draw = node->Draw()) {
    TModelServices* services = ServicesOf(node);
    for (TLink* link : draw->Links()) {
      if (!node->CanReachLink(link))
        continue;
      for (TMatch* fed : link->Matches()) {
        if (fed->Entry() || !(services && services->LinkIsLaterStage(link, fed)))
          continue;
        LastTime(fed, time, false, visited);
        if (fed->Draw() && fed->Draw()->IsRoundRobin()) {
          TMatchList group;
          fed->GetPouleMatches(group);
          for (TMatch* match : group)
            if (match->IsPlayable() && match->Winner() == 0 && Planned(match))
              TakeEarlier(time, match->PlayTime());
        }
      }
    }
  }

  const TMatch* loser = nullptr;
  if (startRecursion) {
    if (const TMatch* own = node->LoserTo()) {
      if (Planned(own))
        TakeEarlier(time, own->PlayTime());
      else
        LastTime(own, time, false, visited);
    }
    loser = node->Source1() ? node->Source1()->LoserTo() : nullptr;
  } else {
    loser = node->LoserTo();
  }
  if (!loser)
    return;
  // A first-match consolation takes a loser of the second round only after a bye.
  if (loser->MatchDrawType() == 2 && node->Draw() && node->Draw()->Consolation == 2 && loser->Source1() &&
      loser->Source1()->Source1() && node->ByeCount() == 0)
    return;
  if (loser->IsMatch() && Planned(loser))
    TakeEarlier(time, loser->PlayTime());
  else
    LastTime(loser, time, false, visited);
}

bool FindPlayers(const TMatch* node, TPlayerList& players, TVisited& visited);

void LinkPlayers(const TMatch* node, const TLink* link, TPlayerList& players, TVisited& visited) {
  if (!link)
    return;
  if (const TDraw* sourceDraw = link->SourceDraw(); sourceDraw && sourceDraw->IsRoundRobin()) {
    TMatchList lines;
    sourceDraw->GetRoundRobinEntryMatches(lines);
    for (const TMatch* line : lines)
      AddEntryPlayers(line->Entry(), players);
    return;
  }
  TModelServices* services = ServicesOf(node);
  const TMatch* source = services ? services->LinkSourceMatch(link) : nullptr;
  if (!source)
    return;
  if (source->Entry())
    AddEntryPlayers(source->Entry(), players);
  else
    FindPlayers(source, players, visited);
}

bool FindPlayers(const TMatch* node, TPlayerList& players, TVisited& visited) {
  if (!visited.insert(node).second)
    return false;
  bool found = false;
  if (const TMatch* side = node->Source1()) {
    if (side->Entry() || side->Winner() != 0) {
      if (side->Entry())
        AddEntryPlayers(side->Entry(), players);
      else
        LinkPlayers(node, side->Link(), players, visited);
      found = true;
    } else if (side->Link()) {
      LinkPlayers(node, side->Link(), players, visited);
      found = true;
    } else {
      found = FindPlayers(side, players, visited);
    }
  }
  const TMatch* side = node->Source2();
  if (!side)
    return false;
  if (side->Entry()) {
    AddEntryPlayers(side->Entry(), players);
  } else if (side->Winner() != 0) {
    LinkPlayers(node, side->Link(), players, visited);
  } else if (side->Link()) {
    LinkPlayers(node, side->Link(), players, visited);
  } else {
    // Side 2's players are wanted whatever side 1 gave.
    const bool found2 = FindPlayers(side, players, visited);
    found = found && found2;
  }
  return found;
}

void PotentialSidePlayers(const TMatch* side, TPlayerList& players) {
  if (!side)
    return;
  if (side->Entry()) {
    AddEntryPlayers(side->Entry(), players);
    return;
  }
  for (const TMatch* source : {side->Source1(), side->Source2()})
    if (source)
      AddEntryPlayers(source->Entry(), players);
}

// The scheduled matches of the same time slot, by time and match order.
void SlotMatches(const TMatch* match, TMatchList& list) {
  list.Clear();
  if (TTournament* tournament = match->Tournament())
    for (TMatch* other : tournament->ScheduledMatches())
      if (other->PlayTime() == match->PlayTime())
        list.Add(other);
  list.SortTimeMatchOrder();
}
}  // namespace

// ---- times before and after ---------------------------------------------------------------------

void TMatch::FindMatchFirstTime(TDateTime& aTime) const {
  TVisited visited;
  FirstTime(this, aTime, visited);
}

void TMatch::FindMatchLastTime(TDateTime& aTime, bool StartRecursion) const {
  TVisited visited;
  LastTime(this, aTime, StartRecursion, visited);
}

// ---- players --------------------------------------------------------------------------------------

bool TMatch::FindMatchPlayers(TPlayerList& Players) const {
  TVisited visited;
  return FindPlayers(this, Players, visited);
}

void TMatch::GetPotentialPlayers(TPlayerList& PlayerList) const {
  PotentialSidePlayers(FSource1, PlayerList);
  PotentialSidePlayers(FSource2, PlayerList);
}

int32_t TMatch::NumPlayersPreviouwWeek() const {
  TPlayerList players;
  GetPotentialPlayers(players);
  int32_t count = 0;
  for (const TPlayer* player : players)
    if (player->PlaysPreviousWeek)
      ++count;
  return count;
}

int32_t TMatch::CalculateSchedulePriority() {
  auto seeded = [this](const TEntry* entry) {
    const TStageEntry* stageEntry =
        FDraw && FDraw->Stage() ? entry->StageEntries().FindStage(FDraw->Stage()) : nullptr;
    return stageEntry && stageEntry->Seed1 != 0;
  };
  int32_t priority = 0;
  if (const TEntry* entry1 = Entry1())
    priority = seeded(entry1) ? 4 : 0;
  else if (const TEntry* entry2 = Entry2())
    priority = seeded(entry2) ? 4 : 0;
  priority += NotAvailablePercentage() / 4;
  int32_t toFinal = 0;
  for (const TPlayer* player : MatchPlayers(this))
    if (player)
      toFinal = std::max(toFinal, player->MaxMatchesToFinal());
  SchedulePriority = priority + 4 * toFinal;
  return SchedulePriority;
}

// ---- planning ---------------------------------------------------------------------------------------

void TMatch::Plan() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  if (tournament->TournamentDays().IsEmpty()) {
    tournament->Context().Notifier().ShowMessage(LoadStr(str::scheduling::NoDaysToSchedule) +
                                                 QLatin1Char('\n') +
                                                 LoadStr(str::scheduling::CheckTournamentProperties));
    return;
  }
  if (tournament->OnPlanEvent)
    tournament->OnPlanEvent(this);
  if (FDraw)
    FDraw->Invalidate();
}

void TMatch::SetPlayTimeFromOOP() {
  SetPlayTime(0);
  SetCourt(nullptr);
  SetLocation(nullptr);
  Save();
  TDateTime day = 0;
  TCourt* court = nullptr;
  if (const TOrderOfPlayItem* cell = LastScheduledItem(FOrderOfPlayItems)) {
    day = cell->Date();
    court = cell->Court();
  }
  SetPlayTime(day);
  SetCourt(court);
  CalculateMatchOrder();
  Save();
  if (TMatch* reverse = ReverseMatch()) {
    reverse->SetPlayTime(day);
    reverse->SetCourt(court);
    reverse->SetLocation(nullptr);
    reverse->Save();
  }
}

void TMatch::CalculatePlayTimeFromSubMatches() {
  TModelServices* services = ServicesOf(this);
  if (!services)
    return;
  TDateTime day = 0;
  std::vector<TCourt*> courts;
  for (const TSubMatch* rubber : FSubMatches) {
    const TDateTime date = DateOf(services->SubMatchOrderOfPlayDate(rubber));
    if (date != 0 && (day == 0 || date < day))
      day = date;
    if (TCourt* court = services->SubMatchCourt(rubber))
      courts.push_back(court);
  }
  if (!FCourt || std::find(courts.begin(), courts.end(), FCourt) == courts.end()) {
    SetCourt(courts.empty() ? nullptr : courts.front());
    Save();
  }
  if (day != FPlayTime) {
    SetPlayTime(day);
    Save();
    if (TMatch* reverse = ReverseMatch(); reverse && reverse->PlayTime() != day) {
      reverse->SetPlayTime(day);
      reverse->Save();
    }
  }
}

// ---- order within the time slot -------------------------------------------------------------------

void TMatch::CalculateMatchOrder() {
  TTournament* tournament = Tournament();
  if (!tournament || !Planned(this))
    return;
  // The match itself is one of the slot's matches, so it always follows the last of them.
  TMatchList slot;
  for (TMatch* match : tournament->Matches())
    if (match->PlayTime() == FPlayTime)
      slot.Add(match);
  slot.SortTimeMatchOrder();
  matchOrder = slot.IsEmpty() ? 1 : slot.Last()->matchOrder + 1;
}

namespace {
bool MoveBy(TMatch* match, int32_t step) {
  TTournament* tournament = match->Tournament();
  if (!tournament)
    return false;
  TMatchList& scheduled = tournament->ScheduledMatches();
  const int32_t i = scheduled.IndexOf(match);
  const int32_t j = i + step;
  if (i < 0 || j < 0 || j >= scheduled.Count())
    return false;
  TMatch* neighbour = scheduled[j];
  if (neighbour->PlayTime() != match->PlayTime())
    return false;
  if (neighbour->matchOrder == match->matchOrder)
    match->matchOrder += step;
  else
    std::swap(neighbour->matchOrder, match->matchOrder);
  TUpdateMatchListEvent hook = std::exchange(tournament->OnUpdateMatchList, nullptr);
  match->Save();
  neighbour->Save();
  tournament->FilteredScheduledMatches().Sort();
  scheduled.Sort();
  tournament->OnUpdateMatchList = std::move(hook);
  if (tournament->OnUpdateMatchList)
    tournament->OnUpdateMatchList(&scheduled);
  return true;
}
}  // namespace

bool TMatch::MoveUp() {
  return MoveBy(this, -1);
}

bool TMatch::MoveDown() {
  return MoveBy(this, 1);
}

void TMatch::MoveCompleteMatch() {
  if (!Planned(this) || FWinner != 0 || !IsComplete())
    return;
  TMatchList slot;
  SlotMatches(this, slot);
  for (int32_t i = slot.IndexOf(this); i > 0 && !slot[i - 1]->IsComplete();) {
    if (!MoveUp())
      break;
    SlotMatches(this, slot);
    const int32_t next = slot.IndexOf(this);
    if (next >= i)
      break;
    i = next;
  }
}

void TMatch::MoveIncompleteMatch() {
  if (!Planned(this) || IsComplete())
    return;
  TMatchList slot;
  SlotMatches(this, slot);
  for (int32_t i = slot.IndexOf(this); i >= 0 && i + 1 < slot.Count() && slot[i + 1]->IsComplete();) {
    if (!MoveDown())
      break;
    SlotMatches(this, slot);
    const int32_t next = slot.IndexOf(this);
    if (next <= i)
      break;
    i = next;
  }
}

// ---- conflicts and presence -----------------------------------------------------------------------

bool TMatch::Conflicts(const TMatch* match) const {
  // A match never clashes with itself, also when it is planned for a day only.
  if (!match || match == this)
    return false;
  if (TimeOf(FPlayTime) != 0) {
    if (match->PlayTime() != FPlayTime)
      return false;
    return match->Draw() != FDraw && !IsExclusiveWith(match);
  }
  if (!Tournament())
    return false;
  const int32_t round = FirstCellRound(this);
  return round != -1 && round == FirstCellRound(match) && DateOf(FPlayTime) == DateOf(match->PlayTime()) &&
         !IsExclusiveWith(match);
}

bool TMatch::IsComplete() const {
  const bool doubles = IsDoublesMatch(this);
  const TTournament* tournament = Tournament();
  if (tournament && tournament->CheckInType == 1) {
    const std::array<TPlayer*, 4> players = MatchPlayers(this);
    auto in = [](const TPlayer* player) { return player && player->CheckedIn; };
    if (doubles)
      return in(players[0]) && in(players[1]) && in(players[2]) && in(players[3]);
    return in(players[0]) && in(players[2]);
  }
  const int32_t needed = doubles ? (1 | 2 | 4 | 8) : (1 | 4);
  return (Status & needed) == needed;
}

bool TMatch::ReadyToPlay() const {
  if (!IsComplete() || FWinner != 0 || OnCourt())
    return false;
  for (const TPlayer* player : MatchPlayers(this))
    if (player && player->IsPlaying)
      return false;
  return true;
}

TMatch* TMatch::PlayerNextMatchOnThisDay(TPlayer* player) const {
  if (!player || !Tournament())
    return nullptr;
  TMatchList matches;
  player->ScheduledMatches(matches);
  const TDateTime date = DateOf(FPlayTime);
  const int32_t round = RoundOnDate(this, FPlayTime);
  TMatchList later;
  for (TMatch* match : matches) {
    if (match == this || DateOf(match->PlayTime()) != date || TimeOf(match->PlayTime()) <= TimeOf(FPlayTime))
      continue;
    const int32_t otherRound = RoundOnDate(match, match->PlayTime());
    if (round != -1 && otherRound != -1 && otherRound < round)
      continue;
    later.Add(match);
  }
  later.SortTime();
  return later.First();
}

bool TMatch::IsPlayerConfirmed(const TPlayer* player) const {
  if (!player)
    return false;
  for (const TPlayer* own : MatchPlayers(this))
    if (own == player)
      return true;
  return false;
}

// ---- match warnings ---------------------------------------------------------------------------------

bool TMatch::IsPlayerWarned(TPlayer* player) const {
  if (!player)
    return false;
  const TMatchWarning* confirmation = player->MatchWarnings().LastConfirmation(this);
  return confirmation && confirmation->PlayTime == FPlayTime;
}

void TMatch::SetPlayerWarned(TPlayer* player, bool Warned) {
  if (!IsPlayerConfirmed(player))
    return;
  TMatchWarning* warning = CheckMatchPlayerWarnings(player);
  if (!warning)
    return;
  if (Warned)
    warning->Status = mwConfirmed;
  else if (warning->Status != mwOpen && warning->Status != mwSentSMS && warning->Status != mwSentEmail)
    warning->Status = mwOpen;
  warning->Save();
  if (Warned)
    CleanMatchWarnings(player);
}

TMatchWarning* TMatch::CheckMatchPlayerWarnings(TPlayer* player) {
  TTournament* tournament = Tournament();
  if (!player || !tournament)
    return nullptr;
  TMatchWarningList& warnings = player->MatchWarnings();
  // An open warning of an earlier play time was never sent: it goes.
  std::vector<TMatchWarning*> stale;
  for (TMatchWarning* warning : warnings)
    if (warning->Match() == this && warning->Status == mwOpen && warning->PlayTime != FPlayTime)
      stale.push_back(warning);
  for (TMatchWarning* warning : stale)
    warning->Delete();
  if (FWinner != 0)
    return nullptr;
  warnings.Sort();
  TMatchWarning* confirmed = nullptr;
  TMatchWarning* other = nullptr;
  for (TMatchWarning* warning : warnings) {
    if (warning->Match() != this)
      continue;
    if (warning->Status == mwConfirmed)
      confirmed = warning;
    else if (warning->PlayTime == FPlayTime)
      other = warning;
  }
  if (confirmed && confirmed->PlayTime == FPlayTime)
    return confirmed;
  if (other)
    return other;
  if (!confirmed && !Planned(this))
    return nullptr;
  TMatchWarning* warning = tournament->MatchWarnings().Add();
  warning->SetPlayer(player);
  warning->SetMatch(this);
  warning->DrawName = DrawName();
  warning->PlayTime = FPlayTime;
  warning->TimeStamp = tournament->Context().Clock().Now();
  warning->Status = mwOpen;
  warning->Save();
  return warning;
}

void TMatch::CleanMatchWarnings(TPlayer* player) {
  if (!player)
    return;
  const TMatchWarningList& warnings = player->MatchWarnings();
  TMatchWarning* confirmed = nullptr;
  TMatchWarning* other = nullptr;
  TMatchWarning* sent = nullptr;
  for (int32_t i = warnings.Count() - 1; i >= 0; --i) {
    TMatchWarning* warning = warnings[i];
    if (warning->Match() != this)
      continue;
    if (warning->Status == mwConfirmed) {
      if (!confirmed)
        confirmed = warning;
    } else if (!other) {
      other = warning;
    }
    if ((warning->Status == mwSentSMS || warning->Status == mwSentEmail) && !sent)
      sent = warning;
  }
  // A confirmation newer than the other warning makes that one obsolete.
  if (confirmed && other && confirmed->TimeStamp > other->TimeStamp)
    other = nullptr;
  std::vector<TMatchWarning*> obsolete;
  for (TMatchWarning* warning : warnings)
    if (warning->Match() == this && warning != confirmed && warning != other && warning != sent)
      obsolete.push_back(warning);
  for (TMatchWarning* warning : obsolete)
    warning->Delete();
}

void TMatch::CheckMatchWarnings() {
  const std::array<TPlayer*, 4> players = MatchPlayers(this);
  for (TPlayer* player : players)
    if (player)
      CheckMatchPlayerWarnings(player);
  for (TPlayer* player : players)
    if (player)
      CleanMatchWarnings(player);
}

bool TMatch::CheckOfficalNeutrality(const TOfficial* official) const {
  TModelServices* services = ServicesOf(this);
  if (!official || !services)
    return false;
  const TCountry* country = services->OfficialCountry(official);
  const TClub* club = services->OfficialClub(official);
  for (const TPlayer* player : MatchPlayers(this))
    if (player && ((country && player->Country == country) || (club && player->Club() == club)))
      return true;
  return false;
}
