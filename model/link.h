#pragma once

#include "model/collection.h"
#include "model/linklist.h"
#include "model/matchlist.h"

class TDraw;

// A link that feeds draw positions from a place in another draw.
class TLink : public TEntity {
 public:
  explicit TLink(TCollectionBase* collection);

  // Always written at once, also inside a bulk change.
  void Save();
  // Releases the positions it feeds (each saved), then queues or deletes the record.
  void Delete();

  TDraw* SourceDraw() const { return FSourceDraw; }
  // Moves the link between the draws' Links lists.
  void SetSourceDraw(TDraw* value);
  TMatchList& Matches() { return FMatches; }

  int32_t SourceRanking = 0;
  QString Name;

 private:
  TDraw* FSourceDraw = nullptr;
  TMatchList FMatches;
};

class TLinks : public TCollection<TLink> {
 public:
  using TCollection::TCollection;
};
