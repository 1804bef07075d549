#include "scheduling/courtplannerboard.h"

#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/matchvalidation.h"
#include "model/venue/tournamentday.h"
#include "scheduling/plantime.h"
#include "scheduling/schedulerules.h"
#include "scheduling/schedulevalidation.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// The players who may play the match, sorted by address for a quick intersection.
std::vector<const TPlayer*> SortedPlayers(const TMatch* match) {
  TPlayerList players;
  match->FindMatchPlayers(players);
  std::vector<const TPlayer*> sorted(players.begin(), players.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool ShareAPlayer(const std::vector<const TPlayer*>& a, const std::vector<const TPlayer*>& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i == *j)
      return true;
    if (*i < *j)
      ++i;
    else
      ++j;
  }
  return false;
}

// Minutes of the day of a time text "hh:mm"; the fallback when it is no time.
int32_t TextMinutes(const QString& text, int32_t fallback) {
  const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("hh:mm"));
  return time.isValid() ? time.hour() * 60 + time.minute() : fallback;
}

void AddFinding(TMatchValidations& findings, int32_t reason, TPlayer* player, TMatch* match,
                const QString& comment) {
  TMatchValidation* finding = findings.Add();
  finding->Reason = reason;
  finding->Player = player;
  finding->Match = match;
  finding->Comment = comment;
}
}  // namespace

TCourtPlannerBoard::TCourtPlannerBoard(TTournament& tournament) : FTournament(tournament) {
  LayOut();
}

void TCourtPlannerBoard::LayOut() {
  FCourts.assign(FTournament.Courts().begin(), FTournament.Courts().end());
  FColumns = int32_t(FCourts.size()) + 4;
  FRows = FTournament.TournamentDays().NrOfTimesPerDay() + 1;
  FCells.assign(size_t(FColumns) * size_t(FRows), TCell{});
  FDay = nullptr;
  Current = QPoint(-1, -1);
}

TCourt* TCourtPlannerBoard::ColumnCourt(int32_t col) const {
  return col >= 1 && col <= int32_t(FCourts.size()) ? FCourts[size_t(col - 1)] : nullptr;
}

const TCourtPlannerBoard::TCell& TCourtPlannerBoard::Cell(int32_t col, int32_t row) const {
  static const TCell none;
  if (col < 0 || row < 0 || col >= FColumns || row >= FRows)
    return none;
  return FCells[size_t(row) * size_t(FColumns) + size_t(col)];
}

TTournamenttime* TCourtPlannerBoard::RowTime(int32_t row) const {
  if (!FDay || row < 1 || row > FDay->TournamentTimes().Count())
    return nullptr;
  return FDay->TournamentTimes()[row - 1];
}

QPoint TCourtPlannerBoard::FindMatch(const TMatch* match) const {
  for (int32_t row = 1; row < FRows; ++row)
    for (int32_t col = 1; col < FColumns; ++col)
      if (match && Cell(col, row).Match == match)
        return QPoint(col, row);
  return QPoint(-1, -1);
}

void TCourtPlannerBoard::SetTournamentDay(TTournamentDay* day) {
  FDay = day;
  Build();
  Recalculate();
}

void TCourtPlannerBoard::SetRestTime(int32_t minutes) {
  FRestTime = minutes;
  Recalculate();
}

// ---- building --------------------------------------------------------------------------------

bool TCourtPlannerBoard::PlaceAtColumn(int32_t col, int32_t row, TMatch* match) {
  if (col < 1 || col >= FColumns || At(col, row).Match)
    return false;
  At(col, row).Match = match;
  return true;
}

bool TCourtPlannerBoard::PlaceInFirstFree(int32_t row, int32_t lastCol, TMatch* match) {
  for (int32_t col = 1; col <= lastCol; ++col)
    if (PlaceAtColumn(col, row, match))
      return true;
  return false;
}

void TCourtPlannerBoard::Build() {
  std::fill(FCells.begin(), FCells.end(), TCell{});
  if (!FDay)
    return;
  TMatchList matches;
  FTournament.GetMatchesPerDay(FDay, matches);
  const TPlanCalendar calendar(FTournament);
  std::vector<std::pair<TMatch*, int32_t>> unplaced;
  for (TMatch* match : matches) {
    const int32_t slot = calendar.Cell(match->PlayTime()).x();
    if (slot >= 0 && slot + 1 < FRows)
      unplaced.push_back({match, slot + 1});
  }
  const int32_t courts = CourtCount();
  // Three passes: by the match's court, by its location, then anywhere; each takes only what
  // the earlier ones left, and every match it meets keeps its time and court for Undo.
  const auto pass = [&unplaced](const std::function<bool(TMatch*, int32_t row)>& place) {
    std::vector<std::pair<TMatch*, int32_t>> left;
    for (const auto& [match, row] : unplaced) {
      match->OrgPlayTime = match->PlayTime();
      match->SetOrgCourt(match->Court());
      if (!place(match, row))
        left.push_back({match, row});
    }
    unplaced.swap(left);
  };
  pass([&](TMatch* match, int32_t row) {
    if (!match->Court())
      return false;
    const auto it = std::find(FCourts.begin(), FCourts.end(), match->Court());
    if (it != FCourts.end() && PlaceAtColumn(int32_t(it - FCourts.begin()) + 1, row, match))
      return true;
    PlaceInFirstFree(row, courts, match);
    return true;  // shown or not, a match with a court is done with
  });
  pass([&](TMatch* match, int32_t row) {
    if (!match->Location())
      return false;
    for (TCourt* court : match->Location()->Courts()) {
      const auto it = std::find(FCourts.begin(), FCourts.end(), court);
      if (it != FCourts.end() && PlaceAtColumn(int32_t(it - FCourts.begin()) + 1, row, match))
        return true;
    }
    PlaceInFirstFree(row, courts, match);
    return true;
  });
  pass([&](TMatch* match, int32_t row) {
    PlaceInFirstFree(row, FColumns - 1, match);
    return true;
  });
}

// ---- colouring -------------------------------------------------------------------------------

TColor TCourtPlannerBoard::TagColor(int32_t tag) {
  static constexpr TColor colours[] = {0xFFFFFF, 11594159, 2401058, 6614268, 46029, 8487675, 1842421};
  return tag >= 0 && tag <= 6 ? colours[tag] : colours[0];
}

void TCourtPlannerBoard::Recalculate() {
  for (TCell& cell : FCells) {
    TMatch* match = cell.Match;
    cell = TCell{};
    cell.Match = match;
  }
  if (Current.x() < 0 || Current.y() < 0)
    return;
  const TMatch* selected = Cell(Current.x(), Current.y()).Match;
  // Every occupied cell once, with the players its match may have.
  struct TOccupied {
    TCell* Cell;
    TMatch* Match;
    std::vector<const TPlayer*> Players;
    bool Doubles;
  };
  std::vector<TOccupied> occupied;
  for (int32_t row = 1; row < FRows; ++row)
    for (int32_t col = 1; col < FColumns; ++col)
      if (TMatch* match = At(col, row).Match)
        occupied.push_back({&At(col, row), match, SortedPlayers(match), IsDoublesEventMatch(match)});
  for (TOccupied& m : occupied) {
    const TEvent* event = m.Match->Draw() ? m.Match->Draw()->Event() : nullptr;
    m.Cell->MatchImage = (event ? event->MatchType() : 0) + 71;
    m.Cell->Highlight = m.Match->Highlight != 0;
    for (TOccupied& f : occupied) {
      if (m.Match->WinnerTo() && f.Match->WinnerTo() && (m.Match == selected || f.Match == selected) &&
          m.Match->WinnerTo() == f.Match->WinnerTo())
        f.Cell->Pairing = true;
      if (&f == &m || !ShareAPlayer(m.Players, f.Players))
        continue;
      const int64_t minutes = PlanMinutesApart(m.Match->PlayTime(), f.Match->PlayTime());
      const int32_t tag = minutes == 0 ? 5 : minutes <= FRestTime ? 3 : 1;
      for (TCell* cell : {m.Cell, f.Cell}) {
        cell->Tag = std::max(cell->Tag, tag);
        if ((m.Match == selected || f.Match == selected) && cell->Tag % 2 == 1)
          ++cell->Tag;
      }
      if (!m.Doubles && f.Doubles && m.Match->PlayTime() > f.Match->PlayTime())
        m.Cell->SinglesAfterDoubles = true;
      if (!f.Doubles && m.Doubles && f.Match->PlayTime() > m.Match->PlayTime())
        f.Cell->SinglesAfterDoubles = true;
    }
  }
}

// ---- saving and undoing ------------------------------------------------------------------------

void TCourtPlannerBoard::SaveChanges(TMatchList& matchList, int32_t saveCourt) {
  for (int32_t col = 1; col < FColumns; ++col) {
    TCourt* columnCourt = ColumnCourt(col);
    for (int32_t row = 1; row < FRows; ++row) {
      TMatch* match = At(col, row).Match;
      if (!match)
        continue;
      TCourt* keep = saveCourt == pcsKeepCourts ? match->Court() : columnCourt;
      const bool changed = match->PlayTime() != match->OrgPlayTime || keep != match->OrgCourt() ||
                           saveCourt == pcsColumnLocations || match->matchOrder != col;
      if (!changed)
        continue;
      match->OrgPlayTime = match->PlayTime();
      match->SetOrgCourt(keep);
      match->matchOrder = col;
      if (saveCourt == pcsColumnCourts) {
        match->SetCourt(columnCourt);
      } else if (saveCourt == pcsColumnLocations) {
        match->SetCourt(nullptr);
        match->SetLocation(columnCourt ? columnCourt->Location() : nullptr);
      }
      matchList.Add(match);
      if (TMatch* reverse = match->ReverseMatch()) {
        reverse->SetPlayTime(match->PlayTime());
        matchList.Add(reverse);
      }
    }
  }
}

void TCourtPlannerBoard::RestoreChanges() {
  for (const TCell& cell : FCells)
    if (TMatch* match = cell.Match) {
      if (match->PlayTime() != match->OrgPlayTime || match->Court() != match->OrgCourt()) {
        match->SetPlayTime(match->OrgPlayTime);
        match->SetCourt(match->OrgCourt());
      }
    }
  Build();
  Recalculate();
}

bool TCourtPlannerBoard::Drop(QPoint source, QPoint target) {
  // The header row and the time column hold no match: a drop there changes nothing.
  if (source.x() < 1 || source.y() < 1 || target.x() < 1 || target.y() < 1 || source.x() >= FColumns ||
      target.x() >= FColumns || source.y() >= FRows || target.y() >= FRows || source == target)
    return false;
  TCell& from = At(source.x(), source.y());
  TCell& to = At(target.x(), target.y());
  std::swap(from.Match, to.Match);
  if (from.Match)
    if (const TTournamenttime* slot = RowTime(source.y()))
      from.Match->SetPlayTime(slot->DateTime());
  if (to.Match)
    if (const TTournamenttime* slot = RowTime(target.y()))
      to.Match->SetPlayTime(slot->DateTime());
  Current = target;
  Recalculate();
  return true;
}

// ---- the conflict list -----------------------------------------------------------------------

void TCourtPlannerBoard::Validate(TMatchValidations& findings, bool lateFinish, const QString& lateAfter,
                                  const QString& lateBefore) const {
  findings.Clear();
  if (!FDay)
    return;
  namespace t = str::courtplanner;
  const int32_t dayNumber = PlanDayNumber(FDay->Date);
  if (lateFinish) {
    const int32_t late = TextMinutes(lateAfter, 20 * 60);
    const int32_t early = TextMinutes(lateBefore, 10 * 60);
    TMatchList matches;
    for (TPlayer* player : FTournament.Players()) {
      PlayerScheduledMatches(player, matches, false);
      for (int32_t i = 0; i < matches.Count(); ++i)
        for (int32_t j = i + 1; j < matches.Count(); ++j) {
          TMatch* first = matches[i];
          TMatch* second = matches[j];
          const int32_t day1 = PlanDayNumber(first->PlayTime());
          const int32_t day2 = PlanDayNumber(second->PlayTime());
          const int32_t minute1 = PlanMinuteOfDay(first->PlayTime());
          const int32_t minute2 = PlanMinuteOfDay(second->PlayTime());
          if ((day1 == dayNumber || day2 == dayNumber) && minute1 != 0 && minute2 != 0 && day2 == day1 + 1 &&
              minute1 >= late && minute2 <= early) {
            AddFinding(findings, vrLateFinish, player, first, LoadStr(t::LateFinish));
            AddFinding(findings, vrLateFinish, player, second, LoadStr(t::LateFinish));
          }
        }
    }
  }
  TMatchList dayMatches;
  for (TPlayer* player : FTournament.Players()) {
    PlayerMatchesOfDay(player, dayNumber, dayMatches);
    std::vector<TMatch*> conflicts;
    for (int32_t i = 0; i < dayMatches.Count(); ++i)
      for (int32_t j = i + 1; j < dayMatches.Count(); ++j)
        if (PlanMinutesApart(dayMatches[i]->PlayTime(), dayMatches[j]->PlayTime()) < FRestTime)
          for (TMatch* match : {dayMatches[i], dayMatches[j]})
            if (std::find(conflicts.begin(), conflicts.end(), match) == conflicts.end())
              conflicts.push_back(match);
    for (TMatch* match : conflicts)
      AddFinding(findings, vrRestTime, player, match, LoadStr(t::RestTime));
  }
}

void SavePlannedMatches(TTournament& tournament, const std::function<void()>& work) {
  TBulkChange change(tournament, TBulkChange::ClassifyMatches);
  try {
    work();
  } catch (...) {
    // Leaving the scope commits what was queued.
    tournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
    throw;
  }
  tournament.Transaction().SetMatchListType(mltPlanningMakeDraw);
  change.Commit();
}
