#include "scheduling/gui/matchprioritiesform.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>

namespace {

bool SeededInStage(const TMatch* match, const TEntry* entry) {
  const TDraw* draw = match->Draw();
  const TStageEntry* stageEntry = draw && draw->Stage() ? entry->StageEntries().FindStage(draw->Stage()) : nullptr;
  return stageEntry && stageEntry->Seed1 != 0;
}

// Players 1 and 2 of side 1, then of side 2.
std::array<TPlayer*, 4> UrgentMatchPlayers(const TMatch* match) {
  const TEntry* entry1 = match->Entry1();
  const TEntry* entry2 = match->Entry2();
  return {entry1 ? entry1->Player1() : nullptr, entry1 ? entry1->Player2() : nullptr,
          entry2 ? entry2->Player1() : nullptr, entry2 ? entry2->Player2() : nullptr};
}

}  // namespace

TMatchPrioritiesForm::TMatchPrioritiesForm(TTournament& tournament) : FTournament(tournament) {
  PlanMatch = [](TMatch* match) { match->Plan(); };
}

int32_t TMatchPrioritiesForm::MaxMatchesToFinal(TPlayer* player) {
  auto found = FToFinal.constFind(player);
  if (found != FToFinal.constEnd())
    return *found;
  const int32_t value = player->MaxMatchesToFinal();
  FToFinal.insert(player, value);
  return value;
}

int32_t TMatchPrioritiesForm::Priority(TMatch* match) {
  int32_t priority = 0;
  if (const TEntry* entry1 = match->Entry1())
    priority = SeededInStage(match, entry1) ? 4 : 0;
  else if (const TEntry* entry2 = match->Entry2())
    priority = SeededInStage(match, entry2) ? 4 : 0;
  priority += match->NotAvailablePercentage() / 4;
  int32_t toFinal = 0;
  for (TPlayer* player : UrgentMatchPlayers(match))
    if (player)
      toFinal = std::max(toFinal, MaxMatchesToFinal(player));
  match->SchedulePriority = priority + 4 * toFinal;
  return match->SchedulePriority;
}

void TMatchPrioritiesForm::Fill() {
  FToFinal.clear();
  MatchList.Clear();
  for (TMatch* match : FTournament.UnscheduledMatches())
    if (match->Entry1() && match->Entry2()) {
      MatchList.Add(match);
      Priority(match);
    }
  std::vector<TMatch*> sorted(MatchList.begin(), MatchList.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TMatch* a, const TMatch* b) { return a->SchedulePriority > b->SchedulePriority; });
  MatchList.Clear();
  Rows.clear();
  for (TMatch* match : sorted) {
    MatchList.Add(match);
    TMatchRow row;
    row.Match = match;
    row.Draw = match->Draw() ? match->Draw()->DrawName() : QString();
    row.Round = match->RoundName;
    row.Team1 = match->Team1(true, false, true);
    row.Team2 = match->Team2(true, false, true);
    for (TPlayer* player : UrgentMatchPlayers(match))
      if (player)
        row.Matches = std::max(row.Matches, MaxMatchesToFinal(player));
    row.NotAvailable = match->NotAvailablePercentage();
    row.Priority = Priority(match);
    Rows.push_back(row);
  }
  Select(Rows.empty() ? -1 : 0);
}

void TMatchPrioritiesForm::Select(int32_t row) {
  Selected = row >= 0 && row < int32_t(Rows.size()) ? row : -1;
  Players.clear();
  TMatch* match = SelectedMatch();
  if (!match)
    return;
  for (TPlayer* player : UrgentMatchPlayers(match)) {
    if (!player)
      continue;
    TPlayerRow line;
    line.Player = player;
    line.Name = player->FormatName();
    line.Female = player->Gender == 2;
    for (const TEntry* entry : player->Entries())
      if (entry->Active() && entry->Event())
        line.ActiveEvents += entry->Event()->FullName() + QStringLiteral("  ");
    line.Matches = MaxMatchesToFinal(player);
    line.NotAvailable = player->NotAvailablePercentage(true);
    Players.push_back(line);
  }
}

TMatch* TMatchPrioritiesForm::SelectedMatch() const {
  return Selected >= 0 ? Rows[size_t(Selected)].Match : nullptr;
}

void TMatchPrioritiesForm::PlanSelected() {
  TMatch* match = SelectedMatch();
  if (!match)
    return;
  PlanMatch(match);
  if (match->PlayTime() != 0)
    Fill();
}
