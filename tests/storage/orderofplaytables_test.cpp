#include "storage/orderofplaytables.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamentschedule.h"
#include "storage/databaseerror.h"
#include "storage/eventtables.h"
#include "storage/locationtables.h"
#include "storage/tournamentdaytables.h"
#include "storagefixture.h"

namespace {
class OrderOfPlayTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadLocations(*FDM, t);
    LoadCourts(*FDM, t);
    LoadTournamentDays(*FDM, t);
    LoadEvents(*FDM, t);
    LoadOrdersOfPlay(*FDM, t);
    LoadOrderOfPlayItems(*FDM, t);
    LoadTournamentSchedules(*FDM, t);
  }
  void LoadJudo(TTournament& t) {
    LoadEventSchedules(*FDM, t);
    LoadEventScheduleBlocks(*FDM, t);
    LoadEventScheduleItems(*FDM, t);
    LoadEventParts(*FDM, t);
    LoadEventBlocks(*FDM, t);
  }

  TCourt* Court(TLocation* location, const char* name, int32_t sortOrder) {
    TCourt* court = FTournament.Courts().Add();
    court->Name = QLatin1String(name);
    court->SetLocation(location);
    court->SortOrder = sortOrder;
    court->Save();
    return court;
  }
};

TEST_F(OrderOfPlayTablesTest, OrderOfPlayCellsAndScheduleRowsComeBack) {
  TLocation* park = FTournament.Locations().Add();
  park->Name = QStringLiteral("Park");
  park->Save();
  TCourt* second = Court(park, "2", 2);
  TCourt* first = Court(park, "1", 1);
  TTournamentDay* day = FTournament.TournamentDays().Add();
  day->Date = 45500;
  day->Save();
  TMatch* match = FTournament.Matches().Add();
  match->SetID(40);  // stands for a stored match

  TOrderOfPlay* oop = FTournament.OrderOfPlays().Add();
  oop->TournamentDay = day;
  oop->NumRounds = 5;
  oop->Released = 45499.75;
  oop->Text1 = QStringLiteral("one");
  oop->Text2 = QStringLiteral("two");
  oop->Text3 = QStringLiteral("three");
  oop->HeaderText = QStringLiteral("Saturday");
  oop->MaxRoundsPerPage = 8;
  oop->MaxCourtsPerPage = 3;
  oop->Landscape = true;
  oop->HeaderTextColor = 255;
  oop->Locked = true;
  oop->Courts().Add(second);  // not in court order
  oop->Courts().Add(first);
  oop->Save();
  EXPECT_EQ(Get("SELECT group_concat(court || ':' || sortorder) FROM orderofplaycourt"),
            std::to_string(second->ID()) + ":1," + std::to_string(first->ID()) + ":2");
  TOrderOfPlayItem* cell = FTournament.OrderOfPlayItems().Add();
  cell->SetOrderOfPlay(oop);
  cell->Planning = 3 * 1000 + first->ID();
  cell->SetMatch(match);
  cell->Text = QStringLiteral("ladies first");
  cell->Time = 0.5;
  cell->OrderOfPlayType = 2;
  cell->ToFinish = true;
  cell->Save();
  TTournamentSchedule* row = FTournament.TournamentSchedules().Add();
  row->TournamentDay = day;
  row->Location = park;
  row->SetMatch(match);
  row->MatchFilter = 2;
  row->MatchOrder = 3;
  row->SortOrder = 4;
  row->Save();

  const std::vector<const char*> tables = {"orderofplay", "orderofplayitem", "tournamentschedule"};
  QStringList before;
  for (const char* table : tables)
    before << Dump(table);
  std::vector<TOrderOfPlay*> announced;
  FDM->OnOrderOfPlayLoaded = [&](TOrderOfPlay* o) { announced.push_back(o); };
  auto loaded = Reloaded();
  TMatch* lmatch = loaded->Matches().Add();
  lmatch->SetID(40);
  Load(*loaded);
  ASSERT_EQ(loaded->OrderOfPlays().Count(), 1);
  TOrderOfPlay* loop = loaded->OrderOfPlays()[0];
  EXPECT_EQ(announced, std::vector<TOrderOfPlay*>{loop});
  EXPECT_EQ(loop->TournamentDay, loaded->TournamentDays()[0]);
  ASSERT_EQ(loop->Courts().Count(), 2);
  EXPECT_EQ(loop->Courts()[0]->Name, QStringLiteral("1")) << "courts in the model's court order";
  EXPECT_EQ(loop->MaxRoundsPerPage, 8);
  ASSERT_EQ(loop->OrderOfPlayItems().Count(), 1);
  TOrderOfPlayItem* lcell = loop->OrderOfPlayItems()[0];
  EXPECT_EQ(lcell->RoundNr(), 3);
  EXPECT_EQ(lcell->Match(), lmatch);
  EXPECT_TRUE(lmatch->OrderOfPlayItems().Contains(lcell));
  EXPECT_EQ(lcell->Court(), loop->Courts()[0]) << "the key finds the loaded court";
  EXPECT_EQ(lcell->Date(), 45500);
  ASSERT_EQ(loaded->TournamentSchedules().Count(), 1);
  EXPECT_EQ(lmatch->TournamentSchedule(), loaded->TournamentSchedules()[0]);
  EXPECT_EQ(loaded->TournamentSchedules()[0]->Location, loaded->Locations()[0]);

  for (TOrderOfPlay* item : loaded->OrderOfPlays())
    item->Save();
  for (TOrderOfPlayItem* item : loaded->OrderOfPlayItems())
    item->Save();
  for (TTournamentSchedule* item : loaded->TournamentSchedules())
    item->Save();
  QStringList after;
  for (const char* table : tables)
    after << Dump(table);
  EXPECT_EQ(after, before);
  EXPECT_EQ(Get("SELECT group_concat(court || ':' || sortorder) FROM orderofplaycourt"),
            std::to_string(first->ID()) + ":1," + std::to_string(second->ID()) + ":2")
      << "saving renumbers the courts in their new order";
}

TEST_F(OrderOfPlayTablesTest, StoredZerosAndGoneDaysAtOpening) {
  Exec("INSERT INTO tournamentday (id, tournamentday) VALUES (1, 45500)");
  Exec("INSERT INTO orderofplay (id, day, maxroundsperpage, maxcourtsperpage) VALUES (1, 1, 0, 0)");
  Exec("INSERT INTO orderofplay (id, day, maxroundsperpage, maxcourtsperpage) VALUES (2, 9, 7, 5)");
  Exec("INSERT INTO orderofplaycourt (orderofplay, court, sortorder) VALUES (2, 4, 1)");
  Exec("INSERT INTO orderofplayitem (id, orderofplay, planning) VALUES (1, 7, 1004)");
  auto loaded = Reloaded();
  Load(*loaded);
  ASSERT_EQ(loaded->OrderOfPlays().Count(), 1) << "the order of play of a gone day is deleted";
  EXPECT_EQ(loaded->OrderOfPlays()[0]->MaxRoundsPerPage, 6);
  EXPECT_EQ(loaded->OrderOfPlays()[0]->MaxCourtsPerPage, 4);
  EXPECT_EQ(Get("SELECT group_concat(id) FROM orderofplay"), "1");
  EXPECT_EQ(Count("orderofplaycourt"), 1) << "its court rows stay";
  ASSERT_EQ(loaded->OrderOfPlayItems().Count(), 1);
  EXPECT_EQ(loaded->OrderOfPlayItems()[0]->OrderOfPlay(), nullptr);
}

TEST_F(OrderOfPlayTablesTest, ACourtRowThatFailsTakesTheWholeSaveBack) {
  TCourt* court = Court(nullptr, "1", 1);
  TOrderOfPlay* oop = FTournament.OrderOfPlays().Add();
  oop->Courts().Add(court);
  Exec("CREATE TRIGGER refuse BEFORE INSERT ON orderofplaycourt BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_THROW(oop->Save(), EDatabaseError);
  EXPECT_EQ(oop->ID(), 0);
  EXPECT_EQ(Count("orderofplay"), 0);
}

TEST_F(OrderOfPlayTablesTest, QueuedCellsAndRowsAreWrittenInTheCommit) {
  TOrderOfPlay* oop = FTournament.OrderOfPlays().Add();
  oop->Save();
  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  TOrderOfPlayItem* cell = FTournament.OrderOfPlayItems().Add();
  cell->SetOrderOfPlay(oop);
  cell->Planning = 2005;
  cell->Save();
  TTournamentSchedule* row = FTournament.TournamentSchedules().Add();
  row->SortOrder = 6;
  row->Save();
  queue.Commit();
  EXPECT_EQ(
      Get("SELECT orderofplay || '/' || planning || '/' || coalesce(match, 'null') FROM orderofplayitem"),
      std::to_string(oop->ID()) + "/2005/null");
  EXPECT_EQ(Get("SELECT coalesce(tournamentday, 'null') || '/' || sortorder FROM tournamentschedule"),
            "null/6");
  // Deleting the order of play deletes its cells through their own hook first; its own
  // court rows stay.
  oop->Delete();
  EXPECT_EQ(Count("orderofplay"), 0);
  EXPECT_EQ(Count("orderofplayitem"), 0);
}

TEST_F(OrderOfPlayTablesTest, EventScheduleTablesComeBack) {
  TScopedProgramContext context;
  FTournament.SetSport(13);
  TTournamentDay* day = FTournament.TournamentDays().Add();
  day->Date = 45500;
  day->Save();
  TCourt* mat = FTournament.Courts().Add();
  mat->Name = QStringLiteral("Mat 1");
  mat->Save();
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("U66");
  event->Save();
  TEventSchedule* schedule = FTournament.EventSchedules().Add();
  schedule->TournamentDay = day;
  schedule->NumCourts = 3;
  schedule->Save();
  TEventScheduleBlock* block = FTournament.EventScheduleBlocks().Add();
  block->SetEventSchedule(schedule);
  block->StartTime = 0.375;
  block->WeighStart = 0.25;
  block->WeighFinish = 0.3;
  block->Save();
  event->SetBlock(block);
  event->Save();
  TEventScheduleItem* item = FTournament.EventScheduleItems().Add();
  item->SetBlock(block);
  item->Court = mat;
  item->StartTime = 0.375;
  item->EndTime = 0.4375;
  item->Save();
  TEventPart* part = FTournament.EventParts().Add();
  part->SetEvent(event);
  part->SetBlock(block);
  part->SetEventScheduleItem(item);
  part->PartNr = 1;
  part->TotalParts = 2;
  part->Duration = 45;
  part->ActualDuration = 40;
  part->Save();
  const std::vector<const char*> tables = {"eventschedule", "eventscheduleblock", "eventscheduleitem",
                                           "eventpart"};
  QStringList before;
  for (const char* table : tables)
    before << Dump(table);

  auto loaded = Reloaded();
  Load(*loaded);
  LoadJudo(*loaded);
  ASSERT_EQ(loaded->EventParts().Count(), 1);
  TEventPart* lpart = loaded->EventParts()[0];
  TEventScheduleBlock* lblock = loaded->EventScheduleBlocks()[0];
  EXPECT_EQ(lpart->Block(), lblock);
  EXPECT_EQ(lpart->EventScheduleItem(), loaded->EventScheduleItems()[0]);
  EXPECT_TRUE(lpart->Event()->EventParts().Contains(lpart));
  EXPECT_EQ(lpart->Event()->Block(), lblock);
  EXPECT_TRUE(lblock->Events().Contains(lpart->Event()));
  EXPECT_EQ(lblock->EventSchedule(), loaded->EventSchedules()[0]);
  EXPECT_EQ(loaded->EventScheduleItems()[0]->Court, loaded->Courts()[0]);
  for (TEventSchedule* s : loaded->EventSchedules())
    s->Save();
  for (TEventScheduleBlock* b : loaded->EventScheduleBlocks())
    b->Save();
  for (TEventScheduleItem* i : loaded->EventScheduleItems())
    i->Save();
  for (TEventPart* p : loaded->EventParts())
    p->Save();
  QStringList after;
  for (const char* table : tables)
    after << Dump(table);
  EXPECT_EQ(after, before);
}
TEST_F(OrderOfPlayTablesTest, TheOpeningReadsTheEventScheduleTablesInJudoOnly) {
  Exec("INSERT INTO tournamentday (id, tournamentday) VALUES (1, 45500)");
  Exec("INSERT INTO eventschedule (id, day, numcourts) VALUES (1, 1, 2)");
  Exec("INSERT INTO eventscheduleblock (id, eventschedule, starttime) VALUES (1, 1, 0.375)");
  Exec("INSERT INTO event (id, name, block) VALUES (1, 'U66', 1)");
  const QStringList before = {Dump("eventschedule"), Dump("eventscheduleblock"), Dump("event")};
  for (int32_t sport : {0, 2, 13}) {
    SCOPED_TRACE(sport);
    TScopedProgramContext context;
    FTournament.SetSport(sport);
    auto loaded = Reloaded();
    ASSERT_EQ(FDM->LoadTournament(*loaded), 0);
    EXPECT_EQ(loaded->EventSchedules().Count(), sport == 13 ? 1 : 0);
    EXPECT_EQ(loaded->EventScheduleBlocks().Count(), sport == 13 ? 1 : 0);
    EXPECT_EQ(loaded->Events()[0]->Block() != nullptr, sport == 13);
    EXPECT_EQ((QStringList{Dump("eventschedule"), Dump("eventscheduleblock"), Dump("event")}), before);
  }
}
}  // namespace
