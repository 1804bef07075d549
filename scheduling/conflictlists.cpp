#include "scheduling/conflictlists.h"

#include "foundation/displayformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plantime.h"
#include "scheduling/schedulerules.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <algorithm>

void TConflictRows::ClearRows() {
  ConflictPlayers.Clear();
  ConflictMatches.Clear();
}

void TConflictRows::AddRow(TPlayer* player, TMatch* match) {
  ConflictPlayers.Add(player);
  ConflictMatches.Add(match);
}

// ---- conflicts --------------------------------------------------------------------------------

void TConflictsList::Calculate() {
  ClearRows();
  TMatchList matches;
  for (TPlayer* player : FTournament.Players()) {
    if (!player->CheckConflicts(false))
      continue;
    PlayerScheduledMatches(player, matches, false);
    for (int32_t i = 0; i < matches.Count(); ++i)
      for (int32_t j = i + 1; j < matches.Count(); ++j)
        if (matches[i]->Conflicts(matches[j])) {
          AddRow(player, matches[i]);
          AddRow(player, matches[j]);
        }
  }
}

QString TConflictsList::PrintTitle() const {
  return LoadStr(str::conflictlists::ConflictsTitle);
}

// ---- rest time --------------------------------------------------------------------------------

void TPlayerRestTimeList::Load(TSettings& s) {
  RestTime = std::clamp(s.GetSettingInteger(setting::checkresttime.Text(), 60), 0, 1440);
  Rounds = std::clamp(s.GetSettingInteger(setting::checkresttimeOOP.Text(), 2), 0, 99);
  Day = FTournament.TournamentDays().ItemByID(s.GetSettingInteger(setting::checkresttimeday.Text(), -1));
}

void TPlayerRestTimeList::Store(TSettings& s) const {
  s.SetSettingInteger(setting::checkresttime.Text(), RestTime);
  s.SetSettingInteger(setting::checkresttimeOOP.Text(), Rounds);
  s.SetSettingInteger(setting::checkresttimeday.Text(), Day ? Day->ID() : -1);
}

void TPlayerRestTimeList::Calculate() {
  ClearRows();
  if (!Day)
    return;
  ForEachPlayerOfDay(FTournament, PlanDayNumber(Day->Date),
                     [this](TPlayer* player, const TMatchList& matches) {
                       for (TMatch* match : RestBreakers(matches, RestTime, Rounds, TRestBoundary::AtMost))
                         AddRow(player, match);
                     });
}

QString TPlayerRestTimeList::PrintTitle() const {
  if (!Day)
    return {};
  return LoadStr(str::conflictlists::RestTimeTitle) + QLatin1Char(' ') + FormatDayDate(Day->Date) +
         LoadStr(str::conflictlists::RestMinutes).replace(QLatin1String("%d"), QString::number(RestTime));
}

// ---- singles after doubles --------------------------------------------------------------------

void TConflictSingleDoubleList::Calculate() {
  ClearRows();
  if (!Day)
    return;
  ForEachPlayerOfDay(FTournament, PlanDayNumber(Day->Date),
                     [this](TPlayer* player, const TMatchList& matches) {
                       const TSinglesAfterDoubles found = FindSinglesAfterDoubles(matches);
                       if (!found.Doubles)
                         return;
                       AddRow(player, found.Doubles);
                       AddRow(player, found.Singles);
                     });
}

QString TConflictSingleDoubleList::PrintTitle() const {
  if (!Day)
    return {};
  return LoadStr(str::conflictlists::SinglesDoublesTitle) + QLatin1Char(' ') + FormatDayDate(Day->Date);
}
