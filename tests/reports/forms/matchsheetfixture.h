#pragma once

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

// A tournament of three days for the match-sheet prints: a singles knock-out of eight (its
// quarter-finals known, the semi-finals waiting for winners) and a doubles knock-out of four
// (its semi-finals known), at two locations of one court each. Nothing is planned yet;
// Plan puts a match on a day, a time and a court.
class TMatchSheetFixture : public ::testing::Test {
 protected:
  static constexpr TDateTime kDay1 = 46204;  // Wednesday 1 July 2026

  TMatchSheetFixture() {
    Context->Edition = edJX;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    T.TournamentInformation = T.TournamentInformations().Add();
    T.TournamentInformation->TournamentName = QStringLiteral("Spring Open");
    T.TournamentInformation->Referee = QStringLiteral("Rita Referee");
    for (int i = 0; i < 3; ++i) {
      Days[i] = T.TournamentDays().Add();
      Days[i]->Date = kDay1 + i;
    }
    North = B.Location();
    North->Name = QStringLiteral("North");
    South = B.Location();
    South->Name = QStringLiteral("South");
    Court1 = B.Court(North);
    Court1->Name = QStringLiteral("Centre");
    Court2 = B.Court(South);
    Court2->Name = QStringLiteral("Two");
    MS = B.Event("MS");
    MS->EventType = 1;
    MD = B.Event("MD");
    MD->EventType = 2;
    Singles = B.KnockOut(MS, 8);
    Doubles = B.KnockOut(MD, 4);
    static const char* const singles[] = {"Adams", "Baker", "Cole", "Dale", "Evans", "Ford", "Grant", "Hill"};
    for (int i = 0; i < 8; ++i)
      Singles->MatchByPlanning(4001 + i)->Entry()->SetPlayer1(Person(singles[i], "S"));
    static const char* const doubles[] = {"Irwin", "Jones", "Kent", "Lee", "Moss", "Nash", "Owen", "Page"};
    for (int i = 0; i < 4; ++i) {
      TEntry* entry = Doubles->MatchByPlanning(3001 + i)->Entry();
      entry->SetPlayer1(Person(doubles[2 * i], "D"));
      entry->SetPlayer2(Person(doubles[2 * i + 1], "D"));
    }
    for (TMatch* match : T.Matches())
      if (match->IsMatch())
        match->RoundName = match->Planning() / 1000 == 1   ? QStringLiteral("Final")
                           : match->Planning() / 1000 == 2 ? QStringLiteral("Semi-final")
                                                           : QStringLiteral("Quarter-final");
    B.AssignIDs();
    int32_t id = 1000;
    for (TPlayer* player : T.Players())
      player->SetID(id++);
  }

  TPlayer* Person(const char* last, const char* first) {
    TPlayer* player = B.Person(last, 1);
    player->FirstName = QString::fromLatin1(first);
    return player;
  }
  TMatch* S(int32_t planning) const { return Singles->MatchByPlanning(planning); }
  TMatch* D(int32_t planning) const { return Doubles->MatchByPlanning(planning); }
  // Puts the match on the day (0-2) at the time, on the court when one is given.
  TMatch* Plan(TMatch* match, int day, int hour, int minute, TCourt* court = nullptr, int second = 0) {
    match->SetPlayTime(kDay1 + day + EncodeTime(hour, minute, second, 0));
    match->SetCourt(court);
    return match;
  }
  // The match lists follow the planning.
  void Classify() { T.ClassifyAllMatches(); }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TTournamentDay* Days[3] = {};
  TLocation *North = nullptr, *South = nullptr;
  TCourt *Court1 = nullptr, *Court2 = nullptr;
  TEvent *MS = nullptr, *MD = nullptr;
  TDraw *Singles = nullptr, *Doubles = nullptr;
};
