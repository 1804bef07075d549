#pragma once

#include "foundation/stringtable.h"
#include "model/collection.h"
#include "model/linklist.h"
#include "model/matchlist.h"

class TDraw;

namespace str::link {
inline constexpr TStringEntry Loser{0, "Loser"};
inline constexpr TStringEntry Qualifier{0, "Qualifier"};
}  // namespace str::link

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

  // ---- draw making: the generated place and the link's name (link_name.cpp) ----
  // The place as generated; kept when SourceRanking is 0.
  int32_t InternalSourceRanking = 0;
  // Names the link after its source draw and place; needs a source draw.
  void GenerateName();

 private:
  TDraw* FSourceDraw = nullptr;
  TMatchList FMatches;
};

class TLinks : public TCollection<TLink> {
 public:
  using TCollection::TCollection;
};
