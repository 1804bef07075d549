#pragma once

class TTournament;

// Opens the bulk-save queue (and, for work that saves matches, the classification batch)
// for one bulk operation and closes both at the end, the queue first. The batch is closed
// even when the queue's commit raises, so classification is never left deferred.
//
//   TBulkChange change(tournament, TBulkChange::ClassifyMatches);
//   ... saves and deletes ...
//   change.Commit();  // raises what the storage raised
//
// Leaving the scope without Commit (an error in the work) commits too, as the protocol
// asks; an error of that commit is reported through the model's notifier, since the
// work's own error is already on its way.
class TBulkChange {
 public:
  enum TOptions { QueueOnly = 0, ClassifyMatches = 1 };
  explicit TBulkChange(TTournament& tournament, TOptions options = QueueOnly);
  ~TBulkChange();
  TBulkChange(const TBulkChange&) = delete;
  TBulkChange& operator=(const TBulkChange&) = delete;

  void Commit();

 private:
  TTournament& FTournament;
  bool FBatch;
  bool FOpen = true;
};
