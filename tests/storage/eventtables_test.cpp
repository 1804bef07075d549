#include "storage/eventtables.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/korveltransaction.h"
#include "model/money/eventprizemoney.h"
#include "model/venue/eventscheduleblock.h"
#include "storage/formattables.h"
#include "storagefixture.h"

namespace {
class EventTablesTest : public TableStorageTest {
 protected:
  // The sections of these tables, in the order the opening reads them.
  void Load(TTournament& t) {
    LoadScoringFormats(*FDM, t);
    LoadDrawFormats(*FDM, t);
    LoadDrawFormatItems(*FDM, t);
    LoadLeagues(*FDM, t);
    LoadEvents(*FDM, t);
    LoadStages(*FDM, t);
    LoadEventPrizeMoneys(*FDM, t);
  }
};

TEST_F(EventTablesTest, EverythingStoredComesBackAndLoadingWritesNothing) {
  TScoringFormat* scoring = FTournament.ScoringFormats().Add();
  scoring->Name = QStringLiteral("Best of 3");
  scoring->Save();
  TScoringFormat* consScoring = FTournament.ScoringFormats().Add();
  consScoring->Name = QStringLiteral("Pro set");
  consScoring->Save();
  TDrawFormat* format = FTournament.DrawFormats().Add();
  format->Name = QStringLiteral("Juniors");
  format->Save();

  TLeague* league = FTournament.Leagues().Add();
  league->Name = QStringLiteral("Under 12");
  league->ForeignID = QStringLiteral("L-12");
  league->SetEventType(2);
  league->Gender = 2;
  league->MinAge = 10;
  league->MaxAge = 12;
  league->Fee = Currency::FromRaw(125000);
  league->ContestTime = 4;
  league->GoldenScoreTime = 2;
  league->MatchBreak = 10;
  league->Color = 0x3366CC;
  league->DisplayOrder = 3;
  league->SetDrawFormat(format);
  league->Grading = 7;
  league->Save();

  // The child is stored before its parent: the parent comes later in the table.
  TEvent* child = FTournament.Events().Add();
  child->Name = QStringLiteral("GS12 consolation");
  child->Save();
  TEvent* parent = FTournament.Events().Add();
  parent->Name = QStringLiteral("GS12");
  parent->ForeignID = QStringLiteral("E-77");
  parent->SetLeague(league);
  parent->EventType = 2;
  parent->Gender = 2;
  parent->SetSeparateSeeding(true);
  parent->MinAge = 10;
  parent->MaxAge = 12;
  parent->Fee = Currency::FromRaw(99999);
  parent->AllowOnlineEntry = false;
  parent->MainDrawSize = 32;
  parent->MainDrawComposition = 3;
  parent->QualComposition = 9;
  parent->MainMaxEntries = 28;
  parent->QualDrawSize = 16;
  parent->QualEndSize = 4;
  parent->QualMaxEntries = 15;
  parent->ConsolationSize = 8;
  parent->TournamentID = 4411;
  parent->ScoringFormat = 6;
  parent->Grading = 1;
  parent->SubGrading = 2;
  parent->SubGrading2 = 3;
  parent->NumRanked = 12;
  parent->Points1 = 1.25;
  parent->Points2 = 0.5;
  parent->MaxOnlineEntries = 40;
  parent->MaxReserveEntries = 5;
  parent->MinWeight = 30;
  parent->MaxWeight = 45;
  parent->StartDate = 45000;
  parent->EndDate = 45006;
  parent->EntryStartDate = 44950.5;
  parent->EntryEndDate = 44990.75;
  parent->WithdrawalDate = 44995;
  parent->LTAEntryRestrictions = 2;
  parent->StartTime = 0.375;
  parent->ContestTime = 90;
  parent->SetDrawFormat(format);
  parent->Save();
  child->SetParentEvent(parent);
  child->Save();

  TStage* main = FTournament.Stages().Add();
  main->Name = QStringLiteral("Main Draw");
  main->StageType = 1;
  main->SetEvent(parent);
  main->SetDisplayOrder(1);
  main->SetScoringFormat(scoring);
  main->SetScoringFormatCons(consScoring);
  main->Save();
  TStage* alternates = FTournament.Stages().Add();
  alternates->Name = QStringLiteral("Alternates");
  alternates->StageType = 9998;
  alternates->SetEvent(child);
  alternates->SetDisplayOrder(3);
  alternates->Save();

  TEventPrizeMoney* prize = FTournament.EventPrizeMoneys().Add();
  prize->SetEvent(parent);
  prize->Position1 = 3;
  prize->Position2 = 4;
  prize->Amount = Currency::FromRaw(1234567);
  prize->Save();

  const char* tables[] = {"scoringformat", "drawformat", "league", "event", "stage", "eventprizemoney"};
  QStringList before;
  for (const char* table : tables)
    before << Dump(table);

  auto loaded = Reloaded();
  Load(*loaded);
  QStringList afterLoad;
  for (const char* table : tables)
    afterLoad << Dump(table);
  EXPECT_EQ(afterLoad, before) << "loading wrote to the file";

  // Saving every loaded object again changes no column: each stored field came back.
  for (TScoringFormat* item : loaded->ScoringFormats())
    item->Save();
  for (TDrawFormat* item : loaded->DrawFormats())
    item->Save();
  for (TLeague* item : loaded->Leagues())
    item->Save();
  for (TEvent* item : loaded->Events())
    item->Save();
  for (TStage* item : loaded->Stages())
    item->Save();
  for (TEventPrizeMoney* item : loaded->EventPrizeMoneys())
    item->Save();
  QStringList afterSave;
  for (const char* table : tables)
    afterSave << Dump(table);
  EXPECT_EQ(afterSave, before);

  // The references and the values with setters, checked in the model.
  TEvent* loadedParent = loaded->Events().ItemByID(parent->ID());
  TEvent* loadedChild = loaded->Events().ItemByID(child->ID());
  ASSERT_TRUE(loadedParent && loadedChild);
  EXPECT_EQ(loadedChild->ParentEvent(), loadedParent);
  EXPECT_TRUE(loadedParent->ChildEvents().Contains(loadedChild));
  TLeague* loadedLeague = loaded->Leagues().ItemByID(league->ID());
  ASSERT_TRUE(loadedLeague);
  EXPECT_EQ(loadedParent->League(), loadedLeague);
  EXPECT_TRUE(loadedLeague->Events().Contains(loadedParent));
  EXPECT_EQ(loadedParent->Color, 0x3366CCu) << "an event takes its league's colour";
  EXPECT_EQ(loadedChild->Color, 0xFFFFFFu) << "an event without league keeps a new event's colour";
  EXPECT_EQ(loadedLeague->DrawFormat(), loaded->DrawFormats().ItemByID(format->ID()));
  EXPECT_TRUE(loadedLeague->DrawFormat()->Leagues().Contains(loadedLeague));
  EXPECT_TRUE(loadedLeague->DrawFormat()->Events().Contains(loadedParent));
  EXPECT_EQ(loadedLeague->Fee.Raw(), 125000);
  EXPECT_EQ(loadedParent->Fee.Raw(), 99999);
  EXPECT_TRUE(loadedParent->SeparateSeeding());
  TStage* loadedMain = loaded->Stages().ItemByID(main->ID());
  ASSERT_TRUE(loadedMain);
  EXPECT_EQ(loadedMain->Event(), loadedParent);
  EXPECT_TRUE(loadedMain->ScoringFormat()->Stages().Contains(loadedMain));
  EXPECT_TRUE(loadedMain->ScoringFormatCons()->ConsStages().Contains(loadedMain));
  EXPECT_EQ(loaded->Stages().ItemByID(alternates->ID())->DisplayOrder, 9998);
  EXPECT_EQ(loaded->EventPrizeMoneys()[0]->Event(), loadedParent);
  EXPECT_TRUE(loadedParent->EventPrizeMoneys().Contains(loaded->EventPrizeMoneys()[0]));
}

TEST_F(EventTablesTest, StoredValuesThatTheSettersCorrect) {
  Exec("INSERT INTO league (id, name, eventtype) VALUES (5, 'L', 0)");
  Exec("INSERT INTO event (id, name, parentevent) VALUES (1, 'orphan child', 99)");
  Exec("INSERT INTO stage (id, name, stagetype, event, displayorder) VALUES (1, 'Exclude', 9999, 1, 2)");
  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(loaded->Leagues().ItemByID(5)->EventType(), 1);
  EXPECT_EQ(loaded->Events().ItemByID(1)->ParentEvent(), nullptr) << "a deleted parent gives none";
  EXPECT_EQ(loaded->Stages().ItemByID(1)->DisplayOrder, 9999);
}

TEST_F(EventTablesTest, StagesWithoutAnExistingEventLeaveModelAndFile) {
  Exec("INSERT INTO event (id, name) VALUES (1, 'MS')");
  Exec("INSERT INTO stage (id, name, stagetype, event) VALUES (1, 'kept', 1, 1)");
  Exec("INSERT INTO stage (id, name, stagetype, event) VALUES (2, 'no event', 1, NULL)");
  Exec("INSERT INTO stage (id, name, stagetype, event) VALUES (3, 'deleted event', 1, 8)");
  auto loaded = Reloaded();
  Load(*loaded);
  ASSERT_EQ(loaded->Stages().Count(), 1);
  EXPECT_EQ(loaded->Stages()[0]->ID(), 1);
  EXPECT_EQ(Get("SELECT group_concat(id) FROM stage"), "1");
}

TEST_F(EventTablesTest, EventBlocksAreReadInJudoOnly) {
  TScopedProgramContext context;  // the sport is mirrored into it
  Exec("INSERT INTO event (id, name, block) VALUES (1, 'U66', 4)");
  for (int32_t sport : {1, 13}) {
    SCOPED_TRACE(sport);
    FTournament.SetSport(sport);
    auto loaded = Reloaded();
    TEventScheduleBlock* block = loaded->EventScheduleBlocks().Add();
    block->SetID(4);
    Load(*loaded);
    EXPECT_EQ(loaded->Events()[0]->Block(), nullptr) << "not before the schedule tables";
    LoadEventBlocks(*FDM, *loaded);
    EXPECT_EQ(loaded->Events()[0]->Block(), sport == 13 ? block : nullptr);
  }
}

TEST_F(EventTablesTest, DeletingAnEventLogsItAndRemovesItsRow) {
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("MS Open");
  event->ForeignID = QStringLiteral("F9");
  event->Save();
  const int32_t id = event->ID();
  const QString properties = event->PropertiesLog();
  event->Delete();
  EXPECT_EQ(Count("event"), 0);
  ASSERT_EQ(Count("log"), 1);
  EXPECT_EQ(Get("SELECT actiongroupid || '/' || actionid || '/' || coalesce(data1, 0) FROM log"), "9/17/0");
  EXPECT_EQ(QString::fromStdString(Get("SELECT description FROM log")),
            QStringLiteral("DELETE Event\r\nID:%1\r\nName:MS Open\r\nForeignID:F9\r\nProperties:%2")
                .arg(id)
                .arg(properties));
}

TEST_F(EventTablesTest, BulkWritersWriteTheirColumnsOnly) {
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("WS");
  event->MainDrawSize = 32;
  event->Points1 = 2.5;
  event->Save();
  TLeague* league = FTournament.Leagues().Add();
  league->Name = QStringLiteral("Seniors");
  league->Save();

  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  event->Name = QStringLiteral("WS renamed");
  event->MainDrawSize = 64;
  event->Points1 = 9;
  event->Save();
  TEvent* added = FTournament.Events().Add();
  added->Name = QStringLiteral("XD");
  added->MainDrawSize = 16;
  added->Save();
  league->Name = QStringLiteral("not written");
  league->Color = 0x00FF00;
  league->Save();
  TStage* orphan = FTournament.Stages().Add();
  orphan->Name = QStringLiteral("loose");
  orphan->Save();
  TStage* stage = FTournament.Stages().Add();
  stage->Name = QStringLiteral("Main");
  stage->SetEvent(event);
  stage->Save();
  queue.Commit();

  EXPECT_EQ(Get("SELECT name || '/' || maindrawsize || '/' || points1 FROM event WHERE id = " +
                std::to_string(event->ID())),
            "WS renamed/32/2.5");
  ASSERT_GT(added->ID(), 0);
  EXPECT_EQ(Get("SELECT name || '/' || coalesce(maindrawsize, 'default') FROM event WHERE id = " +
                std::to_string(added->ID())),
            "XD/default");
  EXPECT_EQ(Get("SELECT name || '/' || color FROM league"), "Seniors/65280");
  ASSERT_GT(orphan->ID(), 0);
  EXPECT_EQ(Get("SELECT coalesce(event, 'null') FROM stage WHERE id = " + std::to_string(orphan->ID())),
            "null");
  EXPECT_EQ(Get("SELECT event FROM stage WHERE id = " + std::to_string(stage->ID())),
            std::to_string(event->ID()));
}
}  // namespace
