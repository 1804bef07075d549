#include "tests/support/largetournament.h"

#include "tests/support/everykind.h"

#include "foundation/datetime.h"
#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/kernel/alltournamentkinds.h"

#include <QDate>
#include <QTime>

const std::vector<TLargeTournament::TDrawKind>& TLargeTournament::DrawKinds() {
  // Knock-out with each consolation, play-off for every place, round-robin groups, compass
  // and double elimination.
  static const std::vector<TDrawKind> kinds = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {1, 3}, {1, 5},
                                               {3, 0}, {1, 6}, {1, 7}, {5, 0}, {18, 0}};
  return kinds;
}

TLargeTournament::TLargeTournament(TTournament& tournament, const TOptions& options)
    : FTournament(tournament), FOptions(options), FRandom(options.Seed) {
  TLocation* location = FTournament.Locations().Add();
  location->Name = QStringLiteral("Park");
  for (int32_t i = 0; i < FOptions.Courts; ++i) {
    TCourt* court = FTournament.Courts().Add();
    court->Name = QString::number(i + 1);
    court->SetLocation(location);
    FCourts.push_back(court);
  }
  AddEvents(FOptions.Events);
  if (FOptions.TeamLeagues > 0)
    AddTeamLeagues(FOptions.TeamLeagues);
  if (FOptions.EveryKind) {
    AddEveryKind(FTournament, FOptions.Seed);
    AssignIDs();
  }
}

void TLargeTournament::AddEvents(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    AddEvent();
  AssignIDs();
  FTournament.ClassifyAllMatches();
}

void TLargeTournament::AddEvent() {
  const TDrawKind& kind = DrawKinds()[FEventCount % DrawKinds().size()];
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("E%1").arg(FEventCount + 1);
  event->SortOrder = FEventCount;
  ++FEventCount;
  TStage* stage = FTournament.Stages().Add();
  stage->StageType = 1;
  stage->SetEvent(event);
  // Round robins come as groups of four filling the same number of lines.
  const bool groups = kind.DrawType == 2;
  const int32_t draws = groups ? std::max(1, FOptions.DrawSize / 4) : 1;
  for (int32_t i = 0; i < draws; ++i) {
    TDraw* draw = AddDraw(event, kind, groups ? 4 : FOptions.DrawSize);
    draw->SetStage(stage);
    draw->Name = groups ? QStringLiteral("Group %1").arg(i + 1) : event->Name;
    PlaceEntries(event, draw);
    PlayAndPlan(draw);
    draw->SetDrawLoading(false);
  }
}

TDraw* TLargeTournament::AddDraw(TEvent* event, const TDrawKind& kind, int32_t size) {
  TDraw* draw = FTournament.Draws().Add();
  draw->DrawType = kind.DrawType;
  draw->DrawSize = size;
  draw->Consolation = kind.Consolation;
  draw->SetDrawLoading(true);
  draw->SetEvent(event);
  TDrawGenerator generator;
  generator.MakeForDrawType(kind.DrawType, size, 0, 1, 0, nullptr);
  if (kind.Consolation != 0) {
    TDrawGenerator consolation;
    consolation.MakeForConsolationType(kind.Consolation, size, 3, 0);
    for (int32_t i = 0; i < consolation.DBMatches.Count(); ++i) {
      const TDBMatch* r = consolation.DBMatches.Items(i);
      generator.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
    }
    SetConsolationLoserTo(generator.DBMatches);
  }
  WireDrawPositions(draw, generator.DBMatches, FTournament.Matches());
  draw->InitRoundNrs();
  draw->InitMatchNrs();
  draw->InitRoundNames();
  FDraws.push_back(draw);
  return draw;
}

void TLargeTournament::PlaceEntries(TEvent* event, TDraw* draw) {
  for (TMatch* position : draw->Matches()) {
    if (position->Source1() || position->Source2() || position->Planning() >= 100000)
      continue;
    TPlayer* player = FTournament.Players().Add();
    const int32_t n = FTournament.Players().Count();
    player->FirstName = QStringLiteral("First%1").arg(n);
    player->LastName = QStringLiteral("Last%1").arg(static_cast<int32_t>(FRandom() % 100000));
    TEntry* entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player);
    position->SetEntry(entry);
  }
}

void TLargeTournament::PlayAndPlan(TDraw* draw) {
  static const TDateTime firstDay = FromQDateTime(QDateTime(QDate(2025, 6, 2), QTime(0, 0)));
  auto percent = [this](int32_t share) { return static_cast<int32_t>(FRandom() % 100) < share; };
  for (TMatch* match : draw->Matches()) {
    if (!match->IsMatch() || !match->IsPlayable())
      continue;
    const bool firstRound = match->Source1()->Entry() && match->Source2()->Entry();
    if (firstRound && percent(FOptions.ResultPercent)) {
      const int32_t winner = 1 + static_cast<int32_t>(FRandom() % 2);
      const int32_t games[2][2] = {{6, 3}, {6, 4}};
      for (int32_t set = 1; set <= 2; ++set) {
        match->Scores.Set(set, winner, games[set - 1][0]);
        match->Scores.Set(set, 3 - winner, games[set - 1][1]);
      }
      match->SetWinner(winner);
    } else if (percent(FOptions.PlannedPercent)) {
      const int32_t slot = static_cast<int32_t>(FRandom() % 40);
      match->SetPlayTime(firstDay + slot / 10 + (9.0 + 0.5 * (slot % 10)) / 24.0);
      match->SetCourt(FCourts[FRandom() % FCourts.size()]);
    }
  }
}

void TLargeTournament::AssignIDs() {
  auto give = [this](auto& collection) {
    for (auto* item : collection)
      if (item->ID() <= 0)
        item->SetID(FNextID++);
  };
  give(FTournament.Events());
  give(FTournament.Stages());
  give(FTournament.Draws());
  give(FTournament.Players());
  give(FTournament.Entries());
  give(FTournament.Matches());
  give(FTournament.Courts());
  give(FTournament.Locations());
  // Teams share the players' ids: one id space for both kinds of player record.
  give(FTournament.Teams());
  give(FTournament.EventSubMatches());
  give(FTournament.SubMatches());
  if (!FOptions.EveryKind) {
    give(FTournament.Leagues());  // the team leagues'
    return;
  }
  give(FTournament.Districts());
  give(FTournament.Clubs());
  give(FTournament.CourtTypes());
  give(FTournament.PlayerLevelEntries());
  give(FTournament.RatingEntries());
  give(FTournament.RankingCategories());
  give(FTournament.RankingEntries());
  give(FTournament.RatingSections());
  give(FTournament.EntryFormItems());
  give(FTournament.PlayerEntryFormItems());
  give(FTournament.Payments());
  give(FTournament.Incomes());
  give(FTournament.Expenses());
  give(FTournament.PlayerPrizeMoneys());
  give(FTournament.CodeViolations());
  give(FTournament.TournamentMessages());
  give(FTournament.MessageMatches());
  give(FTournament.MatchWarnings());
  give(FTournament.Notes());
  give(FTournament.MailTemplates());
  give(FTournament.TournamentDays());
  give(FTournament.Availabilities());
  give(FTournament.OrderOfPlays());
  give(FTournament.OrderOfPlayItems());
  give(FTournament.TournamentSchedules());
  give(FTournament.EventSchedules());
  give(FTournament.EventScheduleBlocks());
  give(FTournament.EventScheduleItems());
  give(FTournament.EventParts());
  give(FTournament.Leagues());
  give(FTournament.LeagueScoringFormats());
  give(FTournament.LeagueScoringFormatItems());
  give(FTournament.Fixtures());
  for (TTournamentDay* day : FTournament.TournamentDays())
    give(day->TournamentTimes());
  for (TPlayer* player : FTournament.Players()) {
    player->PlayerZRP()->SetID(player->ID());
    player->PlayerUTR()->SetID(player->ID());
  }
}

int32_t TLargeTournament::MatchPositions() const {
  int32_t count = 0;
  for (const TDraw* draw : FDraws)
    count += draw->Matches().Count();
  return count;
}

std::vector<TMatch*> TLargeTournament::OpenMatches() const {
  std::vector<TMatch*> open;
  for (const TDraw* draw : FDraws)
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->Winner() == 0 && match->Source1()->Entry() && match->Source2()->Entry())
        open.push_back(match);
  return open;
}
