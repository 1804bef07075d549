#include "model/people/club.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

namespace {
TClub* FindBy(const TClubs& clubs, const QString& text, QString TClub::*field) {
  if (IsBlankText(text))
    return nullptr;
  for (TClub* club : clubs)
    if (SameTextAZ(club->*field, text))
      return club;
  return nullptr;
}
}  // namespace

TClub::TClub(TCollectionBase* collection) : TEntity(collection, -1) {}

void TClub::Save() {
  SaveEntity(this, &TKorvelTransaction::ClubListSave, TQueueMode::Always, &TTournament::OnSaveClub);
}

void TClub::Delete() {
  for (TPlayerList* members : {&FPlayers, &FTeams})
    while (!members->IsEmpty()) {
      TPlayer* player = members->Last();
      player->SetClub(nullptr);
      player->Save();
    }
  while (!FPayments.IsEmpty())
    FPayments.First()->Delete();
  if (TTournament* tournament = Tournament())
    for (TOfficial* official : tournament->Officials())
      if (official->Club == this) {
        official->Club = nullptr;
        official->Save();
      }
  SetDistrict(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::ClubListSave, &TTournament::OnDeleteClub);
}

void TClub::SetDistrict(TDistrict* value) {
  MoveReference(
      this, FDistrict, value, [](TDistrict * district) -> auto& { return district->Clubs(); });
}

TClub* TClubs::FindName(const QString& name) const {
  return FindBy(*this, name, &TClub::Name);
}
TClub* TClubs::FindClubID(const QString& clubId) const {
  return FindBy(*this, clubId, &TClub::ClubID);
}
TClub* TClubs::FindAbbreviation(const QString& abbreviation) const {
  return FindBy(*this, abbreviation, &TClub::Abbreviation);
}
TClub* TClubs::FindForeignID(const QString& foreignId) const {
  return FindBy(*this, foreignId, &TClub::ForeignID);
}

void TClubList::Sort() {
  std::vector<TClub*>& items = Data();
  for (size_t i = 0; i + 1 < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      int order = CompareTextAZ(items[i]->Name, items[j]->Name);
      if (order == 0)
        order = items[i]->ID() < items[j]->ID() ? -1 : (items[i]->ID() > items[j]->ID() ? 1 : 0);
      if (order > 0)
        std::swap(items[i], items[j]);
    }
}

Currency TClub::TotalFee() const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return {};
  TEntryList entries;
  for (const TPlayer* player : FPlayers)
    for (TEntry* entry : player->Entries())
      entries.Add(entry);
  return tournament->CalculateEntryFee(entries);
}

Currency TClub::AmountDue() const {
  return TotalFee() - FPayments.Total();
}

void TClub::CountHomeAway() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  for (TPlayer* team : FTeams) {
    TMatchList matches;
    team->MatchesToPlay(matches, true, false);
    for (TMatch* match : matches) {
      const TTournamentDay* day = tournament->TournamentDays().ItemByDate(match->PlayTime());
      TDayHomeAwayCounter* counter = day ? FDayHomeAwayCounters.ItemByDay(day) : nullptr;
      if (!counter)
        continue;
      const bool side1 = match->Player1() == team || match->Player2() == team;
      const bool side2 = match->Player3() == team || match->Player4() == team;
      if (!side1 && !side2)
        continue;
      const bool home = side1 != match->ReverseHomeAway;
      ++(home ? counter->Home : counter->Away);
      for (TTimeHomeAwayCounter* time : counter->TimeHomeAwayCounters)
        if (CompareDateTime(time->Time, match->PlayTime()) == 0)
          ++(home ? time->Home : time->Away);
    }
  }
}

int32_t TClub::JudoPlayers(const TTournamentDay* day) const {
  if (!day)
    return 0;
  int32_t count = 0;
  for (const TPlayer* player : FPlayers)
    for (const TEntry* entry : player->Entries()) {
      const TEvent* event = entry->Event();
      const TEventScheduleBlock* block = event ? event->Block() : nullptr;
      const TEventSchedule* schedule = block ? block->EventSchedule() : nullptr;
      if (schedule && schedule->TournamentDay == day)
        ++count;
    }
  return count;
}

int32_t TClub::CoachCards(const TTournamentDay* day) const {
  const TTournament* tournament = Tournament();
  if (!tournament || tournament->PlayersPerCoach <= 0)
    return 0;
  const int32_t players = JudoPlayers(day);
  const int32_t cards =
      players / tournament->PlayersPerCoach + (players % tournament->PlayersPerCoach != 0 ? 1 : 0);
  return std::min(cards, tournament->MaxCoaches);
}
