#pragma once

#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/kernel/alltournamentkinds.h"

#include <QString>

// Draws made as the draw generator makes them, with named players on the entry positions.
struct TDrawShape {
  int32_t DrawType = 1;
  int32_t Size = 8;
  int32_t PlayOffSize = 0;
  int32_t Consolation = 0;
  int32_t Rounds = 0;
  bool Doubles = false;
  int32_t ConsolationSize = 0;  // the federation editions' consolation
};

class TGeneratedDraws {
 public:
  explicit TGeneratedDraws(TTournament& tournament) : T(tournament) {}

  TEvent* Event(const char* name, bool doubles = false) {
    TEvent* event = T.Events().Add();
    event->Name = QString::fromUtf8(name);
    event->EventType = doubles ? 2 : 1;
    TStage* stage = T.Stages().Add();
    stage->StageType = stageMainDraw;
    stage->SetEvent(event);
    return event;
  }

  TStage* StageOf(TEvent* event) const { return event->Stages().IsEmpty() ? nullptr : event->Stages()[0]; }

  // The draw's positions and matches, without entries.
  TDraw* Draw(TEvent* event, const TDrawShape& s, const char* name = "Main") {
    TDraw* draw = T.Draws().Add();
    draw->Name = QString::fromUtf8(name);
    draw->DrawType = s.DrawType;
    draw->DrawSize = s.Size;
    draw->PlayOffSize = s.PlayOffSize;
    draw->Consolation = s.Consolation;
    draw->DrawRounds = s.Rounds;
    draw->ConsolationSize = s.ConsolationSize;
    draw->SetDrawLoading(true);
    draw->SetEvent(event);
    draw->SetStage(StageOf(event));
    TDrawGenerator generator;
    generator.MakeForDrawType(s.DrawType, s.Size, s.PlayOffSize, 1, s.Rounds, nullptr);
    if (s.Consolation != 0) {
      TDrawGenerator consolation;
      consolation.MakeForConsolationType(s.Consolation, s.Size, 8, 0);
      for (int32_t i = 0; i < consolation.DBMatches.Count(); ++i) {
        const TDBMatch* r = consolation.DBMatches.Items(i);
        generator.DBMatches.Add(r->Planning, r->Source1, r->Source2, r->WinnerTo, r->LoserTo);
      }
      SetConsolationLoserTo(generator.DBMatches);
    }
    WireDrawPositions(draw, generator.DBMatches, T.Matches());
    draw->SetDrawLoading(false);
    return draw;
  }

  TPlayer* Player() {
    TPlayer* player = T.Players().Add();
    const int32_t n = T.Players().Count();
    player->FirstName = QStringLiteral("Ann%1").arg(n);
    player->LastName = QStringLiteral("Player%1").arg(n);
    return player;
  }

  // An entry of new players, in the event's stage with the seed (0: none).
  TEntry* Entry(TEvent* event, int32_t seed = 0) {
    TEntry* entry = T.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(Player());
    if (event->IsDoubles())
      entry->SetPlayer2(Player());
    if (TStage* stage = StageOf(event)) {
      TStageEntry* stageEntry = entry->AddToStage(stage);
      stageEntry->Seed1 = seed;
    }
    return entry;
  }

  // A new entry on every entry position of the main part; `seeds` seeds the first ones.
  std::vector<TEntry*> Fill(TDraw* draw, int32_t seeds = 0) {
    std::vector<TEntry*> entries;
    for (TMatch* position : draw->Matches()) {
      if (position->Source1() || position->Source2() || position->Planning() >= 100000)
        continue;
      if (draw->IsRoundRobin() ? position->Planning() % 1000 != 0 : false)
        continue;
      const int32_t seed = int32_t(entries.size()) < seeds ? int32_t(entries.size()) + 1 : 0;
      entries.push_back(Entry(draw->Event(), seed));
      position->SetEntry(entries.back());
    }
    return entries;
  }

  TTournament& T;
};
