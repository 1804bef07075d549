#pragma once

#include "model/kernel/tournament.h"

#include <QString>
#include <QStringList>

// A stand-in for storage: installs every save and delete hook and the commit hook of a
// tournament and records each call as one line ("save Match 3", "delete Draw 7", "commit").
// Saves of records without an id hand out the next id, as the storage does. A commit writes
// each queued list in the storage's order (saves before deletes) and empties it, unless
// told to leave lists behind or to fail.
class TRecordingSink {
 public:
  explicit TRecordingSink(TTournament& tournament);
  ~TRecordingSink();

  QStringList Lines;
  int32_t NextID = 1;
  bool CommitEmptiesLists = true;
  bool CommitThrows = false;  // hands out ids first, then raises as a rolled-back write would

  QStringList TakeLines() {
    QStringList lines = Lines;
    Lines.clear();
    return lines;
  }

 private:
  void Commit();
  TTournament& FTournament;
};

// Collects what the model would show in message boxes.
#include "model/kernel/modelcontext.h"
class TRecordingNotifier final : public IModelNotifier {
 public:
  void ShowMessage(const QString& text) override { Messages << text; }
  QStringList Messages;
};
