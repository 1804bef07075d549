#pragma once

#include "model/events/stageentrylist.h"
#include "model/kernel/collection.h"

#include <QString>

class TEntry;
class TStage;

// An entry's place in a stage: its acceptance status there, its seeds, its chip for a
// drawing of lots, its seed tie-break and its random tag.
class TStageEntry : public TEntity {
 public:
  explicit TStageEntry(TCollectionBase* collection);

  void Save();
  // Leaves entry and stage, then queues or deletes the record.
  void Delete();

  TEntry* Entry() const { return FEntry; }
  void SetEntry(TEntry* value);  // moves it between the entries' StageEntries lists
  TStage* Stage() const { return FStage; }
  void SetStage(TStage* value);  // moves it between the stages' StageEntries lists

  // "5/8" for seeds 5 and 8, "3" for 3 and 0, empty when unseeded.
  QString Seed() const;
  QString StatusString() const;
  // As StatusString, but empty for direct and qualifying acceptance.
  QString StatusName() const;
  // Lets the user interface open the stage entry's properties.
  void Properties();

  int32_t SeedTB = 0;
  int32_t Status = 0;
  int32_t Seed1 = 0;
  int32_t Seed2 = 0;
  int32_t RandomTag = 0;
  int32_t Chip = 0;

 private:
  TEntry* FEntry = nullptr;
  TStage* FStage = nullptr;
};

class TStageEntries : public TCollection<TStageEntry> {
 public:
  using TCollection::TCollection;
};
