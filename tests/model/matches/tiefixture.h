#pragma once

#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

// A tie between two teams in a two-team round robin of a team event, with a best-of-three
// format (a match tie-break as the last set) that its rubbers use unless told otherwise.
struct TTieFixture {
  TTieFixture() {
    Event = Build.Event("Teams");
    Draw = Build.RoundRobin(Event, 2);
    Tie = Draw->MatchByPlanning(1002);
    Home = Build.Team("Home");
    Away = Build.Team("Away");
    Tie->Entry1()->SetPlayer1(Home);
    Tie->Entry2()->SetPlayer1(Away);
    Format = T.ScoringFormats().Add();
    Format->IsDefault = true;
    Format->NumSets = 3;
    Format->SetType = 0;
    Format->LastSetType = 101;
  }

  TSubMatch* Rubber(int32_t matchType, int32_t matchTypeNo = 0) {
    return Build.Rubber(Tie, matchType, matchTypeNo);
  }
  // A singles rubber (type 101) of that number with its sets entered and its winner.
  TSubMatch* Played(int32_t matchTypeNo, const char* sets, int32_t winner) {
    TSubMatch* rubber = Rubber(101, matchTypeNo);
    Enter(rubber, sets);
    rubber->Winner = winner;
    return rubber;
  }
  // Sets from "6-4 3-6 10-8" (tie-breaks in brackets: "7-6(5)").
  static void Enter(TSubMatch* rubber, const char* sets) {
    int32_t s = 1;
    for (const QString& set : QString::fromLatin1(sets).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      QString games = set;
      if (const qsizetype open = set.indexOf(QLatin1Char('(')); open >= 0) {
        rubber->SetScores(s, 3, set.mid(open + 1, set.size() - open - 2).toInt());
        games = set.left(open);
      }
      const QStringList sides = games.split(QLatin1Char('-'));
      rubber->SetScores(s, 1, sides[0].toInt());
      rubber->SetScores(s, 2, sides[1].toInt());
      ++s;
    }
  }

  TTournament T;
  TTournamentBuilder Build{T};
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TMatch* Tie = nullptr;
  TPlayer* Home = nullptr;
  TPlayer* Away = nullptr;
  TScoringFormat* Format = nullptr;
};
