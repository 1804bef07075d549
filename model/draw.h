#pragma once

#include "model/collection.h"
#include "model/matchlist.h"

#include <QString>
#include <unordered_map>

class TEvent;
class TStage;
class TLink;
class TCourt;
class TLocation;

// One draw of a stage: its positions and matches, and the links it feeds.
class TDraw : public TEntity {
 public:
  explicit TDraw(TCollectionBase* collection);

  // Always written at once; a queued event or stage without an id is written first.
  void Save();
  // Deletes its positions and links, then queues or deletes the record.
  void Delete();
  // Writes the draw's event and stage now when they wait in the queue without an id.
  void WriteQueuedParents();

  TEvent* Event() const { return FEvent; }
  void SetEvent(TEvent* value);  // moves the draw between the events' Draws lists
  TStage* Stage() const { return FStage; }
  void SetStage(TStage* value);  // moves the draw between the stages' Draws lists
  TCourt* Court() const { return FCourt; }
  void SetCourt(TCourt* value) { FCourt = value; }
  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value) { FLocation = value; }

  TMatchList& Matches() { return FMatches; }
  const TMatchList& Matches() const { return FMatches; }
  TItemList<TLink>& Links() { return FLinks; }

  // The position with a planning number, kept in step by the positions' setters; none for
  // 0 or below.
  TMatch* MatchByPlanning(int32_t planning) const;

  bool IsRoundRobin() const;
  bool IsElimination() const { return !IsRoundRobin(); }
  void Invalidate();
  void UpdateDrawStructure();
  void CalculateRanking();

  bool PrintModified() const { return FPrintModified; }
  // Saves the draw when the mark turns on outside loading.
  void SetPrintModified(bool value);
  bool DrawLoading() const { return FDrawLoading; }
  void SetDrawLoading(bool value) { FDrawLoading = value; }

  QString Name;
  int32_t DrawType = 0;
  int32_t DrawSize = 0;
  int32_t Consolation = 0;
  int32_t PlayOffSize = 0;
  int32_t Position = 0;

 private:
  friend class TMatch;
  void IndexPlanning(TMatch* match);
  void UnindexPlanning(TMatch* match, int32_t planning);

  TEvent* FEvent = nullptr;
  TStage* FStage = nullptr;
  TCourt* FCourt = nullptr;
  TLocation* FLocation = nullptr;
  TMatchList FMatches;
  TItemList<TLink> FLinks;
  std::unordered_map<int32_t, TMatch*> FByPlanning;
  bool FPrintModified = false;
  bool FDrawLoading = false;
  bool FDuplicatePlannings = false;  // then look-ups scan the positions in list order
};

class TDraws : public TCollection<TDraw> {
 public:
  using TCollection::TCollection;
};

using TDrawList = TItemList<TDraw>;
