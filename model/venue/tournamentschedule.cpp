#include "model/venue/tournamentschedule.h"

#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

TTournamentSchedule::TTournamentSchedule(TCollectionBase* collection) : TEntity(collection, 0) {}

void TTournamentSchedule::Save() {
  SaveEntity(this, &TKorvelTransaction::TournamentScheduleListSave, TQueueMode::Always,
             &TTournament::OnSaveTournamentSchedule);
}

void TTournamentSchedule::SetMatch(TMatch* value) {
  if (FMatch && FMatch->TournamentSchedule() == this)
    FMatch->SetTournamentSchedule(nullptr);
  FMatch = value;
  if (FMatch)
    FMatch->SetTournamentSchedule(this);
}

void TTournamentSchedule::Delete() {
  if (FMatch && FMatch->TournamentSchedule() == this)
    FMatch->SetTournamentSchedule(nullptr);
  if (TTournament* tournament = Tournament())
    for (TMatch* match : tournament->Matches())  // a row may be the schedule of another match
      if (match->TournamentSchedule() == this)
        match->SetTournamentSchedule(nullptr);
  FMatch = nullptr;
  TournamentDay = nullptr;
  Location = nullptr;
  DeleteEntity(this, nullptr, &TKorvelTransaction::TournamentScheduleListSave,
               &TTournament::OnDeleteTournamentSchedule);
}

void TTournamentSchedule::GetMatches(TMatchList& list) const {
  list.Clear();
  if (!FMatch)
    return;
  FMatch->MatchesInSameRoundName(list, true);
  list.FilterMatches(MatchFilter);
}

void TTournamentSchedule::Calculate() {
  NumMatches = 0;
  NumScheduled = 0;
  if (!FMatch)
    return;
  TMatchList matches;
  GetMatches(matches);
  for (const TMatch* match : matches) {
    if (!match->IsPlayable())
      continue;
    ++NumMatches;
    if (match->PlayTime() != 0)
      ++NumScheduled;
  }
}

namespace {
// Rows of one day by location where both have one, then by their place in the day's list.
int32_t CompareDisplayOrder(const TTournamentSchedule* a, const TTournamentSchedule* b) {
  if (a->Location && b->Location)
    if (const int32_t c = CompareInt(a->Location->ID(), b->Location->ID()))
      return c;
  return CompareInt(a->SortOrder, b->SortOrder);
}

TDateTime RowDate(const TTournamentSchedule* row) {
  return row->TournamentDay ? DateOf(row->TournamentDay->Date) : 0;
}
}  // namespace

void TTournamentScheduleList::SortDisplayOrder() {
  ExchangeSortList(*this, CompareDisplayOrder);
}

void TTournamentSchedules::Find(const TMatch* match, TTournamentScheduleList& list) const {
  list.Clear();
  if (!match)
    return;
  for (TTournamentSchedule* row : *this) {
    const TMatch* other = row->Match();
    if (other && other->Draw() == match->Draw() && other->RoundName == match->RoundName)
      list.Add(row);
  }
}

void TTournamentSchedules::Sort() {
  ExchangeSort(
      Count(), [this](int32_t i) { return Items(i); }, [this](int32_t i, int32_t j) { Exchange(i, j); },
      [](const TTournamentSchedule* a, const TTournamentSchedule* b) {
        const TDateTime x = RowDate(a), y = RowDate(b);
        if (x != y)
          return x < y ? -1 : 1;
        return CompareDisplayOrder(a, b);
      });
}
