#include "scheduling/planinfo.h"

#include "scheduling/plantime.h"

QString PlanPeriodToText(int32_t period) {
  switch (period) {
    case 0:
      return LoadStr(str::planengine::PerDay);
    case 1:
      return LoadStr(str::planengine::Per2Days);
    case 2:
      return LoadStr(str::planengine::Per3Days);
    case 101:
      return LoadStr(str::planengine::PerWeek);
    case 102:
      return LoadStr(str::planengine::Per2Weeks);
    case 103:
      return LoadStr(str::planengine::Per3Weeks);
    case 104:
      return LoadStr(str::planengine::Per4Weeks);
    default:
      return {};
  }
}

TPlanInfo* TPlanInfoList::AddPlanInfo(TPlayer* player, TDateTime date, int32_t type, const QString& comment) {
  auto info = std::make_unique<TPlanInfo>();
  info->Player = player;
  info->Date = date;
  info->PlanInfoType = type;
  info->Comment = comment;
  FItems.push_back(std::move(info));
  return FItems.back().get();
}

TPlanInfo* TPlanInfoList::FindPlanInfo(const TPlayer* player, TDateTime date, int32_t type) const {
  const int32_t day = PlanDayNumber(date);
  for (const auto& info : FItems)
    if (info->Player == player && PlanDayNumber(info->Date) == day && info->PlanInfoType == type)
      return info.get();
  return nullptr;
}

TTournamentWeek* TTournamentWeekList::FindWeek(int32_t year, int32_t weekNr) const {
  for (const auto& week : FItems)
    if (week->Year == year && week->WeekNr == weekNr)
      return week.get();
  return nullptr;
}

TTournamentWeek* TTournamentWeekList::FindWeek(TDateTime date) const {
  const TIsoWeek key = PlanIsoWeek(PlanDayNumber(date));
  return FindWeek(key.Year, key.Week);
}

TTournamentWeek* TTournamentWeekList::AddWeek(TDateTime date) {
  const int32_t day = PlanDayNumber(date);
  const TIsoWeek key = PlanIsoWeek(day);
  if (TTournamentWeek* week = FindWeek(key.Year, key.Week))
    return week;
  auto week = std::make_unique<TTournamentWeek>();
  week->Year = key.Year;
  week->WeekNr = key.Week;
  week->Date = PlanMondayOf(day);
  FItems.push_back(std::move(week));
  return FItems.back().get();
}
