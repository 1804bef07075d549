#include "model/kernel/korveltransaction.h"
#include "foundation/exceptions.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/modelservices.h"
#include "model/matches/classifybatch.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
struct TRecordingServices : TModelServices {
  std::vector<std::vector<TMatch*>> Batches;
  std::vector<TMatch*> Single;
  void ClassifyMatch(TTournament&, TMatch* match) override { Single.push_back(match); }
  void ClassifyMatches(TTournament&, const TMatchList& matches) override {
    Batches.push_back(matches.Data());
  }
};

struct Queue : ::testing::Test {
  TTournament t;
  TRecordingSink sink{t};
  TRecordingNotifier notifier;
  TRecordingServices services;
  Queue() {
    t.Context().SetNotifier(&notifier);
    t.SetServices(&services);
  }
  ~Queue() override { t.SetServices(nullptr); }
};
}  // namespace

TEST_F(Queue, OutsideABulkChangeEveryKindWritesAtOnce) {
  TMatch* match = t.Matches().Add();
  match->Save();
  t.Payments().Add()->Save();
  t.Draws().Add()->Save();
  EXPECT_EQ(sink.TakeLines(), (QStringList{"save Match 1", "save Payment 2", "save Draw 3"}));
  EXPECT_EQ(match->ID(), 1);
}

TEST_F(Queue, QueuingKindsWaitForTheOutermostCommitOthersWriteAtOnce) {
  TTournamentBuilder b(t);
  TEvent* event = b.Event();
  TMatch* match = t.Matches().Add();
  TPayment* payment = t.Payments().Add();
  t.Transaction().BeginTransaction();
  t.Transaction().BeginTransaction();
  match->Save();
  match->Save();  // matches queue once
  payment->Save();
  payment->Save();  // payments queue every time
  event->Save();
  t.Courts().Add()->Save();  // courts, draws and links never queue
  TLink* link = t.Links().Add();
  link->Save();
  t.Transaction().Commit();
  EXPECT_EQ(sink.TakeLines(), (QStringList{"save Court 1", "save Link 2"}));
  EXPECT_EQ(t.Transaction().PaymentListSave.Count(), 2);
  t.Transaction().Commit();
  EXPECT_EQ(sink.TakeLines(),
            (QStringList{"commit", "write Event 3", "write Match 4", "write Payment 5", "write Payment 5"}));
  EXPECT_TRUE(notifier.Messages.isEmpty());
}

TEST_F(Queue, DeleteInTheSameBulkChangeLeavesTheSaveListAndQueuesTheIDOnce) {
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 4);
  b.AssignIDs();
  TMatch* final = draw->MatchByPlanning(1001);
  const int32_t id = final->ID();
  {
    TBulkChange change(t, TBulkChange::ClassifyMatches);
    final->Save();
    final->Save();
    EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 2);
    final->Delete();
    EXPECT_EQ(t.Transaction().MatchListSave.Count(), 0);
    EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 0);
    EXPECT_EQ(t.Transaction().MatchListDelete.Data(), std::vector<int32_t>{id});
    change.Commit();
  }
  // The draw writes at once: deleting a position marks its print as changed.
  EXPECT_EQ(sink.TakeLines(), (QStringList{QStringLiteral("save Draw %1").arg(draw->ID()), "commit",
                                           QStringLiteral("erase Match %1").arg(id)}));
}

TEST_F(Queue, ListsLeftBehindAreReportedInOrderAndStayQueued) {
  sink.CommitEmptiesLists = false;
  t.Transaction().BeginTransaction();
  t.Matches().Add()->Save();
  t.Availabilities().Add()->Save();
  TPlayer* player = t.Players().Add();
  player->Save();
  t.Links().Add()->Delete();
  t.Clubs().Add()->Save();
  t.Transaction().Commit();
  EXPECT_EQ(notifier.Messages, (QStringList{"LinkListDelete not empty", "PlayerListSave not empty",
                                            "AvailabilityListSave not empty", "MatchListSave not empty",
                                            "ClubListSave not empty"}));
  notifier.Messages.clear();
  sink.Lines.clear();
  t.Transaction().Commit();  // unmatched: the hook sees what is left
  EXPECT_EQ(sink.Lines.first(), "commit");
  EXPECT_EQ(notifier.Messages.size(), 5);
}

TEST_F(Queue, UnmatchedCommitCallsTheHookWithEmptyListsAndShowsNothing) {
  t.Transaction().Commit();
  EXPECT_EQ(sink.TakeLines(), QStringList{"commit"});
  EXPECT_TRUE(notifier.Messages.isEmpty());
  EXPECT_EQ(t.Transaction().UpdateCount(), 0);
}

TEST_F(Queue, ListTypesHoldPerLevelAndTheOutermostCommitSeesTheirUnion) {
  TKorvelTransaction& q = t.Transaction();
  uint32_t seen = 0;
  t.OnCommitTransaction = [&] { seen = q.MatchListTypes(); };
  q.BeginTransaction();
  q.SetMatchListType(mltPlanningMakeDraw);
  q.BeginTransaction();  // does not reset the outer choice
  EXPECT_EQ(q.MatchListType(), mltPlanningMakeDraw);
  q.SetMatchListType(mltRoundNr);
  EXPECT_EQ(q.MatchListType(), mltRoundNr);
  q.Commit();
  EXPECT_EQ(q.MatchListType(), mltPlanningMakeDraw);
  q.Commit();
  EXPECT_EQ(seen, (1u << mltPlanningMakeDraw) | (1u << mltRoundNr));
  EXPECT_EQ(q.MatchListType(), mltBatch);  // gone with its level
  q.BeginTransaction();
  q.Commit();
  EXPECT_EQ(seen, 1u << mltBatch);
}

TEST_F(Queue, IdsHandedOutByARolledBackCommitAreReset) {
  sink.CommitThrows = true;
  TMatch* match = t.Matches().Add();
  TEvent* event = t.Events().Add();
  t.Transaction().BeginTransaction();
  match->Save();
  event->Save();
  EXPECT_THROW(t.Transaction().Commit(), Exception);
  EXPECT_EQ(match->ID(), -1);
  EXPECT_EQ(event->ID(), 0);
  EXPECT_EQ(t.Matches().ItemByID(-1), match);
}

TEST_F(Queue, BulkChangeCommitsTheBatchEvenWhenTheQueueCommitFails) {
  sink.CommitThrows = true;
  TMatch* match = t.Matches().Add();
  {
    TBulkChange change(t, TBulkChange::ClassifyMatches);
    match->Save();
    EXPECT_THROW(change.Commit(), Exception);
  }
  EXPECT_FALSE(t.ClassifyBatch().InTransaction());
  ASSERT_EQ(services.Batches.size(), 1u);
  // Classification is not deferred any more.
  sink.CommitThrows = false;
  match->Save();
  EXPECT_EQ(services.Single, std::vector<TMatch*>{match});
}

TEST_F(Queue, BulkChangeLeftByAnErrorStillCommitsAndReportsASecondError) {
  sink.CommitThrows = true;
  try {
    TBulkChange change(t);
    t.Matches().Add()->Save();
    throw Exception(QStringLiteral("work failed"));
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "work failed");
  }
  EXPECT_FALSE(t.Transaction().InTransaction());
  EXPECT_EQ(notifier.Messages, QStringList{"disk full"});
}

TEST_F(Queue, AMatchSavedThreeTimesInTheBatchIsFiledOnceAtTheOutermostCommit) {
  TMatch* match = t.Matches().Add();
  t.ClassifyBatch().BeginTransaction();
  t.ClassifyBatch().BeginTransaction();
  match->Save();
  match->Save();
  match->Save();
  EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 3);
  t.ClassifyBatch().Commit();
  EXPECT_TRUE(services.Batches.empty());
  t.ClassifyBatch().Commit();
  ASSERT_EQ(services.Batches.size(), 1u);
  EXPECT_EQ(services.Batches[0], (std::vector<TMatch*>{match, match, match}));
  EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 0);
  EXPECT_TRUE(services.Single.empty());
}

TEST_F(Queue, UnmatchedBatchCommitGoesBelowZeroAsTheProtocolSays) {
  t.ClassifyBatch().Commit();
  EXPECT_EQ(t.ClassifyBatch().UpdateCount(), -1);
  t.ClassifyBatch().BeginTransaction();
  TMatch* match = t.Matches().Add();
  match->Save();
  EXPECT_EQ(services.Single, std::vector<TMatch*>{match});
}

TEST_F(Queue, ADrawWrittenAtOnceFirstWritesItsQueuedEventAndStage) {
  TTournamentBuilder b(t);
  TEvent* event = b.Event();
  TStage* stage = b.Stage(event);
  TDraw* draw = t.Draws().Add();
  draw->SetEvent(event);
  draw->SetStage(stage);
  t.Transaction().BeginTransaction();
  event->Save();
  stage->Save();
  draw->Save();
  EXPECT_EQ(sink.TakeLines(), (QStringList{"save Event 1", "save Stage 2", "save Draw 3"}));
  EXPECT_EQ(t.Transaction().EventListSave.Count(), 0);
  t.Transaction().Commit();
}

TEST_F(Queue, KindsWithoutADeleteListDeleteAtOnceAndLeaveTheirSaveList) {
  TPayment* payment = t.Payments().Add();
  t.Transaction().BeginTransaction();
  payment->Save();
  payment->Delete();
  EXPECT_EQ(sink.TakeLines(), QStringList{"delete Payment 0"});
  EXPECT_EQ(t.Transaction().PaymentListSave.Count(), 0);
  t.Transaction().Commit();
}

TEST_F(Queue, TeamsAndPlayersUseTheirOwnListsAndLeaveThePlayerLists) {
  TPlayer* team = t.Teams().Add();
  team->PlayerType = ptTeam;
  TPlayer* player = t.Players().Add();
  t.TeamsList().Add(team);
  t.PlayersList().Add(player);
  t.Transaction().BeginTransaction();
  team->Save();
  player->Save();
  EXPECT_EQ(t.Transaction().TeamListSave.Count(), 1);
  EXPECT_EQ(t.Transaction().PlayerListSave.Count(), 1);
  team->Delete();
  player->Delete();
  EXPECT_EQ(t.TeamsList().Count(), 0);
  EXPECT_EQ(t.PlayersList().Count(), 0);
  EXPECT_EQ(t.Transaction().TeamListDelete.Count(), 1);
  EXPECT_EQ(t.Transaction().PlayerListSave.Count(), 0);
  t.Transaction().Commit();
}
