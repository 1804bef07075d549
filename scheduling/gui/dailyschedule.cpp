#include "scheduling/gui/dailyschedule.h"

#include "foundation/randomsource.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamentschedule.h"
#include "scheduling/gui/filloopform.h"
#include "scheduling/orderofplaylayout.h"
#include "scheduling/planengine.h"

#include <algorithm>
#include <utility>

TDailyMatch::TDailyMatch(TMatch* match, TTournamentSchedule* row, int32_t scheduleRoundOrder, IRandomSource& random)
    : RandomValue(int32_t(random.Below(10000)) + 1),
      FMatch(match),
      FTournamentSchedule(row),
      FScheduleRoundOrder(scheduleRoundOrder) {}

TDailyMatch* TDailyMatchList::Add(std::unique_ptr<TDailyMatch> item) {
  Items.push_back(std::move(item));
  return Items.back().get();
}

int32_t TDailyMatchList::Compare(int32_t order, const TDailyMatch& a, const TDailyMatch& b) {
  const int32_t pa = a.Match()->Planning(), pb = b.Match()->Planning();
  const auto firstOf = [](std::initializer_list<int32_t> keys) {
    for (int32_t key : keys)
      if (key != 0)
        return key;
    return 0;
  };
  switch (order) {
    case 1:
      return firstOf({a.ScheduleRoundOrder() - b.ScheduleRoundOrder(), pa - pb});
    case 2:
      return firstOf({a.ScheduleRoundOrder() - b.ScheduleRoundOrder(), pb - pa});
    case 3: {
      const int32_t sharedA = a.HighestPriority > 1 ? 0 : 1, sharedB = b.HighestPriority > 1 ? 0 : 1;
      return firstOf({sharedA - sharedB, a.ScheduleRoundOrder() - b.ScheduleRoundOrder(),
                      b.HighestPriority - a.HighestPriority, b.TotalPriority - a.TotalPriority, pa - pb});
    }
    case 4:
      return firstOf({b.HighestPriority - a.HighestPriority, a.RandomValue - b.RandomValue});
    default:
      return 0;
  }
}

int32_t TDailyMatchList::CompareWithinDraw(const TDailyMatch& a, const TDailyMatch& b) {
  if (a.Match()->Draw() != b.Match()->Draw())
    return 0;
  for (int32_t key : {a.Match()->RoundNr - b.Match()->RoundNr, b.HighestPriority - a.HighestPriority,
                      a.RandomValue - b.RandomValue, b.TotalPriority - a.TotalPriority,
                      a.Match()->Planning() - b.Match()->Planning()})
    if (key != 0)
      return key;
  return 0;
}

void TDailyMatchList::SortSchedule() {
  const auto pass = [this](auto compare) {
    const size_t n = Items.size();
    for (size_t i = 0; i + 1 < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (compare(*Items[i], *Items[j]) > 0)
          std::swap(Items[i], Items[j]);
  };
  if (MatchOrder < 1 || MatchOrder > 4)
    return;
  pass([this](const TDailyMatch& a, const TDailyMatch& b) { return Compare(MatchOrder, a, b); });
  if (MatchOrder == 4)
    pass(&CompareWithinDraw);
}

TPlayerMatchInfo* TPlayerMatchInfoList::FindPlayer(TPlayer* player) {
  if (!player)
    return nullptr;
  for (const auto& info : FItems)
    if (info->Player == player)
      return info.get();
  FItems.push_back(std::make_unique<TPlayerMatchInfo>());
  FItems.back()->Player = player;
  return FItems.back().get();
}

TDailyScheduleRunner::TDailyScheduleRunner(TTournament& tournament, IUserInterface& ui, IRandomSource& random)
    : FTournament(tournament), FUI(ui), FRandom(random) {}

void TDailyScheduleRunner::BuildDailyMatchList(TDailyMatchList& list, TMatchList& matches) {
  FTournament.TournamentSchedules().Sort();
  TPlayerMatchInfoList infos;
  int32_t order = 0;
  for (TTournamentSchedule* row : FTournament.TournamentSchedules()) {
    if (row->TournamentDay != Day)
      continue;
    ++order;  // every row of the day counts, also one without matches
    TMatchList rowMatches;
    row->GetMatches(rowMatches);
    rowMatches.SortPlanningAsc();
    for (TMatch* match : rowMatches) {
      if (!match->IsPlayable() || match->Winner() != 0)
        continue;
      matches.Add(match);
      list.Add(std::make_unique<TDailyMatch>(match, row, order, FRandom));
      TPlayerList players;
      match->GetPotentialPlayers(players);
      for (TPlayer* player : players)
        if (TPlayerMatchInfo* info = infos.FindPlayer(player))
          ++info->NumMatches;
    }
  }
  for (const auto& daily : list.Items) {
    TPlayerList players;
    daily->Match()->GetPotentialPlayers(players);
    for (TPlayer* player : players)
      if (TPlayerMatchInfo* info = infos.FindPlayer(player)) {
        daily->HighestPriority = std::max(daily->HighestPriority, info->NumMatches);
        daily->TotalPriority += info->NumMatches;
      }
  }
  list.MatchOrder = Settings.MatchOrder;
  list.SortSchedule();
}

void UpdateEventStatuses(const TMatchList& matches) {
  std::vector<TEvent*> events;
  for (TMatch* match : matches) {
    TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    if (event && std::find(events.begin(), events.end(), event) == events.end())
      events.push_back(event);
  }
  for (TEvent* event : events)
    event->UpdateStatus();
}

int32_t TDailyScheduleRunner::PlaceAll(const std::function<bool(const TDailyMatch&)>& place,
                                       const std::function<void()>& after) {
  int32_t placed = 0;
  TBusyCursor busy(FUI);
  TDailyMatchList list;
  TMatchList matches;
  // The queue is committed also when a step raises, with what was placed so far.
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
  BuildDailyMatchList(list, matches);
  FTotal = list.Count();
  for (const auto& daily : list.Items)
    if (place(*daily))
      ++placed;
  UpdateEventStatuses(matches);
  after();
  change.Commit();
  return placed;
}

bool TDailyScheduleRunner::PlanMatchOnTime(const TDailyMatch& daily) {
  TTournamentSchedule* row = daily.TournamentSchedule();
  TMatch* match = daily.Match();
  TPlanEngine engine;
  engine.InitPlanning = true;
  engine.SetTournament(&FTournament);
  engine.SetMatch(match);
  engine.SetLocation(row->Location);
  engine.SetCourt(nullptr);
  engine.MaxMatchesPerTimeSlotType = match->Draw() && match->Draw()->IsRoundRobin() ? 1 : 0;
  engine.UpdatePlanCourts(row->Location, nullptr, nullptr);
  engine.MaxMatchesPerTimeSlot = 0;  // the stored maximum is not applied here
  engine.ForceTournamentDay = row->TournamentDay;
  engine.SetLocation(row->Location);
  engine.SetRestTime(Settings.RestTime);
  engine.SetMaxMatchesPerDay(99);
  engine.SetMaxMatchesPerEvent(99);
  engine.SetEventMaxMatchesPeriod(0);
  engine.SetMaxSinglesPerDay(99);
  engine.InitPlanning = false;
  if (!engine.GotoFirstAvailableTime() || !engine.PlanningValid())
    return false;
  const TDateTime playTime = engine.SelectedTime();
  match->SetPlayTime(playTime);
  match->CalculateMatchOrder();
  if ((Settings.AssignLocation || Settings.AssignCourts) && row->Location)
    match->SetLocation(row->Location);
  if (Settings.AssignCourts) {
    TCourt* free = nullptr;
    if (row->Location)
      for (TCourt* court : row->Location->Courts())
        if (court->Available(playTime) && !court->Busy(playTime)) {
          free = court;
          break;
        }
    match->SetCourt(free);
  }
  if (TMatch* reverse = match->ReverseMatch()) {
    reverse->SetPlayTime(playTime);
    reverse->SetCourt(match->Court());
    reverse->SetLocation(match->Location());
    reverse->Save();
  }
  match->Save();
  return true;
}

int32_t TDailyScheduleRunner::ScheduleOnTimes() {
  FTotal = 0;
  const int32_t placed = PlaceAll([this](const TDailyMatch& daily) { return PlanMatchOnTime(daily); }, [] {});
  // Told after the commit, so a failed write is never reported as scheduled.
  const QString summary = LoadStr(str::dailyschedule::Scheduled).arg(placed).arg(FTotal);
  if (placed == FTotal)
    FUI.ShowMessage(TMessageKind::Information, summary);
  else
    FUI.ShowMessage(TMessageKind::Error,
                    summary + QStringLiteral("\n\n") + LoadStr(str::dailyschedule::ChangeSettings));
  return placed;
}

bool TDailyScheduleRunner::PlanMatchInOrderOfPlay(const TDailyMatch& daily, TOrderOfPlay& orderOfPlay) {
  return PlaceInOrderOfPlay(FTournament, orderOfPlay, *daily.Match(), daily.TournamentSchedule()->Location,
                            Settings.RoundsBetweenMatches);
}

int32_t TDailyScheduleRunner::ScheduleInOrderOfPlay() {
  FTotal = 0;
  TOrderOfPlay* orderOfPlay = FTournament.OrderOfPlays().ItemByDay(Day);
  if (!orderOfPlay) {
    FUI.ShowMessage(TMessageKind::Information,
                    LoadStr(str::dailyschedule::NoOOP).arg(Day ? Day->AsString() : QString()));
    return 0;
  }
  const int32_t placed = PlaceAll(
      [this, orderOfPlay](const TDailyMatch& daily) { return PlanMatchInOrderOfPlay(daily, *orderOfPlay); },
      [orderOfPlay] { TOrderOfPlayLayout::CheckConflicts(*orderOfPlay); });
  if (placed < FTotal)
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::dailyschedule::ScheduledOOP).arg(placed).arg(FTotal) +
                                             QStringLiteral("\n\n") + LoadStr(str::dailyschedule::AddRounds));
  return placed;
}
