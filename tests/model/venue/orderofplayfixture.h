#pragma once

#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <QString>

// A day with an order of play on two courts ("Centre", id 4, and "Court 2", id 7) and a
// singles knock-out of four named players (first round 2001 and 2002, final 1001). The
// edition is set before anything is made, as the program sets it at start-up.
class TOrderOfPlayFixture {
 public:
  explicit TOrderOfPlayFixture(int edition = 0) {
    scope->Edition = edition;
    t = std::make_unique<TTournament>();
    sink = std::make_unique<TRecordingSink>(*t);
    b = std::make_unique<TTournamentBuilder>(*t);
    event = b->Event("MS");
    draw = b->KnockOut(event, 4);
    const char* names[][2] = {{"Anna", "Berg"}, {"Carla", "Dunn"}, {"Eva", "Fox"}, {"Gina", "Hale"}};
    for (int32_t line = 1; line <= 4; ++line) {
      TPlayer* player = b->Person(names[line - 1][1]);
      player->FirstName = QString::fromUtf8(names[line - 1][0]);
      draw->MatchByPlanning(3000 + line)->Entry()->SetPlayer1(player);
      players[line - 1] = player;
    }
    b->AssignIDs();
    centre = b->Court();
    centre->Name = QStringLiteral("Centre");
    centre->SetID(4);
    court2 = b->Court();
    court2->Name = QStringLiteral("Court 2");
    court2->SetID(7);
    day = t->TournamentDays().Add();
    day->Date = EncodeDate(2025, 6, 3);
    day->SetID(1);
    oop = AddOrderOfPlay(day);
  }

  TOrderOfPlay* AddOrderOfPlay(TTournamentDay* onDay) {
    TOrderOfPlay* result = t->OrderOfPlays().Add();
    result->TournamentDay = onDay;
    result->SetID(t->OrderOfPlays().Count());
    for (TCourt* court : t->Courts())
      result->Courts().Add(court);
    return result;
  }
  TOrderOfPlayItem* Cell(TCourt* court, int32_t row, TMatch* match = nullptr, TOrderOfPlay* in = nullptr) {
    TOrderOfPlayItem* cell = t->OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(in ? in : oop);
    cell->SetCourtRound(court, row);
    cell->SetMatch(match);
    return cell;
  }
  TMatch* At(int32_t planning) const { return draw->MatchByPlanning(planning); }

  TScopedProgramContext scope;
  std::unique_ptr<TTournament> t;
  std::unique_ptr<TRecordingSink> sink;
  std::unique_ptr<TTournamentBuilder> b;
  TEvent* event = nullptr;
  TDraw* draw = nullptr;
  TPlayer* players[4] = {};
  TCourt* centre = nullptr;
  TCourt* court2 = nullptr;
  TTournamentDay* day = nullptr;
  TOrderOfPlay* oop = nullptr;
};
