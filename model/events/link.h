#pragma once

#include "foundation/stringtable.h"
#include "model/events/linklist.h"
#include "model/kernel/collection.h"
#include "model/matches/matchlist.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>

class TDraw;
class TEntry;

namespace str::link {
inline constexpr TStringEntry Line{0, "Line"};
inline constexpr TStringEntry Qualifier{0, "Qualifier"};
inline constexpr TStringEntry Loser{0, "Loser"};
inline constexpr TStringEntry ReplaceEntry{
    0, "Line %d of draw %s already has entry %s.\r\nDo you want to replace this by %s?"};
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

  // ---- places, names and forwarding (link.cpp) ---------------------------------------------
  // The place as created: k, or -k for the loser of the k-th qualifier's last match. Differs
  // from SourceRanking only for organization 31, whose qualifying links keep that at 0.
  int32_t InternalSourceRanking = 0;
  QString GetName() const { return Name; }
  // Needs a source draw; not saved here.
  void GenerateName();
  bool Linked() const { return !FMatches.IsEmpty(); }
  // Linked, and every fed position holds an entry.
  bool Forwarded() const;
  TLinkStatus Status() const;
  // The source draw's position that decides the link's place; none for round robins.
  TMatch* SourceMatch() const;
  // The entry at the link's place (none on a tie) and how many entries share the place.
  int32_t RankedEntry(TEntry*& entry) const;
  // Whether the forwarded entry is the one at the source place.
  bool IsCorrect() const;
  bool IsLaterStage(const TMatch* linkMatch) const;
  // "<draw> Line <n>" of the fed position shown for the link.
  QString Target() const;
  // Places the ranked entry on every fed position; replacing another entry asks first unless
  // messages are suppressed (without an installed question hook nothing is replaced).
  void AutoForward(bool supressMessages);

 private:
  TDraw* FSourceDraw = nullptr;
  TMatchList FMatches;
};

class TLinks : public TCollection<TLink> {
 public:
  using TCollection::TCollection;
};
