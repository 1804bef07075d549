#pragma once

#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "scheduling/plantime.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/tournamentbuilder.h"

#include <QString>
#include <initializer_list>
#include <vector>

// Two days (Monday 2 and Tuesday 3 June 2025) of hourly slots from 09:00 to 21:00, a singles
// and a doubles event, and matches made one at a time as two-line knock-outs between named
// players, so each test states exactly whose matches lie where.
class TScheduleCheckFixture {
 public:
  TScheduleCheckFixture() {
    std::vector<TDateTime> hours;
    for (int hour = 9; hour <= 21; ++hour)
      hours.push_back(Hm(hour, 0));
    Day1 = AddSlots(EncodeDate(2025, 6, 2), hours);
    Day2 = AddSlots(EncodeDate(2025, 6, 3), hours);
    Day1->SetID(1);
    Day2->SetID(2);
    Singles = B.Event("MS");
    Singles->Name = QStringLiteral("Men's Singles");
    Doubles = B.Event("MD");
    Doubles->Name = QStringLiteral("Men's Doubles");
    Doubles->EventType = 2;
  }

  TPlayer* Player(const char* lastName) {
    TPlayer* player = B.Person(lastName);
    player->FirstName = QStringLiteral("P");
    return player;
  }
  // Day 1 or 2 at that time.
  TDateTime At(int day, int hour, int minute = 0) const {
    return (day == 1 ? Day1 : Day2)->Date + Hm(hour, minute);
  }
  // One match of the event between the two sides (one player each in singles, two in doubles).
  TMatch* Match(TEvent* event, std::initializer_list<TPlayer*> side1, std::initializer_list<TPlayer*> side2,
                TDateTime when) {
    TDraw* draw = B.KnockOut(event, 2);
    SetPlayers(draw->MatchByPlanning(2001)->Entry(), side1);
    SetPlayers(draw->MatchByPlanning(2002)->Entry(), side2);
    TMatch* match = draw->MatchByPlanning(1001);
    match->SetPlayTime(when);
    return match;
  }
  // Puts the match, planned for the day only, into that row of the day's order of play.
  TOrderOfPlayItem* Row(TMatch* match, int day, int32_t row) {
    TTournamentDay* onDay = day == 1 ? Day1 : Day2;
    TOrderOfPlay* oop = T.OrderOfPlays().ItemByDay(onDay);
    if (!oop) {
      oop = T.OrderOfPlays().Add();
      oop->TournamentDay = onDay;
    }
    TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(oop);
    cell->SetMatch(match);
    cell->Planning = row * 1000 + 1;
    match->SetPlayTime(onDay->Date);
    return cell;
  }

  // A new player "A" with two singles matches on day 1: from 12:00 so many minutes apart, or,
  // for minutes below 0, planned for the day in those rows of the order of play.
  TPlayer* TwoMatches(int minutesApart, int32_t row1, int32_t row2) {
    TPlayer* a = Player("A");
    TMatch* first = Match(Singles, {a}, {Player("B")}, At(1, 12));
    TMatch* second = Match(Singles, {a}, {Player("C")}, At(1, 12) + minutesApart / 1440.0);
    if (minutesApart < 0) {
      Row(first, 1, row1);
      Row(second, 1, row2);
    }
    return a;
  }

  static void SetPlayers(TEntry* entry, std::initializer_list<TPlayer*> players) {
    auto it = players.begin();
    entry->SetPlayer1(*it);
    if (++it != players.end())
      entry->SetPlayer2(*it);
  }

  TTournament T;
  TTournamentBuilder B{T};
  TTournamentDay* Day1 = nullptr;
  TTournamentDay* Day2 = nullptr;
  TEvent* Singles = nullptr;
  TEvent* Doubles = nullptr;

 private:
  TTournamentDay* AddSlots(TDateTime date, const std::vector<TDateTime>& times) {
    TTournamentDays& days = T.TournamentDays();
    days.SetNrOfTimesPerDay(static_cast<int32_t>(times.size()));
    TTournamentDay* day = days.Add();
    day->Date = date;
    for (size_t j = 0; j < times.size(); ++j)
      day->TournamentTimes()[static_cast<int32_t>(j)]->Time = times[j];
    return day;
  }
};
