#pragma once

#include "draws/drawmaker.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/seedpositions.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

// A stage of one event with draws laid out by the generator, and entries with clubs,
// countries and seeds, for the draw-making engine.
struct TDrawMakerWorld {
  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  TRandomSource Random{1};
  std::map<QString, TClub*> Clubs;
  std::map<QString, TCountry*> Countries;

  explicit TDrawMakerWorld(int32_t sport = 0, int32_t organization = 0) {
    Context->Edition = edJX;
    T.SetSport(sport);
    T.SetOrganization(organization);
    Event = B.Event("MS");
    Stage = B.Stage(Event, 1);
    Stage->Name = QStringLiteral("Main Draw");
  }

  void Sport(int32_t sport, int32_t organization = 0) {
    T.SetSport(sport);
    T.SetOrganization(organization);
  }

  TDraw* Draw(int32_t drawType, int32_t size, int32_t endSize = 0, const char* name = "Main") {
    TDraw* draw = B.Generated(Event, drawType, size, Stage, endSize);
    draw->Name = QString::fromUtf8(name);
    return draw;
  }

  TClub* Club(const QString& name) {
    TClub*& club = Clubs[name];
    if (!club) {
      club = T.Clubs().Add();
      club->Name = name;
    }
    return club;
  }

  TCountry* Country(const QString& name) {
    TCountry*& country = Countries[name];
    if (!country) {
      country = T.Countries().Add();
      country->Name = name;
    }
    return country;
  }

  TPlayer* Player(const QString& name, const QString& club = {}, const QString& country = {}) {
    TPlayer* player = T.Players().Add();
    player->LastName = name;
    if (!club.isEmpty())
      player->SetClub(Club(club));
    if (!country.isEmpty())
      player->Country = Country(country);
    return player;
  }

  // An entry of the stage; seed 0 is unseeded.
  TEntry* Entry(const QString& name, const QString& club = {}, int32_t seed = 0, const QString& country = {},
                TEvent* event = nullptr) {
    TEntry* entry = B.Entry(event ? event : Event);
    entry->SetPlayer1(Player(name, club, country));
    if (!event) {
      TStageEntry* stageEntry = entry->AddToStage(Stage);
      stageEntry->Seed1 = seed;
    }
    return entry;
  }

  // n entries named P1..Pn, each of its own club.
  void Entries(int32_t n, int32_t seeds = 0) {
    for (int32_t i = 1; i <= n; ++i)
      Entry(QStringLiteral("P%1").arg(i), QStringLiteral("C%1").arg(i), i <= seeds ? i : 0);
  }

  std::unique_ptr<TDrawMaker> Maker() {
    auto maker = std::make_unique<TDrawMaker>(Random);
    maker->Stage = Stage;
    return maker;
  }

  // The line (planning mod 1000) of every position of the kept lottery, by participant name.
  static std::map<QString, int32_t> LinesByName(const TDrawMaker& maker) {
    std::map<QString, int32_t> lines;
    for (const TMatchPlaceHolder* position : maker.LotteryFillOrder.Data())
      if (position->EntryPlaceHolder && position->EntryPlaceHolder->Entry && position->Match)
        lines[position->EntryPlaceHolder->Entry->Player1()->LastName] = position->Match->Planning() % 1000;
    return lines;
  }

  static std::set<int32_t> EmptyLines(const TDrawMaker& maker) {
    std::set<int32_t> lines;
    for (const TMatchPlaceHolder* position : maker.LotteryFillOrder.Data())
      if (!position->EntryPlaceHolder && position->Match)
        lines.insert(position->Match->Planning() % 1000);
    return lines;
  }

  // The lines of the fill order, in order.
  static std::vector<int32_t> FillLines(const TDrawMaker& maker) {
    std::vector<int32_t> lines;
    for (const TMatch* match : maker.FillOrder)
      lines.push_back(match ? match->Planning() % 1000 : 0);
    return lines;
  }
};

struct TDrawMakerFixture : ::testing::Test, TDrawMakerWorld {};
