#include "storage/bulkcommit.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "storage/databaseerror.h"
#include "storagefixture.h"

#include <SQLiteCpp/Database.h>

namespace {
class BulkCommitTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    FDM->ConnectDB(FTournament);
    FDM->InstallTransactionHooks(FTournament);
  }
  TKorvelTransaction& Queue() { return FTournament.Transaction(); }
  std::string Get(const char* sql) { return FDM->Connection().execAndGet(sql).getString(); }
  TPlayer* NewPlayer(const QString& name) {
    TPlayer* player = FTournament.Players().Add();
    player->LastName = name;
    return player;
  }

  TTournament FTournament;
};

TEST_F(BulkCommitTest, QueuesAreWrittenInTheirOrder) {
  std::vector<std::string> written;
  for (TBulkQueue queue :
       {TBulkQueue::ClubListSave, TBulkQueue::PlayerListSave, TBulkQueue::EntryListDelete,
        TBulkQueue::PlayerListDelete, TBulkQueue::TeamListDelete, TBulkQueue::MatchWarningListDelete})
    FDM->BulkCommit().SetWriter(
        queue, [&written, queue](TKorvelTransaction&) { written.push_back(TBulkCommit::QueueName(queue)); });
  Queue().BeginTransaction();
  Queue().PlayerListDelete.AddOnce(4);
  Queue().MatchWarningListDelete.AddOnce(9);
  NewPlayer(QStringLiteral("A"))->Save();
  FTournament.Clubs().Add()->Save();
  Queue().EntryListDelete.AddOnce(3);
  Queue().TeamListDelete.AddOnce(8);
  Queue().Commit();
  EXPECT_EQ(written,
            (std::vector<std::string>{"ClubListSave", "PlayerListSave", "EntryListDelete", "PlayerListDelete",
                                      "TeamListDelete", "MatchWarningListDelete"}));
  EXPECT_TRUE(Queue().PlayerListSave.IsEmpty());
  EXPECT_TRUE(Queue().EntryListDelete.IsEmpty());
  EXPECT_TRUE(Queue().TeamListDelete.IsEmpty());
}

TEST_F(BulkCommitTest, AnEmptyCommitWritesNothing) {
  const std::string before = Get("SELECT total_changes()");
  Queue().BeginTransaction();
  Queue().Commit();
  EXPECT_EQ(Get("SELECT total_changes()"), before);
}

TEST_F(BulkCommitTest, AFailureRollsEverythingBackAndResetsIds) {
  TPlayer* kept = NewPlayer(QStringLiteral("Kept"));
  kept->Save();  // written at once, outside the bulk change
  const int32_t keptId = kept->ID();
  FDM->BulkCommit().SetWriter(TBulkQueue::EventListDelete,
                              [](TKorvelTransaction&) { throw EDatabaseError(QStringLiteral("disk full")); });
  Queue().BeginTransaction();
  std::vector<TPlayer*> added;
  for (int i = 0; i < 3; ++i) {
    added.push_back(NewPlayer(QStringLiteral("New%1").arg(i)));
    added.back()->Save();
  }
  Queue().PlayerListDelete.AddOnce(keptId);
  Queue().EventListDelete.AddOnce(1);
  try {
    Queue().Commit();
    FAIL() << "the commit must raise";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains(QLatin1String("disk full")));
  }
  for (TPlayer* player : added)
    EXPECT_LE(player->ID(), 0);
  EXPECT_EQ(Get("SELECT group_concat(name) FROM player"), "Kept");
  EXPECT_EQ(Queue().PlayerListSave.Count(), 3);  // still to be written
  EXPECT_EQ(Get("PRAGMA integrity_check"), "ok");

  FDM->BulkCommit().SetWriter(TBulkQueue::EventListDelete, nullptr);
  Queue().BeginTransaction();
  Queue().Commit();  // the next commit writes what is still queued
  EXPECT_EQ(Get("SELECT count(*) FROM player"), "3");
  for (TPlayer* player : added)
    EXPECT_GT(player->ID(), 0);
}

TEST_F(BulkCommitTest, GenericDeleteRemovesQueuedIdsAndIgnoresMissingOnes) {
  FDM->Connection().exec("INSERT INTO event (name) VALUES ('a'), ('b')");
  Queue().BeginTransaction();
  Queue().EventListDelete.AddOnce(1);
  Queue().EventListDelete.AddOnce(77);
  Queue().Commit();
  EXPECT_EQ(Get("SELECT group_concat(name) FROM event"), "b");
}

TEST_F(BulkCommitTest, CommitNestsInAnOpenTransaction) {
  FDM->Connection().exec("BEGIN");
  Queue().BeginTransaction();
  NewPlayer(QStringLiteral("Inner"))->Save();
  Queue().Commit();
  FDM->Connection().exec("ROLLBACK");
  EXPECT_EQ(Get("SELECT count(*) FROM player"), "0");
}
}  // namespace
