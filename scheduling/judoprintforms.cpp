#include "scheduling/judoprintforms.h"

#include "model/events/event.h"
#include "model/events/eventlist.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/eventscheduleblock.h"

#include <algorithm>

namespace {

void AddOnce(TEntryList& list, TEntry* entry) {
  if (!list.Contains(entry))
    list.Add(entry);
}

template <class T>
void SetChecked(std::vector<T*>& selected, T* item, bool checked) {
  const auto at = std::find(selected.begin(), selected.end(), item);
  if (checked && at == selected.end())
    selected.push_back(item);
  else if (!checked && at != selected.end())
    selected.erase(at);
}

bool NameContains(const QString& name, const QString& search) {
  const QString key = search.trimmed().toLower();
  return key.isEmpty() || name.toLower().contains(key);
}

}  // namespace

std::vector<TEntry*> CollectWeighListEntries(const std::vector<TEventScheduleBlock*>& blocks,
                                             const std::vector<TLeague*>& leagues,
                                             const std::vector<TEvent*>& events, bool merge) {
  TEntryList list;
  const auto addEvent = [&list](const TEvent* event) {
    for (TEntry* entry : event->Entries())
      AddOnce(list, entry);
  };
  for (const TEventScheduleBlock* block : blocks)
    for (const TEvent* event : block->Events())
      addEvent(event);
  for (const TLeague* league : leagues)
    for (const TEvent* event : league->Events())
      addEvent(event);
  for (const TEvent* event : events)
    addEvent(event);
  if (merge)
    list.SortPlayerName();
  else
    list.SortName();
  return {list.begin(), list.end()};
}

TWeighCardsForm::TWeighCardsForm(TTournament& tournament) {
  TClubList clubs;
  for (TClub* club : tournament.Clubs())
    clubs.Add(club);
  clubs.Sort();
  ClubList.assign(clubs.begin(), clubs.end());
  TPlayerList players;
  for (TPlayer* player : tournament.Players())
    players.Add(player);
  players.SortName();
  PlayerList.assign(players.begin(), players.end());
}

std::vector<TClub*> TWeighCardsForm::ShownClubs(const QString& search) const {
  std::vector<TClub*> shown;
  for (TClub* club : ClubList)
    if (NameContains(club->Name, search))
      shown.push_back(club);
  return shown;
}

std::vector<TPlayer*> TWeighCardsForm::ShownPlayers(const QString& search) const {
  std::vector<TPlayer*> shown;
  for (TPlayer* player : PlayerList)
    if (NameContains(player->FormatName(), search))
      shown.push_back(player);
  return shown;
}

void TWeighCardsForm::CheckClub(TClub* club, bool checked) {
  SetChecked(SelectedClubs, club, checked);
}

void TWeighCardsForm::CheckPlayer(TPlayer* player, bool checked) {
  SetChecked(SelectedPlayers, player, checked);
}

std::vector<TEntry*> TWeighCardsForm::Entries(const std::vector<TEventScheduleBlock*>& blocks, int32_t page) const {
  TEntryList list;
  if (page == 0)
    for (const TEventScheduleBlock* block : blocks)
      for (const TEvent* event : block->Events())
        for (TEntry* entry : event->Entries())
          AddOnce(list, entry);
  if (page == 1)
    for (const TClub* club : SelectedClubs)
      for (const TPlayer* player : club->Players())
        for (TEntry* entry : player->Entries())
          AddOnce(list, entry);
  if (page == 2)
    for (const TPlayer* player : SelectedPlayers)
      for (TEntry* entry : player->Entries())
        AddOnce(list, entry);
  if (list.IsEmpty())
    return {};
  if (SortOrder == 1)
    list.SortName();
  else
    list.SortClubPlayer();
  if (Stacked)
    list.SortStacked(4);
  return {list.begin(), list.end()};
}

std::vector<TClub*> CoachClubs(const TTournament& tournament, const TTournamentDay* day) {
  TClubList clubs;
  for (TClub* club : tournament.Clubs())
    if (club->CoachCards(day) > 0)
      clubs.Add(club);
  clubs.Sort();
  return {clubs.begin(), clubs.end()};
}

std::vector<TClub*> CoachCardClubs(const TTournament& tournament, const TTournamentDay* day) {
  std::vector<TClub*> cards;
  for (TClub* club : CoachClubs(tournament, day))
    for (int32_t i = club->CoachCards(day); i > 0; --i)
      cards.push_back(club);
  return cards;
}

std::vector<TEvent*> MatPlanningEvents(const std::vector<TEventScheduleBlock*>& blocks) {
  std::vector<TEvent*> events;
  for (TEventScheduleBlock* block : blocks) {
    block->Events().SortDisplayOrder();
    events.insert(events.end(), block->Events().begin(), block->Events().end());
  }
  return events;
}
