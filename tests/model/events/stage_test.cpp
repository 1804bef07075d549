#include "model/events/stage.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/draws/drawstats.h"
#include "model/kernel/korveltransaction.h"
#include "tests/model/events/eventfixture.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace {

// "type:order" of each stage of the event, in list order.
QStringList Layout(TEvent* event) {
  QStringList out;
  for (TStage* stage : event->Stages())
    out << QStringLiteral("%1:%2").arg(stage->StageType).arg(stage->DisplayOrder);
  return out;
}

class StageTest : public ::testing::Test, public TEventFixture {};

TEST_F(StageTest, CheckStagesCreatesTheStandardStagesOnce) {
  TEvent* event = Event();
  event->SetSeparateSeeding(true);
  event->CheckStages();
  EXPECT_EQ(Layout(event), (QStringList{"1:1", "2:2", "3:3", "9998:9998", "9999:9999"}));
  QStringList names;
  for (TStage* stage : event->Stages())
    names << stage->Name;
  EXPECT_EQ(names, (QStringList{"Main Draw", "Qualifying", "Lucky Losers", "Alternates", "Exclude"}));
  EXPECT_EQ(TakeLines().size(), 5);
  event->CheckStages();
  EXPECT_TRUE(TakeLines().isEmpty());
  EXPECT_EQ(event->Stages().Count(), 5);
}

TEST_F(StageTest, CheckStagesCountsOnlyTheStagesItCreates) {
  TEvent* event = Event();
  Stage(event, stageMainDraw, 1);
  Stage(event, stageQualifying, 2);
  event->SetSeparateSeeding(true);
  event->CheckStages();
  // The lucky-losers stage is the first this call creates.
  EXPECT_EQ(event->Stages().ItemByStageType(stageLuckyLosers)->DisplayOrder, 1);
}

TEST_F(StageTest, CheckStagesPlacesTheOrganizationStages) {
  TScopedProgramContext scope;
  t.SetOrganization(17);
  TEvent* event = Event();
  event->CheckStages();
  // Consolation behind qualifying, extra behind consolation; numbered again from 1.
  EXPECT_EQ(Layout(event), (QStringList{"1:1", "2:2", "5:3", "99:4", "3:5", "9998:9998", "9999:9999"}));

  t.SetOrganization(64);
  TEvent* other = Event(QStringLiteral("WS"));
  other->CheckStages();
  // Qualifying behind the main draw, extra in front of it.
  EXPECT_EQ(Layout(other), (QStringList{"99:1", "1:2", "2:3", "9998:9998", "9999:9999"}));
}

TEST_F(StageTest, AddStageTypeNumbersRepeatedNames) {
  TEvent* event = Event();
  TStage* first = event->AddStageType(stageConsolation);
  TStage* second = event->AddStageType(stageConsolation);
  TStage* third = event->AddStageType(6);  // no base name of its own
  EXPECT_EQ(first->Name, QStringLiteral("Consolation"));
  EXPECT_EQ(second->Name, QStringLiteral("Consolation #2"));
  EXPECT_EQ(third->Name, QString());
  EXPECT_EQ(first->DisplayOrder, 1);
  EXPECT_EQ(second->DisplayOrder, 2);
  EXPECT_EQ(TakeLines(), (QStringList{"save Stage 1", "save Stage 2", "save Stage 3"}));
}

TEST_F(StageTest, InsertBeforePlacesBehindAndInsertAfterPlacesInFront) {
  TEvent* event = Event();
  TStage* main = Stage(event, stageMainDraw, 1);
  TStage* qualifying = Stage(event, stageQualifying, 2);
  Stage(event, stageAlternates);
  TStage* behind = event->InsertStageTypeBefore(stageConsolation, main);
  EXPECT_EQ(event->Stages().IndexOf(behind), event->Stages().IndexOf(main) + 1);
  TStage* front = event->InsertStageTypeAfter(stageExtra, qualifying);
  EXPECT_EQ(event->Stages().IndexOf(front) + 1, event->Stages().IndexOf(qualifying));
  EXPECT_EQ(Layout(event), (QStringList{"1:1", "5:2", "99:3", "2:4", "9998:9998"}));
}

TEST_F(StageTest, InsertWithoutAStageToPlaceAgainst) {
  TEvent* event = Event();
  Stage(event, stageAlternates);
  // As written the stage was created and saved before the index error; now nothing is made.
  EXPECT_THROW(event->InsertStageTypeAfter(stagePlayoff, nullptr), ERangeError);
  EXPECT_EQ(event->Stages().Count(), 1);
  EXPECT_EQ(t.Stages().Count(), 1);
  EXPECT_TRUE(TakeLines().isEmpty());
  // Before goes to the front.
  TStage* stage = event->InsertStageTypeBefore(stageExtra, nullptr);
  EXPECT_EQ(event->Stages().First(), stage);
}

TEST_F(StageTest, GetEmptyStage) {
  TEvent* event = Event();
  EXPECT_EQ(event->GetEmptyStage(stageMainDraw), nullptr);
  TStage* main = Stage(event, stageMainDraw, 1);
  main->Name = QStringLiteral("Main Draw");
  EXPECT_EQ(event->GetEmptyStage(stageMainDraw), main);
  TDraw* draw = Draw(event);
  draw->SetStage(main);
  TStage* further = event->GetEmptyStage(stageMainDraw);
  ASSERT_NE(further, main);
  EXPECT_EQ(further->StageType, stageMainDraw);
  EXPECT_EQ(further->Name, QStringLiteral("Main Draw #2"));
  EXPECT_EQ(event->Stages().IndexOf(further), 0);  // in front of the used one
}

TEST_F(StageTest, ListStagesKeepTheirDisplayOrder) {
  TEvent* event = Event();
  TStage* alternates = Stage(event, stageAlternates);
  alternates->SetDisplayOrder(3);
  EXPECT_EQ(alternates->DisplayOrder, 9998);
  EXPECT_EQ(event->Stages().NewStageOrder(), 1);
  TStage* main = Stage(event, stageMainDraw, 5);
  TStage* qualifying = Stage(event, stageQualifying, 3);
  EXPECT_EQ(event->Stages().NewStageOrder(), 6);
  TakeLines();
  event->Stages().CheckDisplayOrder();
  EXPECT_EQ(qualifying->DisplayOrder, 1);
  EXPECT_EQ(main->DisplayOrder, 2);
  EXPECT_EQ(alternates->DisplayOrder, 9998);
  EXPECT_EQ(TakeLines(), (QStringList{"save Stage 1", "save Stage 2"}));
}

TEST_F(StageTest, MoveUpAndDownNumberFromZeroAndRefuseTheListStages) {
  TMessageLog notifier;
  t.Context().SetNotifier(&notifier);
  TEvent* event = Event();
  TStage* main = Stage(event, stageMainDraw, 1);
  TStage* qualifying = Stage(event, stageQualifying, 2);
  Stage(event, stageAlternates);
  event->Stages().MoveUp(main);
  EXPECT_TRUE(TakeLines().isEmpty());
  event->Stages().MoveDown(qualifying);
  EXPECT_EQ(notifier.Messages, QStringList{"You cannot move the reserve or exclude stage."});
  event->Stages().MoveDown(main);
  EXPECT_EQ(event->Stages().First(), qualifying);
  EXPECT_EQ(qualifying->DisplayOrder, 0);
  EXPECT_EQ(main->DisplayOrder, 1);
  t.Context().SetNotifier(nullptr);
}

TEST_F(StageTest, LastStage) {
  TEvent* event = Event();
  TStage* consolation = Stage(event, stageConsolation);
  TStage* main = Stage(event, stageMainDraw);
  TStage* qualifying = Stage(event, stageQualifying);
  Stage(event, stageAlternates);
  EXPECT_EQ(event->Stages().LastStage(false), main);
  Draw(event)->SetStage(qualifying);
  Draw(event)->SetStage(consolation);
  EXPECT_EQ(event->Stages().LastStage(true), qualifying);
  TEvent* bare = Event();
  Stage(bare, stageLuckyLosers);
  EXPECT_EQ(bare->Stages().LastStage(false), nullptr);
}

TEST_F(StageTest, DeleteRefusesDrawsAndLeavesNoQueuedCopy) {
  TEvent* event = Event();
  TStage* stage = Stage(event, stageMainDraw, 1);
  stage->SetID(7);
  TDraw* draw = Draw(event);
  draw->SetStage(stage);
  EXPECT_THROW(stage->Delete(), Exception);
  EXPECT_EQ(draw->Stage(), stage);
  draw->Delete();

  TStageEntry* placed = Place(Entry(event), stage);
  t.Transaction().BeginTransaction();
  stage->Save();
  stage->Save();
  EXPECT_EQ(t.Transaction().StageListSave.Count(), 2);
  stage->Delete();
  EXPECT_EQ(t.Transaction().StageListSave.Count(), 0);
  EXPECT_EQ(t.Transaction().StageListDelete.Data(), std::vector<int32_t>{7});
  EXPECT_TRUE(event->Stages().IsEmpty());
  EXPECT_EQ(t.StageEntries().Count(), 0);
  (void)placed;
  t.Transaction().Reset();
}

TEST(StageEntryTexts, SeedAndStatus) {
  TTournament t;
  TStageEntry* item = t.StageEntries().Add();
  struct TCase {
    int32_t Seed1, Seed2;
    const char* Seed;
  } seeds[] = {{0, 4, ""}, {3, 0, "3"}, {5, 8, "5/8"}};
  for (const TCase& c : seeds) {
    item->Seed1 = c.Seed1;
    item->Seed2 = c.Seed2;
    EXPECT_EQ(item->Seed(), QString::fromUtf8(c.Seed)) << c.Seed1 << "/" << c.Seed2;
  }
  struct TStatus {
    int32_t Status;
    const char* String;
    const char* Name;
  } statuses[] = {{4, "DA", ""}, {5, "QA", ""}, {1, "WC", "WC"}, {0, "", ""}};
  for (const TStatus& c : statuses) {
    item->Status = c.Status;
    EXPECT_EQ(item->StatusString(), QString::fromUtf8(c.String)) << c.Status;
    EXPECT_EQ(item->StatusName(), QString::fromUtf8(c.Name)) << c.Status;
  }
}

TEST_F(StageTest, SortChipPutsUnnumberedLastAndTiesBySeedTieBreak) {
  TEvent* event = Event();
  TStage* stage = Stage(event, stageMainDraw, 1);
  const int32_t chips[][2] = {{0, 1}, {2, 2}, {2, 1}, {1, 5}};
  for (const auto& c : chips) {
    TStageEntry* item = Place(Entry(event), stage);
    item->Chip = c[0];
    item->SeedTB = c[1];
  }
  TStageEntryList list = stage->StageEntries();
  list.SortChip();
  QStringList order;
  for (TStageEntry* item : list)
    order << QStringLiteral("%1/%2").arg(item->Chip).arg(item->SeedTB);
  EXPECT_EQ(order, (QStringList{"1/5", "2/1", "2/2", "0/1"}));
}

TEST_F(StageTest, CheckSeedTBDrawsTiesByLot) {
  TScopedProgramContext scope;
  TScriptedRandom random{2, 0, 1, 5, 3, 4};
  scope->Random = &random;
  TEvent* event = Event();
  TStage* stage = Stage(event, stageMainDraw, 1);
  std::vector<TStageEntry*> items;
  const std::array<int32_t, 3> values[] = {{3, 10, 20}, {3, 10, 20}, {3, 10, 20},
                                           {999, 1, 1}, {999, 1, 1}, {4, 1, 1}};
  for (const auto& v : values) {
    TEntry* entry = Entry(event);
    Services.Seeding[entry] = v;
    items.push_back(Place(entry, stage));
  }
  stage->StageEntries().CheckSeedTB();
  std::vector<int32_t> tieBreaks;
  for (int i = 0; i < 3; ++i)
    tieBreaks.push_back(items[i]->SeedTB);
  std::sort(tieBreaks.begin(), tieBreaks.end());
  EXPECT_EQ(tieBreaks, (std::vector<int32_t>{1, 2, 3}));
  for (int i = 3; i < 6; ++i)
    EXPECT_EQ(items[i]->SeedTB, 0) << i;
}

TEST(DrawStats, ProgressRoundsHalvesToEven) {
  struct TCase {
    int32_t Results, Matches, Progress;
  } cases[] = {{2, 7, 29}, {0, 0, 0}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88}, {8, 8, 100}};
  for (const TCase& c : cases) {
    TDrawStats stats;
    stats.NumResults = c.Results;
    stats.NumMatches = c.Matches;
    stats.UpdateProgress();
    EXPECT_EQ(stats.Progress, c.Progress) << c.Results << " of " << c.Matches;
  }
}

TEST(DrawStats, StatusFromCounters) {
  struct TCase {
    int32_t Matches, InDraw, Results, Scheduled, NotScheduled, Entries, Draws;
    TEventStatus Status;
  } cases[] = {
      {4, 0, 4, 0, 0, 0, 1, esNoPlayersInDraw}, {4, 2, 4, 0, 0, 0, 1, esFinished},
      {4, 2, 0, 0, 4, 0, 1, esNoSchedule},      {4, 2, 1, 3, 0, 0, 1, esScheduled},
      {4, 2, 1, 1, 2, 0, 1, esPartialSchedule}, {0, 0, 0, 0, 0, 3, 0, esNoDraws},
      {0, 0, 0, 0, 0, 3, 1, esNoPlayersInDraw}, {0, 0, 0, 0, 0, 0, 1, esNoRoster},
  };
  for (const TCase& c : cases) {
    TDrawStats s;
    s.NumMatches = c.Matches;
    s.NumEntriesInDraw = c.InDraw;
    s.NumResults = c.Results;
    s.NumScheduled = c.Scheduled;
    s.NumNotScheduled = c.NotScheduled;
    s.NumEntries = c.Entries;
    s.NumDraws = c.Draws;
    EXPECT_EQ(EventStatusFromDrawStats(s), c.Status) << c.Matches << "/" << c.Results << "/" << c.Entries;
  }
}

}  // namespace
