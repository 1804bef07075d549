#pragma once

#include <QString>

class TDraw;
class TEntry;
class TEvent;
class TMatch;
class TMatchList;
class TPlayer;
class TTournament;

// The operations of the model that later parts of the model fill in: match classification
// into the derived lists, draw structure and standings, event status and the result text.
// The kernel calls them at the points its rules name; until a part installs its
// implementation they do nothing, and tests install recording fakes.
class TModelServices {
 public:
  virtual ~TModelServices() = default;

  // The persons of an entry (index 1 or 2) and their setter, which moves the entry between
  // the players' Entries lists. Player deletion reads and rewrites entries through these.
  virtual TPlayer* EntryPlayer(const TEntry* entry, int32_t index) { return nullptr; }
  virtual void SetEntryPlayer(TEntry* entry, int32_t index, TPlayer* player) {}

  // Files one match into the scheduled, unscheduled or finished lists (the batch deferral
  // is the root's, not this).
  virtual void ClassifyMatch(TTournament& tournament, TMatch* match) {}
  // Files every match of the list in one pass.
  virtual void ClassifyMatches(TTournament& tournament, const TMatchList& matches) {}
  virtual void UpdateEventStatus(TEvent* event) {}
  virtual void UpdateDrawStructure(TDraw* draw) {}
  virtual void CalculateRanking(TDraw* draw) {}
  virtual void InvalidateDraw(TDraw* draw) {}
  // The result text of a match, part of the state text that decides an upload.
  virtual QString Score(const TMatch* match) { return {}; }
};
