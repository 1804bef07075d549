#include "tests/support/tournamentbuilder.h"

#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/kernel/alltournamentkinds.h"

TEvent* TTournamentBuilder::Event(const char* name) {
  TEvent* event = FTournament.Events().Add();
  event->Name = QString::fromUtf8(name);
  return event;
}

TStage* TTournamentBuilder::Stage(TEvent* event, int32_t stageType) {
  TStage* stage = FTournament.Stages().Add();
  stage->StageType = stageType;
  stage->SetEvent(event);
  return stage;
}

TEntry* TTournamentBuilder::Entry(TEvent* event) {
  TEntry* entry = FTournament.Entries().Add();
  entry->SetEvent(event);
  return entry;
}

TLocation* TTournamentBuilder::Location() {
  return FTournament.Locations().Add();
}

TCourt* TTournamentBuilder::Court(TLocation* location) {
  TCourt* court = FTournament.Courts().Add();
  court->SetLocation(location);
  return court;
}

TPlayer* TTournamentBuilder::Person(const char* lastName, int32_t gender) {
  TPlayer* player = FTournament.Players().Add();
  player->PlayerType = ptPerson;
  player->LastName = QString::fromUtf8(lastName);
  player->Gender = gender;
  return player;
}

TPlayer* TTournamentBuilder::Team(const char* name) {
  TPlayer* team = FTournament.Teams().Add();
  team->PlayerType = ptTeam;
  team->LastName = QString::fromUtf8(name);
  return team;
}

TSubMatch* TTournamentBuilder::Rubber(TMatch* tie, int32_t matchType, int32_t matchTypeNo) {
  TSubMatch* rubber = FTournament.SubMatches().Add();
  rubber->SetMatch(tie);
  rubber->MatchType = matchType;
  rubber->MatchTypeNo = matchTypeNo;
  return rubber;
}

TMatch* TTournamentBuilder::Node(TDraw* draw, int32_t planning) {
  TMatch* match = FTournament.Matches().Add();
  match->SetPlanning(planning);
  match->SetDraw(draw);
  return match;
}

namespace {
int32_t Log2(int32_t value) {
  int32_t result = 0;
  while ((1 << result) < value)
    ++result;
  return result;
}
}  // namespace

TDraw* TTournamentBuilder::KnockOut(TEvent* event, int32_t lines, bool consolation) {
  TDraw* draw = FTournament.Draws().Add();
  draw->DrawType = 1;
  draw->DrawSize = lines;
  draw->Consolation = consolation ? 1 : 0;
  draw->SetDrawLoading(true);
  draw->SetEvent(event);

  // Rounds count from the final (1); the entry positions form round log2(lines) + 1.
  auto build = [&](int32_t base, int32_t size) {
    const int32_t rounds = Log2(size) + 1;
    std::vector<std::vector<TMatch*>> byRound(rounds + 1);
    for (int32_t round = rounds; round >= 1; --round) {
      const int32_t count = 1 << (round - 1);
      for (int32_t position = 1; position <= count; ++position) {
        TMatch* node = Node(draw, base + round * 1000 + position);
        byRound[round].push_back(node);
        if (round < rounds) {
          TMatch* source1 = byRound[round + 1][2 * (position - 1)];
          TMatch* source2 = byRound[round + 1][2 * (position - 1) + 1];
          node->SetSource1(source1);
          node->SetSource2(source2);
          source1->SetWinnerTo(node);
          source2->SetWinnerTo(node);
        }
      }
    }
    return byRound;
  };
  auto main = build(0, lines);
  for (TMatch* position : main.back())
    position->SetEntry(Entry(event));

  if (consolation && lines >= 4) {
    // Consolation positions are fed by the losers of the first real round.
    auto cons = build(100000, lines / 2);
    const auto& firstRound = main[main.size() - 2];
    const auto& consPositions = cons.back();
    for (size_t i = 0; i < consPositions.size() && i < firstRound.size(); ++i) {
      consPositions[i]->SetSource1(firstRound[i]);
      firstRound[i]->SetLoserTo(consPositions[i]);
    }
  }
  draw->SetDrawLoading(false);
  return draw;
}

TDraw* TTournamentBuilder::RoundRobin(TEvent* event, int32_t size) {
  TDraw* draw = FTournament.Draws().Add();
  draw->DrawType = 2;
  draw->DrawSize = size;
  draw->SetDrawLoading(true);
  draw->SetEvent(event);
  std::vector<TMatch*> positions;
  for (int32_t row = 1; row <= size; ++row) {
    positions.push_back(Node(draw, row * 1000));
    positions.back()->SetEntry(Entry(event));
  }
  for (int32_t row = 1; row <= size; ++row)
    for (int32_t column = 1; column <= size; ++column) {
      if (row == column)
        continue;
      TMatch* cell = Node(draw, row * 1000 + column);
      cell->SetSource1(positions[row - 1]);
      cell->SetSource2(positions[column - 1]);
    }
  draw->SetDrawLoading(false);
  return draw;
}

TDraw* TTournamentBuilder::Generated(TEvent* event, int32_t drawType, int32_t size, TStage* stage,
                                     int32_t endSize) {
  TDraw* draw = FTournament.Draws().Add();
  draw->DrawType = drawType;
  draw->DrawSize = size;
  draw->DrawEndSize = endSize;
  draw->SetDrawLoading(true);
  draw->SetEvent(event);
  if (stage)
    draw->SetStage(stage);
  TDrawGenerator generator;
  generator.MakeForDrawType(drawType, size, 0, endSize, 0, nullptr);
  WireDrawPositions(draw, generator.DBMatches, FTournament.Matches());
  draw->InitRoundNrs();
  draw->SetDrawLoading(false);
  return draw;
}

void TTournamentBuilder::AssignIDs() {
  for (TEvent* event : FTournament.Events())
    if (event->ID() <= 0)
      event->SetID(FNextID++);
  for (TDraw* draw : FTournament.Draws())
    if (draw->ID() <= 0)
      draw->SetID(FNextID++);
  for (TEntry* entry : FTournament.Entries())
    if (entry->ID() <= 0)
      entry->SetID(FNextID++);
  for (TMatch* match : FTournament.Matches())
    if (match->ID() <= 0)
      match->SetID(FNextID++);
  for (TStage* stage : FTournament.Stages())
    if (stage->ID() <= 0)
      stage->SetID(FNextID++);
}
