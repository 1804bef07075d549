#include "storage/bulkcommit.h"

#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/playerwriter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <utility>

// ---- the delete writers --------------------------------------------------------------------------

void BatchDeleteStageEntries(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("stageentry", t.StageEntryListDelete);
}
void BatchDeleteEntries(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("entry", t.EntryListDelete);
}
void BatchDeleteRankingEntries(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("rankingentry", t.RankingEntryListDelete);
}
void BatchDeleteAvailabilities(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("availability", t.AvailabilityListDelete);
}
void BatchDeletePlayers(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("player", t.PlayerListDelete);
}
void BatchDeleteTeams(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("player", t.TeamListDelete);
}
void BatchDeleteLinks(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("link", t.LinkListDelete);
}
void BatchDeleteMatches(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("playermatch", t.MatchListDelete);
}
void BatchDeleteDraws(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("draw", t.DrawListDelete);
}
void BatchDeleteStages(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("stage", t.StageListDelete);
}
void BatchDeleteEvents(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("event", t.EventListDelete);
}
void BatchDeleteMatchWarnings(TDM& dm, TKorvelTransaction& t) {
  dm.BulkCommit().BatchDelete("matchwarning", t.MatchWarningListDelete);
}

namespace {
// Calls `visit` with every save list of the queue, in commit order, and the queue's number.
template <class Visit>
void ForEachSaveList(TKorvelTransaction& t, Visit&& visit) {
  visit(TBulkQueue::LeagueListSave, t.LeagueListSave);
  visit(TBulkQueue::EventListSave, t.EventListSave);
  visit(TBulkQueue::EventSubMatchListSave, t.EventSubMatchListSave);
  visit(TBulkQueue::StageListSave, t.StageListSave);
  visit(TBulkQueue::ClubListSave, t.ClubListSave);
  visit(TBulkQueue::TeamListSave, t.TeamListSave);
  visit(TBulkQueue::PlayerListSave, t.PlayerListSave);
  visit(TBulkQueue::AvailabilityListSave, t.AvailabilityListSave);
  visit(TBulkQueue::SubMatchListSave, t.SubMatchListSave);
  visit(TBulkQueue::OOPItemListSave, t.OOPItemListSave);
  visit(TBulkQueue::EntryListSave, t.EntryListSave);
  visit(TBulkQueue::StageEntryListSave, t.StageEntryListSave);
  visit(TBulkQueue::LinkListSave, t.LinkListSave);
  visit(TBulkQueue::PaymentListSave, t.PaymentListSave);
  visit(TBulkQueue::PlayerLevelEntryListSave, t.PlayerLevelEntryListSave);
  visit(TBulkQueue::RatingEntryListSave, t.RatingEntryListSave);
  visit(TBulkQueue::RankingEntryListSave, t.RankingEntryListSave);
  visit(TBulkQueue::PlayerZRPListSave, t.PlayerZRPListSave);
  visit(TBulkQueue::PlayerUTRListSave, t.PlayerUTRListSave);
  visit(TBulkQueue::PlayerEntryFormItemListSave, t.PlayerEntryFormItemListSave);
  visit(TBulkQueue::MatchListSave, t.MatchListSave);
  visit(TBulkQueue::TournamentMessageListSave, t.TournamentMessageListSave);
  visit(TBulkQueue::MessageMatchListSave, t.MessageMatchListSave);
  visit(TBulkQueue::MatchWarningListSave, t.MatchWarningListSave);
  visit(TBulkQueue::TournamentScheduleListSave, t.TournamentScheduleListSave);
}

struct TDeleteQueue {
  TBulkQueue Queue;
  TIdList TKorvelTransaction::*List;
  void (*Writer)(TDM&, TKorvelTransaction&);
};
constexpr TDeleteQueue DeleteQueues[] = {
    {TBulkQueue::StageEntryListDelete, &TKorvelTransaction::StageEntryListDelete, BatchDeleteStageEntries},
    {TBulkQueue::EntryListDelete, &TKorvelTransaction::EntryListDelete, BatchDeleteEntries},
    {TBulkQueue::RankingEntryListDelete, &TKorvelTransaction::RankingEntryListDelete,
     BatchDeleteRankingEntries},
    {TBulkQueue::AvailabilityListDelete, &TKorvelTransaction::AvailabilityListDelete,
     BatchDeleteAvailabilities},
    {TBulkQueue::PlayerListDelete, &TKorvelTransaction::PlayerListDelete, BatchDeletePlayers},
    {TBulkQueue::TeamListDelete, &TKorvelTransaction::TeamListDelete, BatchDeleteTeams},
    {TBulkQueue::LinkListDelete, &TKorvelTransaction::LinkListDelete, BatchDeleteLinks},
    {TBulkQueue::MatchListDelete, &TKorvelTransaction::MatchListDelete, BatchDeleteMatches},
    {TBulkQueue::DrawListDelete, &TKorvelTransaction::DrawListDelete, BatchDeleteDraws},
    {TBulkQueue::StageListDelete, &TKorvelTransaction::StageListDelete, BatchDeleteStages},
    {TBulkQueue::EventListDelete, &TKorvelTransaction::EventListDelete, BatchDeleteEvents},
    {TBulkQueue::MatchWarningListDelete, &TKorvelTransaction::MatchWarningListDelete,
     BatchDeleteMatchWarnings},
};

constexpr const char* QueueNames[] = {"LeagueListSave",
                                      "EventListSave",
                                      "EventSubMatchListSave",
                                      "StageListSave",
                                      "ClubListSave",
                                      "TeamListSave",
                                      "PlayerListSave",
                                      "AvailabilityListSave",
                                      "SubMatchListSave",
                                      "OOPItemListSave",
                                      "EntryListSave",
                                      "StageEntryListSave",
                                      "LinkListSave",
                                      "PaymentListSave",
                                      "PlayerLevelEntryListSave",
                                      "RatingEntryListSave",
                                      "RankingEntryListSave",
                                      "PlayerZRPListSave",
                                      "PlayerUTRListSave",
                                      "PlayerEntryFormItemListSave",
                                      "MatchListSave",
                                      "TournamentMessageListSave",
                                      "MessageMatchListSave",
                                      "MatchWarningListSave",
                                      "TournamentScheduleListSave",
                                      "StageEntryListDelete",
                                      "EntryListDelete",
                                      "RankingEntryListDelete",
                                      "AvailabilityListDelete",
                                      "PlayerListDelete",
                                      "TeamListDelete",
                                      "LinkListDelete",
                                      "MatchListDelete",
                                      "DrawListDelete",
                                      "StageListDelete",
                                      "EventListDelete",
                                      "MatchWarningListDelete"};
static_assert(std::size(QueueNames) == size_t(TBulkQueue::Count));
}  // namespace

TBulkCommit::TBulkCommit(TDM& dm) : FDM(dm), FWriters(size_t(TBulkQueue::Count)) {
  SetWriter(TBulkQueue::PlayerListSave, [this](TKorvelTransaction& t) { BatchSavePlayers(FDM, t); });
  for (const TDeleteQueue& queue : DeleteQueues)
    SetWriter(queue.Queue, [this, queue](TKorvelTransaction& t) { queue.Writer(FDM, t); });
}

TBulkCommit::~TBulkCommit() = default;

const char* TBulkCommit::QueueName(TBulkQueue queue) {
  return QueueNames[size_t(queue)];
}

void TBulkCommit::SetWriter(TBulkQueue queue, TWriter writer) {
  FWriters[size_t(queue)] = std::move(writer);
}

void TBulkCommit::SetAfterQueues(std::function<void(TTournament&)> write, std::function<void()> rolledBack) {
  FAfterQueues = std::move(write);
  FAfterQueuesRolledBack = std::move(rolledBack);
}

void TBulkCommit::ConnectionClosing() {
  FStatements.clear();
}

SQLite::Statement& TBulkCommit::Prepared(const QString& sql) {
  auto it = FStatements.find(sql);
  if (it == FStatements.end())
    it = FStatements.emplace(sql, std::make_unique<SQLite::Statement>(FDM.Connection(), sql.toStdString()))
             .first;
  it->second->reset();
  it->second->clearBindings();
  return *it->second;
}

void TBulkCommit::BatchDelete(const char* table, const TIdList& ids) {
  SQLite::Statement& statement =
      Prepared(QStringLiteral("DELETE FROM %1 WHERE id = @id;").arg(QLatin1String(table)));
  for (int32_t id : ids) {
    statement.reset();
    statement.bind("@id", id);
    statement.exec();
  }
}

void TBulkCommit::Commit(TKorvelTransaction& transaction) {
  std::vector<TBulkQueue> pending;
  std::vector<std::pair<TEntity*, int32_t>> unsaved;
  ForEachSaveList(transaction, [&](TBulkQueue queue, auto& list) {
    if (list.IsEmpty() || !FWriters[size_t(queue)])
      return;
    pending.push_back(queue);
    for (auto* item : list)
      if (item->ID() <= 0)
        unsaved.emplace_back(item, item->ID());
  });
  for (const TDeleteQueue& queue : DeleteQueues)
    if (!(transaction.*queue.List).IsEmpty() && FWriters[size_t(queue.Queue)])
      pending.push_back(queue.Queue);
  if (pending.empty())
    return;

  SQLite::Database& db = FDM.Connection();
  try {
    db.exec("SAVEPOINT bulkcommit");
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(LoadStr(str::storage::BulkWriteFailed).arg(QString::fromUtf8(e.what())));
  }
  bool afterQueuesRan = false;
  try {
    for (TBulkQueue queue : pending)
      FWriters[size_t(queue)](transaction);
    if (FAfterQueues) {
      afterQueuesRan = true;
      FAfterQueues(transaction.Tournament());
    }
    db.exec("RELEASE bulkcommit");
  } catch (const std::exception& e) {
    db.tryExec("ROLLBACK TO bulkcommit");
    db.tryExec("RELEASE bulkcommit");
    for (auto& [entity, id] : unsaved)
      entity->SetID(id);
    if (afterQueuesRan && FAfterQueuesRolledBack)
      FAfterQueuesRolledBack();
    const QString reason = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                              : QString::fromUtf8(e.what());
    throw EDatabaseError(LoadStr(str::storage::BulkWriteFailed).arg(reason));
  }
  // Only now are the queues written for good.
  for (TBulkQueue queue : pending) {
    ForEachSaveList(transaction, [queue](TBulkQueue q, auto& list) {
      if (q == queue)
        list.Clear();
    });
    for (const TDeleteQueue& d : DeleteQueues)
      if (d.Queue == queue)
        (transaction.*d.List).Clear();
  }
}
