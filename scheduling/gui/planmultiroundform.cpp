#include "scheduling/gui/planmultiroundform.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "model/vocabulary/vocabulary.h"
#include "scheduling/gui/dailyschedule.h"
#include "scheduling/gui/generatescheduleform.h"
#include "scheduling/orderofplaylayout.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>

namespace {

// 1 and 2, 3 and 4, 5 and 6 cover a round together.
int32_t ComplementaryFilter(int32_t filter) {
  return filter % 2 == 1 ? filter + 1 : filter - 1;
}

void ClearSchedule(TMatch& match) {
  match.SetPlayTime(0);
  match.SetCourt(nullptr);
  match.SetLocation(nullptr);
}

}  // namespace

TPlanMultiRoundForm::TPlanMultiRoundForm(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                                         IRandomSource& random, bool useOrderOfPlay)
    : FTournament(tournament), FSettings(settings), FUI(ui), FRandom(random), FUseOrderOfPlay(useOrderOfPlay) {
  ScheduleType.Add(LoadStr(str::planmultiround::OnTimes), 0);
  if (FUseOrderOfPlay)
    ScheduleType.Add(LoadStr(str::planmultiround::UsingOOP), 1);
  ScheduleType.ItemIndex = 0;
  for (TTournamentDay* day : FTournament.TournamentDays())
    Day.AddObject(FormatDateTime(QStringLiteral("ddd"), day->Date) + QLatin1Char(' ') + FormatDateDisplay(day->Date),
                  day);
  Day.ItemIndex = Day.Count() > 0 ? 0 : -1;
  for (TLocation* location : FTournament.Locations())
    Groups.push_back({location, location->Name});
  LoadSettings();
  BuildRounds();
  RefreshRows();
}

TTournamentDay* TPlanMultiRoundForm::SelectedDay() const {
  return Day.SelectedObject<TTournamentDay>();
}

void TPlanMultiRoundForm::LoadSettings() {
  ScheduleType.ItemIndex = FSettings.GetSettingInteger(setting::MultiRoundScheduleType.Text(), 0);
  if (!ScheduleType.HasSelection())
    ScheduleType.ItemIndex = -1;
  const int32_t dayId = FSettings.GetSettingInteger(setting::checkresttimeday.Text(), -1);
  for (TTournamentDay* day : FTournament.TournamentDays())
    if (day->ID() == dayId)
      Day.SelectObject(day);
}

void TPlanMultiRoundForm::SaveSettings() {
  FSettings.SetSettingInteger(setting::MultiRoundScheduleType.Text(), ScheduleType.ItemIndex);
  if (TTournamentDay* day = SelectedDay())
    FSettings.SetSettingInteger(setting::checkresttimeday.Text(), day->ID());
}

void TPlanMultiRoundForm::BuildRounds() {
  Rounds.Clear();
  for (TEvent* event : FTournament.Events())
    for (TDraw* draw : event->Draws()) {
      TMatchList rounds;
      draw->Rounds(rounds);
      for (TMatch* match : rounds)
        Rounds.Add(match);
    }
  RoundNames.clear();
  RoundNames.push_back({LoadStr(str::planmultiround::SelectAll), nullptr, true});
  for (TMatch* match : Rounds)
    if (std::none_of(RoundNames.begin() + 1, RoundNames.end(),
                     [match](const TRoundName& name) { return name.Text == match->RoundName; }))
      RoundNames.push_back({match->RoundName, match, true});
  FillRoundList();
}

void TPlanMultiRoundForm::FillRoundList() {
  RoundItems.clear();
  for (TMatch* match : Rounds) {
    bool shown = true;
    for (const TRoundName& name : RoundNames)
      if (name.Match && name.Text.compare(match->RoundName, Qt::CaseInsensitive) == 0)
        shown = name.Checked;  // the last such entry decides
    if (shown)
      RoundItems.push_back({match, match->Draw(), match->RoundName, -1, {}, {}});
  }
  RefreshRoundStates();
}

void TPlanMultiRoundForm::SetRoundNameChecked(int32_t index, bool checked) {
  if (index < 0 || index >= int32_t(RoundNames.size()))
    return;
  RoundNames[size_t(index)].Checked = checked;
  if (index == 0)
    for (TRoundName& name : RoundNames)
      name.Checked = checked;
  FillRoundList();
}

void TPlanMultiRoundForm::RefreshRoundStates() {
  const auto count = [](int32_t value) { return value == 0 ? QString() : QString::number(value); };
  for (TRoundItem& item : RoundItems) {
    TMatchList all;
    item.Match->MatchesInSameRoundName(all, true);
    int32_t playable = 0, timed = 0;
    for (TMatch* match : all)
      if (match->IsPlayable() && match->Winner() == 0) {
        ++playable;
        if (match->PlayTime() != 0)
          ++timed;
      }
    TTournamentScheduleList rows;
    FTournament.TournamentSchedules().Find(item.Match, rows);
    int32_t covered = 0;
    for (TTournamentSchedule* row : rows) {
      row->Calculate();
      covered += row->NumMatches;
    }
    item.Icon = rows.IsEmpty() ? iconRoundNoRow : covered == playable ? iconRoundCovered : iconRoundPartly;
    if (timed == playable)
      item.Icon = iconRoundTimed;
    item.Size = count(all.Count());
    item.Matches = count(playable);
  }
}

void TPlanMultiRoundForm::RefreshRows() {
  TTournamentDay* day = SelectedDay();
  TournamentScheduleList.Clear();
  for (TTournamentSchedule* row : FTournament.TournamentSchedules())
    if (day && row->TournamentDay == day) {
      row->Calculate();
      TournamentScheduleList.Add(row);
    }
  TournamentScheduleList.SortDisplayOrder();
  ScheduleItems.clear();
  for (TTournamentSchedule* row : TournamentScheduleList) {
    TScheduleItem item;
    item.Row = row;
    item.Group = row->Location;
    item.Icon = row->MatchFilter != 0 ? iconRoundPartly : iconRoundCovered;
    if (row->NumScheduled == row->NumMatches)
      item.Icon = iconRoundTimed;
    TMatch* match = row->Match();
    item.Draw = match && match->Draw() ? match->Draw()->FullDrawName() : QString();
    item.Round = match ? match->RoundName : QString();
    item.Scheduled = LoadStr(str::planmultiround::OfMatches).arg(row->NumScheduled).arg(row->NumMatches);
    item.Filter = ScheduleMatchFilterToText(row->MatchFilter);
    ScheduleItems.push_back(item);
  }
  for (const TGroup& group : Groups)
    if (std::none_of(ScheduleItems.begin(), ScheduleItems.end(),
                     [&group](const TScheduleItem& item) { return item.Row && item.Group == group.Location; })) {
      TScheduleItem placeholder;
      placeholder.Group = group.Location;
      placeholder.Draw = LoadStr(str::planmultiround::NoSchedule);
      ScheduleItems.push_back(placeholder);
    }
  RecountCapacities();
}

void TPlanMultiRoundForm::RecountCapacities() {
  LocationInfoList.clear();
  TTournamentDay* day = SelectedDay();
  if (!day)
    return;
  const int32_t type = int32_t(ScheduleType.SelectedCode(-1));
  TOrderOfPlay* orderOfPlay = FTournament.OrderOfPlays().ItemByDay(day);
  for (TGroup& group : Groups) {
    TLocation* location = group.Location;
    int32_t capacity = 0;
    if (type == 0) {
      for (TTournamenttime* slot : day->TournamentTimes())
        capacity += slot->GetLocationCapacity(location);
    } else if (type == 1) {
      if (!orderOfPlay)
        continue;  // no information: the header stays as it was
      const auto courts = std::count_if(orderOfPlay->Courts().begin(), orderOfPlay->Courts().end(),
                                        [location](const TCourt* court) { return court->Location() == location; });
      capacity = orderOfPlay->NumRounds * int32_t(courts);
    }
    int32_t used = 0;
    for (TTournamentSchedule* row : TournamentScheduleList)
      if (row->Location == location)
        used += row->NumMatches;
    LocationInfoList.push_back({location, capacity, used});
    group.Header = LoadStr(str::planmultiround::GroupHeader).arg(location->Name).arg(used).arg(capacity);
  }
}

void TPlanMultiRoundForm::DayChanged() {
  RefreshRows();
}

void TPlanMultiRoundForm::ScheduleTypeChanged() {
  RecountCapacities();
}

TLocation* TPlanMultiRoundForm::LastLocation() const {
  return FTournament.Locations().Count() > 0 ? FTournament.Locations()[FTournament.Locations().Count() - 1] : nullptr;
}

TTournamentSchedule* TPlanMultiRoundForm::NewRow(TMatch* match, TTournamentDay* day, TLocation* location,
                                                 int32_t filter, int32_t sortOrder) {
  TTournamentSchedule* row = FTournament.TournamentSchedules().Add();
  row->SetMatch(match);
  row->TournamentDay = day;
  row->Location = location;
  row->MatchFilter = filter;
  row->SortOrder = sortOrder;
  row->Save();
  TournamentScheduleList.Add(row);
  return row;
}

void TPlanMultiRoundForm::Renumber() {
  for (int32_t i = 0; i < TournamentScheduleList.Count(); ++i) {
    TTournamentSchedule* row = TournamentScheduleList[i];
    if (row->SortOrder != i) {
      row->SortOrder = i;
      row->Save();
    }
  }
}

void TPlanMultiRoundForm::AddRowsForRound(TMatch* round, TTournamentDay* day, TLocation* location, bool& stop) {
  namespace s = str::planmultiround;
  TTournamentScheduleList rows;
  FTournament.TournamentSchedules().Find(round, rows);
  if (rows.IsEmpty()) {
    NewRow(round, day, location, 0, TournamentScheduleList.Count() + 1);
    TournamentScheduleList.SortDisplayOrder();
    Renumber();
    return;
  }
  for (TTournamentSchedule* row : rows) {
    if (row->MatchFilter == 0 && row->TournamentDay == day) {
      FUI.ShowMessage(TMessageKind::Information, LoadStr(s::AlreadyOnDay));
      stop = true;
      return;
    }
    if (row->MatchFilter == 0) {
      const QString question = LoadStr(s::MoveDay)
                                   .arg(row->TournamentDay ? row->TournamentDay->AsString() : QString())
                                   .arg(day->AsString());
      if (!FUI.AskYesNo(TMessageKind::Confirmation, question)) {
        stop = true;
        return;
      }
      row->TournamentDay = day;
      row->Location = location;
      row->SortOrder = TournamentScheduleList.Count();
      row->Save();
      return;
    }
    if (rows.Count() >= 2) {
      FUI.ShowMessage(TMessageKind::Information, LoadStr(s::MoreThanOnce));
      return;
    }
    NewRow(round, day, location, ComplementaryFilter(row->MatchFilter), TournamentScheduleList.Count());
    return;
  }
}

void TPlanMultiRoundForm::DropOnSchedule(TDropSource source, const std::vector<int32_t>& rows, int32_t target) {
  TTournamentDay* day = SelectedDay();
  if (!day)
    return;
  const bool onItem = target >= 0 && target < int32_t(ScheduleItems.size());
  TLocation* location = onItem ? ScheduleItems[size_t(target)].Group : LastLocation();
  if (source == TDropSource::Rounds) {
    if (!location)
      return;
    std::vector<TMatch*> rounds;
    for (int32_t index : rows)
      if (index >= 0 && index < int32_t(RoundItems.size()))
        rounds.push_back(RoundItems[size_t(index)].Match);
    bool stop = false;
    for (TMatch* round : rounds) {
      AddRowsForRound(round, day, location, stop);
      if (stop)
        break;
    }
  } else if (onItem) {
    TTournamentSchedule* targetRow = ScheduleItems[size_t(target)].Row;
    std::vector<TTournamentSchedule*> moved;
    for (int32_t index : rows)
      if (index >= 0 && index < int32_t(ScheduleItems.size()) && ScheduleItems[size_t(index)].Row)
        moved.push_back(ScheduleItems[size_t(index)].Row);
    for (TTournamentSchedule* row : moved) {
      if (targetRow) {
        // The list's move: out at the row's place, in at the target's.
        const int32_t last = TournamentScheduleList.Count() - 1;
        const int32_t from = std::clamp(row->SortOrder, 0, last);
        const int32_t to = std::clamp(targetRow->SortOrder, 0, last);
        TTournamentSchedule* item = TournamentScheduleList[from];
        TournamentScheduleList.Delete(from);
        TournamentScheduleList.Insert(to, item);
      }
      row->Location = location;
      row->Save();
      Renumber();
    }
  }
  RefreshRows();
  RefreshRoundStates();
}

void TPlanMultiRoundForm::DropOnRounds(const std::vector<int32_t>& rows) {
  std::vector<TTournamentSchedule*> doomed;
  for (int32_t index : rows)
    if (index >= 0 && index < int32_t(ScheduleItems.size()) && ScheduleItems[size_t(index)].Row)
      doomed.push_back(ScheduleItems[size_t(index)].Row);
  for (TTournamentSchedule* row : doomed)
    row->Delete();
  RefreshRows();
  RefreshRoundStates();
}

void TPlanMultiRoundForm::EditRow(int32_t index) {
  if (index < 0 || index >= int32_t(ScheduleItems.size()) || !ScheduleItems[size_t(index)].Row)
    return;
  if (ShowProperties)
    ShowProperties(*ScheduleItems[size_t(index)].Row);
  RefreshRoundStates();
  RefreshRows();
}

bool TPlanMultiRoundForm::Schedule() {
  namespace s = str::planmultiround;
  TTournamentDay* day = SelectedDay();
  if (!day)
    return false;
  for (const TLocationInfo& info : LocationInfoList)
    if (info.Capacity < info.UsedCapacity) {
      const QString question = LoadStr(s::Overbooked).arg(info.Location->Name).arg(info.UsedCapacity).arg(info.Capacity) +
                               QStringLiteral("\n\n") + LoadStr(s::Continue);
      if (!FUI.AskYesNo(TMessageKind::Warning, question))
        return false;
    }
  TGenerateTournamentScheduleForm generate(FTournament, FSettings, FUI, FRandom);
  generate.SetTournamentDay(day);
  generate.SetScheduleType(int32_t(ScheduleType.SelectedCode(-1)));
  if (ShowGenerate)
    ShowGenerate(generate);
  RefreshRoundStates();
  RefreshRows();
  return true;
}

int32_t TPlanMultiRoundForm::Clear() {
  TTournamentDay* day = SelectedDay();
  if (!day)
    return -1;
  int32_t cleared = -1;
  {
    TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
    FTournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
    TMatchList matches;
    FTournament.GetMatchesPerDay(day, matches);
    if (FUI.AskYesNo(TMessageKind::Confirmation,
                     LoadStr(str::planmultiround::ClearAsk).arg(matches.Count()).arg(day->AsString()))) {
      for (TMatch* match : matches) {
        ClearSchedule(*match);
        match->Save();
        const std::vector<TOrderOfPlayItem*> cells(match->OrderOfPlayItems().begin(), match->OrderOfPlayItems().end());
        for (TOrderOfPlayItem* cell : cells) {
          cell->SetMatch(nullptr);
          cell->Save();
        }
        if (TMatch* reverse = match->ReverseMatch()) {
          ClearSchedule(*reverse);
          reverse->Save();
        }
      }
      UpdateEventStatuses(matches);
      cleared = matches.Count();
      if (TOrderOfPlay* orderOfPlay = FTournament.OrderOfPlays().ItemByDay(day))
        TOrderOfPlayLayout::CheckConflicts(*orderOfPlay);
    }
    change.Commit();
  }
  if (cleared >= 0) {
    RefreshRoundStates();
    RefreshRows();
  }
  return cleared;
}
