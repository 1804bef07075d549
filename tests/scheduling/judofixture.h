#pragma once

#include "foundation/datetime.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "tests/support/tournamentbuilder.h"

#include <QString>

// A judo tournament in memory: a day with its schedule and block, categories of weight
// classes, clubs and weighed players.
struct TJudoFixture {
  explicit TJudoFixture(TTournament& tournament) : T(tournament), Build(tournament) {
    Day = T.TournamentDays().Add();
    Day->Date = EncodeDate(2026, 6, 13);
    Schedule = T.EventSchedules().Add();
    Schedule->TournamentDay = Day;
    Block = AddBlock(Hm(9, 30));
    Park = T.Locations().Add();
    Park->Name = QStringLiteral("Hall");
  }

  static TDateTime Hm(int h, int m) { return EncodeTime(h, m, 0, 0); }

  TEventScheduleBlock* AddBlock(TDateTime start, TEventSchedule* schedule = nullptr) {
    TEventScheduleBlock* block = T.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule ? schedule : Schedule);
    block->StartTime = start;
    block->WeighStart = Hm(8, 0);
    block->WeighFinish = Hm(9, 0);
    block->SetID(T.EventScheduleBlocks().Count());
    return block;
  }

  TLeague* League(const char* name, int32_t gender = 1, int32_t minAge = 0, int32_t maxAge = 0) {
    TLeague* league = T.Leagues().Add();
    league->Name = QString::fromUtf8(name);
    league->Gender = gender;
    league->MinAge = minAge;
    league->MaxAge = maxAge;
    return league;
  }

  TEvent* WeightClass(TLeague* league, int32_t minWeight, int32_t maxWeight, TEventScheduleBlock* block = nullptr) {
    TEvent* event = T.Events().Add();
    event->Name = maxWeight ? QStringLiteral("-%1").arg(maxWeight) : QStringLiteral("+%1").arg(minWeight);
    event->SetLeague(league);
    event->Gender = league ? league->Gender : 1;
    event->MinWeight = minWeight;
    event->MaxWeight = maxWeight;
    event->AddStageType(1);
    event->SetID(T.Events().Count());
    if (block)
      event->SetBlock(block);
    return event;
  }

  TClub* Club(const char* name) {
    TClub* club = T.Clubs().Add();
    club->Name = QString::fromUtf8(name);
    return club;
  }

  // A weighed man of 20 entered in the event (none: no entry).
  TPlayer* Player(const char* name, TEvent* event, double weight = 0, TClub* club = nullptr) {
    TPlayer* player = Build.Person(name, 1);
    player->DateOfBirth = EncodeDate(2006, 1, 1);
    player->Weight = weight;
    if (club)
      player->SetClub(club);
    if (event) {
      TEntry* entry = T.Entries().Add();
      entry->SetEvent(event);
      entry->SetPlayer1(player);
      entry->SetToStageType(1);
    }
    return player;
  }

  TCourt* Mat(const char* name) {
    TCourt* court = T.Courts().Add();
    court->Name = QString::fromUtf8(name);
    court->SetLocation(Park);
    return court;
  }

  // An item of the block on the mat holding one part of `minutes` of the event.
  TEventScheduleItem* Item(TCourt* mat, TDateTime start, int32_t minutes, TEvent* event = nullptr,
                           TEventScheduleBlock* block = nullptr) {
    TEventScheduleItem* item = T.EventScheduleItems().Add();
    item->SetBlock(block ? block : Block);
    item->Court = mat;
    item->StartTime = start;
    item->EndTime = start + minutes / MinutesPerDay;
    TEventPart* part = T.EventParts().Add();
    part->SetEvent(event);
    part->PartNr = 1;
    part->TotalParts = 1;
    part->Duration = minutes;
    part->ActualDuration = minutes;
    part->SetEventScheduleItem(item);
    return item;
  }

  TTournament& T;
  TTournamentBuilder Build;
  TTournamentDay* Day = nullptr;
  TEventSchedule* Schedule = nullptr;
  TEventScheduleBlock* Block = nullptr;
  TLocation* Park = nullptr;
};
