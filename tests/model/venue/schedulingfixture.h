#pragma once

#include "foundation/datetime.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <QDate>
#include <QTime>
#include <map>
#include <vector>

// Officials' countries and clubs answered from plain maps.
struct TSchedulingServices : TModelServices {
  std::map<const TOfficial*, TCountry*> Country;
  std::map<const TOfficial*, TClub*> Club;

  template <class Map, class Key>
  static auto Find(const Map& map, Key key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
  }
  TCountry* OfficialCountry(const TOfficial* official) override { return Find(Country, official); }
  TClub* OfficialClub(const TOfficial* official) override { return Find(Club, official); }
};

inline TDateTime When(int day, int hour, int minute = 0) {
  return FromQDateTime(QDateTime(QDate(2025, 6, day), QTime(hour, minute)));
}
inline TDateTime Day(int day) {
  return FromQDateTime(QDateTime(QDate(2025, 6, day), QTime(0, 0)));
}

// A knock-out of eight lines (positions 4001-4008, first round 3001-3004, semi-finals
// 2001-2002, final 1001) in a main-draw stage, a named player on every line.
class TSchedulingFixture {
 public:
  explicit TSchedulingFixture(int32_t lines = 8) {
    t.SetServices(&Services);
    event = b.Event("MS");
    stage = b.Stage(event);
    draw = b.KnockOut(event, lines);
    draw->SetStage(stage);
    int32_t lineRound = 1;
    while ((1 << (lineRound - 1)) < lines)
      ++lineRound;
    for (int32_t line = 1; line <= lines; ++line) {
      TEntry* entry = draw->MatchByPlanning(lineRound * 1000 + line)->Entry();
      TPlayer* player = t.Players().Add();
      player->FirstName = QStringLiteral("First%1").arg(line);
      player->LastName = QStringLiteral("Last%1").arg(line);
      entry->SetPlayer1(player);
      players.push_back(player);
    }
    b.AssignIDs();
  }
  ~TSchedulingFixture() { t.SetServices(nullptr); }

  TMatch* At(int32_t planning) const { return draw->MatchByPlanning(planning); }
  TPlayer* Player(int32_t line) const { return players[line - 1]; }
  // The order of play of that date, its day and itself made when missing.
  TOrderOfPlay* OrderOfPlayOn(TDateTime date) {
    TTournamentDay* day = t.TournamentDays().ItemByDate(date);
    if (!day) {
      day = t.TournamentDays().Add();
      day->Date = date;
    }
    TOrderOfPlay* oop = t.OrderOfPlays().ItemByDay(day);
    if (!oop) {
      oop = t.OrderOfPlays().Add();
      oop->TournamentDay = day;
    }
    return oop;
  }
  // A cell of the day's order of play holding the match, in the row on the court (none: a
  // court no look-up finds).
  TOrderOfPlayItem* Cell(TMatch* match, TDateTime day, int32_t row, TCourt* court = nullptr) {
    TOrderOfPlayItem* cell = t.OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(OrderOfPlayOn(day));
    cell->SetMatch(match);
    if (court) {
      if (court->ID() <= 0)
        court->SetID(FNextCourtId++);
      cell->SetCourtRound(court, row);
    } else {
      cell->Planning = row * 1000;
    }
    return cell;
  }
  // A cell of the day's order of play holding the rubber.
  TOrderOfPlayItem* RubberCell(TSubMatch* rubber, TDateTime day) {
    TOrderOfPlayItem* cell = t.OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(OrderOfPlayOn(day));
    cell->SetSubMatch(rubber);
    cell->Planning = 1000;
    return cell;
  }

  TTournament t;
  TSchedulingServices Services;
  TTournamentBuilder b{t};
  TEvent* event = nullptr;
  TStage* stage = nullptr;
  TDraw* draw = nullptr;
  std::vector<TPlayer*> players;

 private:
  int32_t FNextCourtId = 900;
};
