#pragma once

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "tests/support/tournamentbuilder.h"

#include <initializer_list>
#include <utility>

// A small tournament for the result files: players with member IDs and birth dates, and
// helpers that put entries into draw positions and results into matches.
class TResultsFixture {
 public:
  TResultsFixture() : Builder(Tournament) {}

  TPlayer* Player(const char* last, const char* first, const char* memberId, double born = 0,
                  int32_t gender = 1) {
    TPlayer* player = Tournament.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->MemberID = QString::fromUtf8(memberId);
    player->DateOfBirth = born;
    player->Gender = gender;
    player->SetID(++FPlayerIds);
    return player;
  }

  // The entry at a draw position gets these players.
  void Seat(TDraw* draw, int32_t planning, TPlayer* first, TPlayer* second = nullptr) {
    TMatch* position = draw->MatchByPlanning(planning);
    position->Entry()->SetPlayer1(first);
    if (second)
      position->Entry()->SetPlayer2(second);
  }

  // A result: the winner (1, 2 or 3), the score status and per set the games of both sides
  // and the tie-break value (-1 for none).
  TMatch* Result(TDraw* draw, int32_t planning, int32_t winner, int32_t status,
                 std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> sets, int32_t roundNr = 0,
                 const char* roundName = "") {
    TMatch* match = draw->MatchByPlanning(planning);
    int32_t set = 1;
    for (const auto& [a, b, tieBreak] : sets) {
      match->SetScores(set, 1, a);
      match->SetScores(set, 2, b);
      match->SetScores(set, 3, tieBreak);
      ++set;
    }
    match->SetWinner(winner);
    match->SetScoreStatus(status);
    // The winner stands in the match's node, as moving the winner on leaves it.
    if (winner == 1 && match->Source1())
      match->SetEntry(match->Source1()->Entry());
    else if (winner == 2 && match->Source2())
      match->SetEntry(match->Source2()->Entry());
    match->RoundNr = roundNr;
    match->RoundName = QString::fromUtf8(roundName);
    return match;
  }

  TScopedProgramContext Context;
  int32_t FPlayerIds = 500;
  TTournament Tournament;
  TTournamentBuilder Builder;
};
