#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Statement;
}
class TDM;
class TKorvelTransaction;
class TTournament;
class TIdList;

// The queues of the bulk-save queue in the order the commit writes them.
enum class TBulkQueue : int32_t {
  LeagueListSave,
  EventListSave,
  EventSubMatchListSave,
  StageListSave,
  ClubListSave,
  TeamListSave,
  PlayerListSave,
  AvailabilityListSave,
  SubMatchListSave,
  OOPItemListSave,
  EntryListSave,
  StageEntryListSave,
  LinkListSave,
  PaymentListSave,
  PlayerLevelEntryListSave,
  RatingEntryListSave,
  RankingEntryListSave,
  PlayerZRPListSave,
  PlayerUTRListSave,
  PlayerEntryFormItemListSave,
  MatchListSave,
  TournamentMessageListSave,
  MessageMatchListSave,
  MatchWarningListSave,
  TournamentScheduleListSave,
  StageEntryListDelete,
  EntryListDelete,
  RankingEntryListDelete,
  AvailabilityListDelete,
  PlayerListDelete,
  TeamListDelete,
  LinkListDelete,
  MatchListDelete,
  DrawListDelete,
  StageListDelete,
  EventListDelete,
  MatchWarningListDelete,
  Count
};

// Writes the bulk-save queue at the outermost commit: every queue in the fixed order inside
// one savepoint (a transaction of its own, or nested in an open one). A failed write rolls
// the whole commit back, gives every object the id it had before, leaves the queues as they
// were, and raises: nothing is reported as saved that was not.
class TBulkCommit {
 public:
  using TWriter = std::function<void(TKorvelTransaction&)>;

  explicit TBulkCommit(TDM& dm);
  ~TBulkCommit();

  // The writer of a queue; an empty writer leaves the queue to a later commit.
  void SetWriter(TBulkQueue queue, TWriter writer);
  // Runs after every queue's writer, inside the commit's savepoint (rows that waited for ids
  // the queues hand out), given the model being committed; `rolledBack` is told when a
  // commit in which it ran was taken back.
  void SetAfterQueues(std::function<void(TTournament&)> write, std::function<void()> rolledBack);
  void Commit(TKorvelTransaction& transaction);

  // The statement for that text, prepared once per connection and reset for reuse.
  SQLite::Statement& Prepared(const QString& sql);
  // Deletes the rows of those ids from the table.
  void BatchDelete(const char* table, const TIdList& ids);
  // Drops the prepared statements before the connection goes.
  void ConnectionClosing();

  static const char* QueueName(TBulkQueue queue);

 private:
  TDM& FDM;
  std::vector<TWriter> FWriters;
  std::function<void(TTournament&)> FAfterQueues;
  std::function<void()> FAfterQueuesRolledBack;
  std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> FStatements;
};

// The delete writers of the queue, each the generic delete of its queue's ids on its table.
void BatchDeleteStageEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteRankingEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteAvailabilities(TDM& dm, TKorvelTransaction& transaction);
void BatchDeletePlayers(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteTeams(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteLinks(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteMatches(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteDraws(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteStages(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteEvents(TDM& dm, TKorvelTransaction& transaction);
void BatchDeleteMatchWarnings(TDM& dm, TKorvelTransaction& transaction);
