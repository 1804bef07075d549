#include "storage/leveltables.h"

#include "model/events/event.h"
#include "model/kernel/korveltransaction.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/ratingentry.h"
#include "model/rankings/ratingsection.h"
#include "storage/eventtables.h"
#include "storage/playertable.h"
#include "storagefixture.h"

namespace {
class LevelTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadPlayerLevels(*FDM, t);
    LoadParaClasses(*FDM, t);
    LoadPlayers(*FDM, t);
    LoadEvents(*FDM, t);
    LoadPlayerLevelEntries(*FDM, t);
    LoadRatingEntries(*FDM, t);
    LoadRankingCategories(*FDM, t);
    LoadRankingEntries(*FDM, t);
    LoadPlayerZRPs(*FDM, t);
    LoadPlayerUTRs(*FDM, t);
    LoadRatingSections(*FDM, t);
  }
  std::string Levels() {
    return Get(
        "SELECT coalesce(group_concat(r, ' '), '') FROM (SELECT id || ':' || coalesce(leveltype, 'null') || "
        "':' || name AS r FROM playerlevel ORDER BY id, leveltype)");
  }
  TPlayer* Player(const char* name) {
    TPlayer* player = FTournament.Players().Add();
    player->LastName = QLatin1String(name);
    player->Save();
    return player;
  }
};

TEST_F(LevelTablesTest, EveryRecordComesBackAndSavingItAgainWritesNothing) {
  TPlayerLevel* a = FTournament.PlayerLevels().AddLevel(1, 1, QStringLiteral("A"));
  a->Save();
  TPlayerLevel* kidsA = FTournament.PlayerLevels().AddLevel(1, 2, QStringLiteral("Red"));
  kidsA->Save();
  TParaClass* para = FTournament.ParaClasses().Add();
  para->SetID(41);
  para->Name = QStringLiteral("WH1");
  SaveParaClass(*FDM, para);
  TPlayer* player = Player("Berg");
  TEvent* event = FTournament.Events().Add();
  event->Name = QStringLiteral("MS");
  event->Save();

  TPlayerLevelEntry* levels = FTournament.PlayerLevelEntries().Add();
  levels->SetPlayer(player);
  levels->LevelType = 2;
  levels->Level1 = kidsA;
  levels->Save();
  TRatingEntry* rating = FTournament.RatingEntries().Add();
  rating->SetPlayer(player);
  rating->RatingType = 3;
  rating->Rating1 = 4.25;
  rating->Rating2 = 3.5;
  rating->Rating3 = 1.125;
  rating->Save();
  TRankingCategory* category = FTournament.RankingCategories().Add();
  category->Name = QStringLiteral("MS");
  category->Gender = 1;
  category->GameType = 1;
  category->MinAge = 12;
  category->MaxAge = 14;
  category->Level = a;
  category->ParaClass = para;
  category->RankingType = 2;
  category->RankingEdition = 5;
  category->Save();
  TRankingEntry* ranking = FTournament.RankingEntries().Add();
  ranking->SetRankingCategory(category);
  ranking->SetPlayer(player);
  ranking->Rank = 17;
  ranking->Points = 312.5;
  ranking->Save();
  TPlayerZRP* zrp = player->PlayerZRP();
  zrp->ZRPSinglesPoints = 7.5;
  zrp->ZRPSinglesConfidence = 80;
  zrp->ZRPDoublesPoints = 6.25;
  zrp->ZRPDoublesConfidence = 70;
  zrp->Save();
  TPlayerUTR* utr = player->PlayerUTR();
  utr->SinglesPoints = 9.1;
  utr->SinglesPoints2 = 9.2;
  utr->SinglesStatus = 1;
  utr->SinglesMasked = 2;
  utr->DoublesPoints = 8.1;
  utr->DoublesPoints2 = 8.2;
  utr->DoublesStatus = 3;
  utr->DoublesMasked = 4;
  utr->ColorBallRating = 5;
  utr->ColorBallRatingValue = 6;
  utr->Save();
  TRatingSection* section = FTournament.RatingSections().Add();
  section->SetEvent(event);
  section->Rating1 = 1.5;
  section->Rating2 = 4.5;
  section->Save();

  const std::vector<const char*> tables = {"playerlevel",       "paraclass",       "playerlevelentry",
                                           "playerratingentry", "rankingcategory", "rankingentry",
                                           "playerzrp",         "playerutr",       "ratingsection"};
  QStringList before;
  for (const char* table : tables)
    before << Dump(table);

  auto loaded = Reloaded();
  Load(*loaded);
  TPlayer* lplayer = loaded->Players().ItemByID(player->ID());
  ASSERT_TRUE(lplayer);
  ASSERT_EQ(lplayer->PlayerLevelEntries().Count(), 1);
  EXPECT_EQ(lplayer->PlayerLevelEntries()[0]->Level1->Name, QStringLiteral("Red"));
  ASSERT_EQ(lplayer->RatingEntries().Count(), 1);
  EXPECT_EQ(lplayer->RatingEntries()[0]->Rating3, 1.125);
  ASSERT_EQ(lplayer->RankingEntries().Count(), 1);
  TRankingCategory* lcategory = lplayer->RankingEntries()[0]->RankingCategory();
  ASSERT_TRUE(lcategory);
  EXPECT_EQ(lcategory->Level->Name, QStringLiteral("A"));
  EXPECT_EQ(lcategory->ParaClass->Name, QStringLiteral("WH1"));
  EXPECT_TRUE(lcategory->RankingEntries().Contains(lplayer->RankingEntries()[0]));
  EXPECT_EQ(lplayer->PlayerZRP()->ID(), zrp->ID());
  EXPECT_EQ(lplayer->PlayerZRP()->Player, lplayer);
  EXPECT_EQ(lplayer->PlayerZRP()->ZRPDoublesConfidence, 70);
  EXPECT_EQ(lplayer->PlayerUTR()->ColorBallRatingValue, 6);
  TEvent* levent = loaded->Events().ItemByID(event->ID());
  ASSERT_EQ(levent->RatingSections().Count(), 1);
  EXPECT_EQ(levent->RatingSections()[0]->Rating2, 4.5);

  for (TPlayerLevel* item : loaded->PlayerLevels())
    item->Save();
  for (TParaClass* item : loaded->ParaClasses())
    SaveParaClass(*FDM, item);
  for (TPlayerLevelEntry* item : loaded->PlayerLevelEntries())
    item->Save();
  for (TRatingEntry* item : loaded->RatingEntries())
    item->Save();
  for (TRankingCategory* item : loaded->RankingCategories())
    item->Save();
  for (TRankingEntry* item : loaded->RankingEntries())
    item->Save();
  lplayer->PlayerZRP()->Save();
  lplayer->PlayerUTR()->Save();
  for (TRatingSection* item : loaded->RatingSections())
    item->Save();
  QStringList after;
  for (const char* table : tables)
    after << Dump(table);
  EXPECT_EQ(after, before);
}

TEST_F(LevelTablesTest, LevelsAreKeyedByIdAndType) {
  Exec("INSERT INTO playerlevel (id, leveltype, name) VALUES (3, 2, 'kids 3')");
  Exec("INSERT INTO playerlevel (id, leveltype, name) VALUES (3, 1, 'three')");
  Exec("INSERT INTO playerlevel (id, leveltype, name) VALUES (4, 0, 'type 0')");
  Exec("INSERT INTO player (id, name) VALUES (1, 'P')");
  Exec("INSERT INTO playerlevelentry (id, playerid, leveltype, level1, level2) VALUES (1, 1, 2, 3, 3)");
  Exec("INSERT INTO playerlevelentry (id, playerid, leveltype, level1) VALUES (2, 1, 0, 4)");
  Exec("INSERT INTO rankingcategory (id, name, level) VALUES (1, 'MS', 3)");
  auto loaded = Reloaded();
  Load(*loaded);
  TPlayerLevels& levels = loaded->PlayerLevels();
  ASSERT_EQ(levels.Count(), 3);
  EXPECT_EQ(levels[0]->Name, QStringLiteral("type 0")) << "ordered by the stored type, then id";
  EXPECT_EQ(levels[1]->Name, QStringLiteral("three"));
  EXPECT_EQ(levels.ItemByLevelTypeID(1, 4)->Name, QStringLiteral("type 0")) << "type 0 loads as type 1";
  EXPECT_EQ(loaded->PlayerLevelEntries().ItemByID(1)->Level1->Name, QStringLiteral("kids 3"));
  EXPECT_EQ(loaded->PlayerLevelEntries().ItemByID(1)->Level2->Name, QStringLiteral("kids 3"));
  EXPECT_EQ(loaded->PlayerLevelEntries().ItemByID(2)->LevelType, 0) << "an entry's type stays as stored";
  EXPECT_EQ(loaded->PlayerLevelEntries().ItemByID(2)->Level1, nullptr) << "type 0 has no levels";
  EXPECT_EQ(loaded->RankingCategories().ItemByID(1)->Level->Name, QStringLiteral("three"))
      << "a category's level by id alone: the lowest type";

  // Saving the type-1 level stored as type 0 updates its row instead of adding a second one.
  TPlayerLevel* four = levels.ItemByLevelTypeID(1, 4);
  four->Name = QStringLiteral("four");
  four->Save();
  // A level of a type the file does not hold yet is a row of its own.
  loaded->PlayerLevels().AddLevel(4, 3, QStringLiteral("padel 4"))->Save();
  EXPECT_EQ(Levels(), "3:1:three 3:2:kids 3 4:1:four 4:3:padel 4");

  // Deleting one list's level leaves the other lists' levels of the same id.
  levels.ItemByLevelTypeID(2, 3)->Delete();
  EXPECT_EQ(Levels(), "3:1:three 4:1:four 4:3:padel 4");
  Exec("INSERT INTO playerlevel (id, leveltype, name) VALUES (3, NULL, 'type none')");
  levels.ItemByLevelTypeID(1, 3)->Delete();
  EXPECT_EQ(Levels(), "4:1:four 4:3:padel 4") << "type 1 also takes rows stored as 0 or none";
}

TEST_F(LevelTablesTest, ExternalRatingRowsFillThePlayersOwnRecords) {
  Exec("INSERT INTO player (id, name) VALUES (1, 'P')");
  Exec("INSERT INTO playerzrp (id, playerid, singlespoints) VALUES (5, 1, 1.5)");
  Exec("INSERT INTO playerzrp (id, playerid, singlespoints) VALUES (6, 1, 2.5)");
  Exec("INSERT INTO playerzrp (id, playerid, singlespoints) VALUES (7, 99, 3.5)");
  Exec("INSERT INTO playerutr (id, playerid, doublespoints) VALUES (8, 1, 4.5)");
  Exec("INSERT INTO playerutr (id, playerid, doublespoints) VALUES (9, NULL, 5.5)");
  auto loaded = Reloaded();
  Load(*loaded);
  TPlayer* player = loaded->Players().ItemByID(1);
  EXPECT_EQ(player->PlayerZRP()->ID(), 6) << "the last row of a player wins";
  EXPECT_EQ(player->PlayerZRP()->ZRPSinglesPoints, 2.5);
  EXPECT_EQ(player->PlayerZRP()->Player, player);
  EXPECT_EQ(player->PlayerUTR()->ID(), 8);
  EXPECT_EQ(player->PlayerUTR()->DoublesPoints, 4.5);
}

TEST_F(LevelTablesTest, QueuedRatingsAreWrittenWithTheirPlayers) {
  TPlayer* player = Player("Q");
  TRankingCategory* category = FTournament.RankingCategories().Add();
  category->Name = QStringLiteral("WS");
  category->Save();
  TKorvelTransaction& queue = FTournament.Transaction();
  queue.BeginTransaction();
  TPlayerLevelEntry* levels = FTournament.PlayerLevelEntries().Add();
  levels->SetPlayer(player);
  levels->LevelType = 1;
  levels->Save();
  TRatingEntry* rating = FTournament.RatingEntries().Add();
  rating->SetPlayer(player);
  rating->Rating1 = 2.75;
  rating->Save();
  TRankingEntry* ranking = FTournament.RankingEntries().Add();
  ranking->SetRankingCategory(category);
  ranking->Rank = 3;
  ranking->Save();
  player->PlayerZRP()->ZRPSinglesPoints = 1.25;
  player->PlayerZRP()->Save();
  player->PlayerUTR()->SinglesMasked = 1;
  player->PlayerUTR()->DoublesMasked = 2;
  player->PlayerUTR()->Save();
  queue.Commit();
  const std::string p = std::to_string(player->ID());
  EXPECT_GT(levels->ID(), 0);
  EXPECT_EQ(
      Get("SELECT playerid || '/' || leveltype || '/' || coalesce(level1, 'null') FROM playerlevelentry"),
      p + "/1/null");
  EXPECT_EQ(Get("SELECT playerid || '/' || rating1 FROM playerratingentry"), p + "/2.75");
  EXPECT_EQ(Get("SELECT coalesce(playerid, 'null') || '/' || rank FROM rankingentry"), "null/3")
      << "an entry without a player stores NULL";
  EXPECT_EQ(Get("SELECT playerid || '/' || singlespoints FROM playerzrp"), p + "/1.25");
  EXPECT_EQ(player->PlayerZRP()->ID(), std::stoi(Get("SELECT id FROM playerzrp")));
  EXPECT_EQ(Get("SELECT singlesmasked || '/' || doublesmasked FROM playerutr"), "1/2");

  queue.BeginTransaction();
  ranking->Delete();
  queue.Commit();
  EXPECT_EQ(Count("rankingentry"), 0);
}
}  // namespace
