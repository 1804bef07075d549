// Figures the reports and the overview page show about the whole tournament: match
// durations by round, court use per day, each event's progress, the event winners, and the
// information record and players a form needs. Each list is made from scratch and reads
// the model only.
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/dailymatchdata.h"
#include "model/information/eventinfo.h"
#include "model/information/eventstatistic.h"
#include "model/information/eventwinner.h"
#include "model/information/playercheck.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/people/teamplayer.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"

#include <cmath>

namespace str::statistics {
inline constexpr TStringEntry Qualification{0, "Qualification"};
inline constexpr TStringEntry Total{0, "Total"};
}  // namespace str::statistics

namespace {
// Whole minutes between two moments, halves to the even neighbour. Both are taken to the
// millisecond first, so 30 seconds is exactly half a minute.
int32_t MinutesBetween(TDateTime from, TDateTime to) {
  const auto ms = [](TDateTime value) { return std::llround(value * MSecsPerDay); };
  return RoundInt(static_cast<double>(ms(to) - ms(from)) / 60000.0);
}

// Counts one match's value into place r of a statistic.
void CountInto(TEventStatistic& statistic, int32_t r, int32_t value) {
  statistic.Matches[r] = CheckedAdd(statistic.Matches[r], 1);
  statistic.TotalTime[r] = CheckedAdd(statistic.TotalTime[r], value);
  statistic.Average[r] = static_cast<double>(statistic.TotalTime[r]) / statistic.Matches[r];
  if (value > 0 && value < statistic.Minimum[r])
    statistic.Minimum[r] = value;
  if (value > statistic.Maximum[r])
    statistic.Maximum[r] = value;
}

// The "Total" row of a statistics collection: place by place the sums, the lowest positive
// minimum and the highest maximum of the rows before it.
void AddTotal(TEventStatistics& statistics) {
  if (statistics.IsEmpty())
    return;
  const int32_t rows = statistics.Count();
  TEventStatistic* total = statistics.Add();
  total->Caption = LoadStr(str::statistics::Total);
  for (int32_t r = 1; r <= 10; ++r) {
    for (int32_t i = 0; i < rows; ++i) {
      const TEventStatistic* row = statistics[i];
      total->TotalTime[r] = CheckedAdd(total->TotalTime[r], row->TotalTime[r]);
      total->Matches[r] = CheckedAdd(total->Matches[r], row->Matches[r]);
      if (row->Minimum[r] > 0 && row->Minimum[r] < total->Minimum[r])
        total->Minimum[r] = row->Minimum[r];
      if (row->Maximum[r] > total->Maximum[r])
        total->Maximum[r] = row->Maximum[r];
    }
    total->Average[r] =
        total->Matches[r] == 0 ? 0 : static_cast<double>(total->TotalTime[r]) / total->Matches[r];
  }
  total->Totalize();
}

bool IsWalkover(int32_t scoreStatus) {
  return scoreStatus == 1 || scoreStatus == 6 || scoreStatus == 15;
}

void SetAverageMinutes(TEventInfo& info) {
  const int32_t played = CheckedSub(info.NumPlayed, info.Walkovers);
  info.AvgMinutes = played > 0 ? static_cast<double>(info.Minutes) / played : 0;
}

// Adds the winners at one place of a draw.
void AddWinners(TEventWinnerList& list, TEvent* event, TDraw* draw, int32_t position) {
  TEntryList entries;
  draw->WinnerByPos(entries, position);
  for (TEntry* entry : entries) {
    TEventWinner* winner = list.Add();
    winner->Event = event;
    winner->Entry = entry;
    winner->Draw = draw;
    winner->Position = position;
  }
}
}  // namespace

void TTournament::MakeEventStatistics(int32_t statisticsType) {
  FEventStatisticsM->Clear();
  FEventStatisticsQ->Clear();
  for (TEvent* event : Events()) {
    TEventStatistic* qualifying = FEventStatisticsQ->Add();
    qualifying->Caption = event->FullName() + QStringLiteral(" - ") + LoadStr(str::statistics::Qualification);
    TEventStatistic* main = FEventStatisticsM->Add();
    main->Caption = event->FullName();
    bool hasMain = false, hasOther = false;
    for (TDraw* draw : event->Draws()) {
      const bool isMain = draw->Stage() && draw->Stage()->StageType == stageMainDraw;
      (isMain ? hasMain : hasOther) = true;
      TEventStatistic& statistic = isMain ? *main : *qualifying;
      for (TMatch* match : draw->Matches()) {
        if (!match->IsMatch() || !match->IsPlayable() || match->Winner() == 0 || match->ScoreStatus() != 0)
          continue;
        int32_t r = match->MaxRoundsToFinal(true, false, false);
        if (r == 0)
          r = match->RoundNr;
        if (r < 1 || r > 10)
          continue;
        CountInto(statistic, r, statisticsType == 1 ? match->Duration() : match->Shuttles);
      }
      statistic.Totalize();
    }
    if (!hasMain)
      FEventStatisticsM->Remove(main);
    if (!hasOther)
      FEventStatisticsQ->Remove(qualifying);
  }
  AddTotal(*FEventStatisticsM);
  AddTotal(*FEventStatisticsQ);
}

void TTournament::MakeDailyMatchDataList() {
  FDailyMatchDatas->Clear();
  TMatchList matches;
  for (TMatch* match : Matches())
    if (match->IsMatch() && match->Winner() != 0 && match->PlayTime() != 0 && match->StartTime != 0 &&
        match->EndTime != 0 && match->Court())
      matches.Add(match);
  matches.SortDateCourtTime();

  const TMatch* previous = nullptr;
  for (TMatch* match : matches) {
    const TMatch* before = previous;
    previous = match;
    TTournamentDay* day = TournamentDays().ItemByDate(match->PlayTime());
    if (!day)
      continue;
    TDailyMatchData* data = FDailyMatchDatas->Find(day, match->Court());
    if (data->StartTime == 0 || data->StartTime > match->StartTime)
      data->StartTime = match->StartTime;
    if (match->EndTime > data->EndTime)
      data->EndTime = match->EndTime;
    data->NumMatches = CheckedAdd(data->NumMatches, 1);
    data->Duration = CheckedAdd(data->Duration, match->Duration());
    if (TimeOf(match->PlayTime()) != 0) {
      data->NumDelay = CheckedAdd(data->NumDelay, 1);
      data->Delay = CheckedAdd(data->Delay, MinutesBetween(match->PlayTime(), match->StartTime));
    }
    if (before && DateOf(before->PlayTime()) == DateOf(match->PlayTime()) &&
        before->Court() == match->Court()) {
      const int32_t gap = MinutesBetween(before->EndTime, match->StartTime);
      if (gap > 0) {
        data->NumEmpty = CheckedAdd(data->NumEmpty, 1);
        data->EmptyTime = CheckedAdd(data->EmptyTime, gap);
      }
    }
  }
}

void TTournament::MakeEventInfoList() {
  FEventInfoList->Clear();
  const int32_t days = TournamentDays().Count();
  for (TEvent* event : Events()) {
    TEventInfo* info = FEventInfoList->Add();
    info->Event = event;
    info->EventName = event->FullName();
    for (const TEntry* entry : event->Entries()) {
      ++info->NumEntries;
      ++(entry->Matches().IsEmpty() ? info->NotInDraw : info->Entered);
    }
    info->MatchesPerDay.assign(days + 2, 0);
    for (TDraw* draw : event->Draws())
      for (TMatch* match : draw->Matches()) {
        if (!match->IsMatch())
          continue;
        const bool playable = match->IsPlayable();
        const bool completed = match->Completed();
        if (playable) {
          info->NumMatches = CheckedAdd(info->NumMatches, 1);
          if (completed) {
            info->NumPlayed = CheckedAdd(info->NumPlayed, 1);
            if (IsWalkover(match->ScoreStatus()))
              info->Walkovers = CheckedAdd(info->Walkovers, 1);
            info->Sets = CheckedAdd(info->Sets, match->SetCount());
            info->Games = CheckedAdd(info->Games, CheckedAdd(match->GamesFor(), match->GamesAgainst()));
            info->Minutes = CheckedAdd(info->Minutes, match->Duration());
          } else if (match->PlayTime() == 0) {
            info->NumPlan = CheckedAdd(info->NumPlan, 1);
          }
        }
        const TTournamentDay* day =
            match->PlayTime() != 0 ? TournamentDays().ItemByDate(match->PlayTime()) : nullptr;
        if (day)
          ++info->MatchesPerDay[TournamentDays().IndexOf(day)];
        else if (playable && !completed)
          ++info->MatchesPerDay[days];
      }
    int32_t sum = 0;
    for (int32_t i = 0; i <= days; ++i)
      sum = CheckedAdd(sum, info->MatchesPerDay[i]);
    info->MatchesPerDay[days + 1] = sum;
    SetAverageMinutes(*info);
  }

  const int32_t rows = FEventInfoList->Count();
  TEventInfo* total = FEventInfoList->Add();
  total->EventName = LoadStr(str::statistics::Total);
  total->MatchesPerDay.assign(days + 2, 0);
  for (int32_t i = 0; i < rows; ++i) {
    const TEventInfo* row = (*FEventInfoList)[i];
    for (auto [sum, value] : {std::pair{&total->NumEntries, row->NumEntries},
                              {&total->NotInDraw, row->NotInDraw},
                              {&total->Entered, row->Entered},
                              {&total->NumMatches, row->NumMatches},
                              {&total->NumPlan, row->NumPlan},
                              {&total->NumPlayed, row->NumPlayed},
                              {&total->Walkovers, row->Walkovers},
                              {&total->Sets, row->Sets},
                              {&total->Games, row->Games},
                              {&total->Minutes, row->Minutes}})
      *sum = CheckedAdd(*sum, value);
    for (int32_t d = 0; d < days + 2; ++d)
      total->MatchesPerDay[d] = CheckedAdd(total->MatchesPerDay[d], row->MatchesPerDay[d]);
  }
  SetAverageMinutes(*total);
}

void TTournament::MakeEventWinnerList(TEventWinnerList& list, bool semis, bool consolationWinners,
                                      bool consolationRunnersUp) {
  Events().Sort(Sport() != 13);
  for (TEvent* event : Events()) {
    const TStage* lastStage = event->Stages().LastStage(true);
    for (TDraw* draw : event->Draws()) {
      if (!lastStage || draw->Stage() != lastStage || !draw->Ready() || draw->Position != 1)
        continue;
      for (int32_t position = 1; position <= (semis ? 4 : 2); ++position)
        AddWinners(list, event, draw, position);
      if (draw->Consolation != 0) {
        if (consolationWinners)
          AddWinners(list, event, draw, -1);
        if (consolationRunnersUp)
          AddWinners(list, event, draw, -2);
      }
    }
  }
}

TTournamentInformation* TTournament::EventTournamentInformation(const TEvent* event) const {
  if (FContext.Edition() != edRERUD)
    return TournamentInformation;
  if (event) {
    if (event->Gender == 1 || event->Gender == 4)
      return MensInformation;
    if (event->Gender == 2 || event->Gender == 5)
      return WomensInformation;
    return TournamentInformation;
  }
  bool men = false, women = false;
  for (const TEvent* item : Events()) {
    men = men || item->Gender == 1;
    women = women || item->Gender == 2;
  }
  if (men && !women)
    return MensInformation;
  if (women && !men)
    return WomensInformation;
  return TournamentInformation;
}

void TTournament::GetTennisKidsPlayers(const TDraw* draw, TPlayerList& players) const {
  players.Clear();
  if (!draw)
    return;
  for (TPlayer* team : Teams()) {
    if (team->DrawID != draw->ID())
      continue;
    for (TTeamPlayer* member : team->TeamPlayers())
      if (member->Team() == team && member->Player() && !players.Contains(member->Player()))
        players.Add(member->Player());
  }
}

void TTournament::ForgetInDerivedLists(const TEntity* entity) {
  auto drop = [](auto& list, auto refers) {
    for (int32_t i = list.Count() - 1; i >= 0; --i)
      if (refers(list[i]))
        list.Remove(list[i]);
  };
  drop(*FEventInfoList, [&](const TEventInfo* info) { return info->Event == entity; });
  drop(*FDailyMatchDatas,
       [&](const TDailyMatchData* data) { return data->TournamentDay == entity || data->Court == entity; });
  drop(*FPlayerCheckList, [&](const TPlayerCheck* check) { return check->Player == entity; });
}
