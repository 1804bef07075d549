#pragma once

#include "model/formats/leaguescoringformatitem.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TEvent;
class TScoringFormat;

// The scoring formats of the rubbers of team ties, one item per rubber match type.
class TLeagueScoringFormat : public TEntity {
 public:
  explicit TLeagueScoringFormat(TCollectionBase* collection);

  void Save();
  // Deletes its items, then the record, and frees the format. Raises while events still
  // name it (their reference would dangle).
  void Delete();
  bool CanDelete() const { return true; }

  // The scoring format of the first item of the match type; none without such an item.
  TScoringFormat* MatchTypeScoringFormat(int32_t matchType) const;
  // Adds and saves an item for every standard match type the format has none for.
  void InitDefaultItems();

  TItemList<TEvent>& Events() { return FEvents; }
  TLeagueScoringFormatItemList& LeagueScoringFormatItems() { return FLeagueScoringFormatItems; }
  const TLeagueScoringFormatItemList& LeagueScoringFormatItems() const { return FLeagueScoringFormatItems; }

  QString Name;
  bool IsDefault = false;

 private:
  TItemList<TEvent> FEvents;
  TLeagueScoringFormatItemList FLeagueScoringFormatItems;
};

class TLeagueScoringFormats : public TCollection<TLeagueScoringFormat> {
 public:
  using TCollection::TCollection;
  // The first format marked default, else the first format, else a new saved "Default".
  TLeagueScoringFormat* DefaultScoring();
};

using TLeagueScoringFormatList = TItemList<TLeagueScoringFormat>;
