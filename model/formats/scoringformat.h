#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TLeagueScoringFormatItem;
class TLeagueScoringFormatItemList;
class TStage;

// How a match is played out: the number of sets, the type of every set but the last, the
// type of the last set, and the games that win a custom set.
class TScoringFormat : public TEntity {
 public:
  explicit TScoringFormat(TCollectionBase* collection);
  ~TScoringFormat() override;

  void Save();
  // Matches that name the format lose it and are saved; league items lose it unsaved.
  // Raises while a stage still uses the format (its reference would dangle).
  void Delete();
  bool CanDelete() const { return true; }

  // The last set's type for set NumSets, the set type for every other set number.
  int32_t SetTypeForSet(int32_t setNr) const { return setNr == NumSets ? LastSetType : SetType; }
  // The games or points that win the set.
  int32_t SetScore(int32_t setNr) const;
  int32_t NumSetsToWin() const { return NumSets == 1 ? 1 : NumSets / 2 + 1; }
  // Clears and saves every default mark of the tournament, then marks and saves this one.
  void MakeDefault();

  TLeagueScoringFormatItemList& LeagueScoringFormatItems() { return *FLeagueScoringFormatItems; }
  TItemList<TStage>& Stages() { return FStages; }
  TItemList<TStage>& ConsStages() { return FConsStages; }

  int32_t Score = 0;
  int32_t NumSets = 0;
  QString Name;
  bool IsDefault = false;
  int32_t SetType = 0;
  int32_t LastSetType = 0;

 private:
  std::unique_ptr<TLeagueScoringFormatItemList> FLeagueScoringFormatItems;
  TItemList<TStage> FStages;
  TItemList<TStage> FConsStages;
};

class TScoringFormats : public TCollection<TScoringFormat> {
 public:
  using TCollection::TCollection;

  TScoringFormat* ItemByName(const QString& name) const;
  TScoringFormat* ItemByType(int32_t numSets, int32_t setType, int32_t lastSetType) const;
  // The first format marked default, else the first format, else a new saved "Default".
  TScoringFormat* DefaultScoring();
  // The format of a scoring-format id of the federation service: 1 three plain sets, 2 three
  // sets ending in a match tie-break (none when the tournament lacks it), any other id the
  // default. The default is looked up every time, so it is made when there is none.
  TScoringFormat* ScoringFormatForOnlineType(int32_t onlineType);
  // The formats whose Stages (ConsStages) list holds the stage: the stage's main
  // (consolation) scoring format.
  TScoringFormat* StageFormat(const TStage* stage) const;
  TScoringFormat* StageConsFormat(const TStage* stage) const;
};

using TScoringFormatList = TItemList<TScoringFormat>;
