#pragma once

#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/vocabulary/availabilitybits.h"

#include <cstdint>

class TLocation;
class TMatch;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TTournament;

// Finds, for one match, the first free cell of an order of play that keeps every player who
// may play it clear of his other matches there by RestRounds rounds either side. It only
// finds the cell; the caller puts the match in it. Built for one match and then dropped: the
// round sets are worked out afresh on every search, so matches placed by earlier engines of
// the same run block their rounds.
//
//   TPlanOOPEngine engine;
//   engine.SetTournament(t); engine.SetOrderOfPlay(oop); engine.SetMatch(match);
//   engine.SetLocation(location); engine.SetRestRounds(1);
//   if (engine.GotoFirstAvailableTime()) ... engine.SelectedOOPItem ...
class TPlanOOPEngine {
 public:
  TPlanOOPEngine() = default;
  TPlanOOPEngine(const TPlanOOPEngine&) = delete;
  TPlanOOPEngine& operator=(const TPlanOOPEngine&) = delete;

  // Rounds (bit r - 1 for round r) in which one of the players already has a match here.
  TAvailabilityBits MatchAvailability{};
  // Rounds closed as rest around those.
  TAvailabilityBits RestAvailability{};
  // The cell found by the last search; none when none.
  TOrderOfPlayItem* SelectedOOPItem = nullptr;

  TTournament* Tournament() const { return FTournament; }
  void SetTournament(TTournament* value) { FTournament = value; }
  TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
  // Also takes the order of play's courts in the table's column order, all locations, as the
  // courts to search; a caller showing one location replaces them through VisibleCourts.
  void SetOrderOfPlay(TOrderOfPlay* value);
  // The courts searched, left to right.
  TCourtList& VisibleCourts() { return FVisibleCourts; }
  TMatch* Match() const { return FMatch; }
  // Adds the players who may still play the match (the list is not emptied first); none
  // empties the list.
  void SetMatch(TMatch* value);
  // The players whose matches block rounds; not owned.
  TPlayerList& Players() { return FPlayers; }
  TLocation* Location() const { return FLocation; }
  // Only courts of this location are searched; none searches all.
  void SetLocation(TLocation* value) { FLocation = value; }
  int32_t RestRounds() const { return FRestRounds; }
  // Also works out the rest rounds again from the current match rounds.
  void SetRestRounds(int32_t value);

  void InitAvailability();
  void SetMatchAvailability();
  void SetRestAvailability();
  // True when a cell was found; it is then in SelectedOOPItem.
  bool GotoFirstAvailableTime();

 private:
  // The rounds the sets can hold: NumRounds, at most the 96 bits.
  int32_t SearchedRounds() const;

  TTournament* FTournament = nullptr;
  TOrderOfPlay* FOrderOfPlay = nullptr;
  TCourtList FVisibleCourts;
  TMatch* FMatch = nullptr;
  TPlayerList FPlayers;
  int32_t FRestRounds = 0;
  TLocation* FLocation = nullptr;
};
