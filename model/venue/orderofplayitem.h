#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TCourt;
class TMatch;
class TOrderOfPlay;
class TPlayer;
class TSubMatch;

// Cell keys hold the court's id below this; a larger id would alias another court's cell.
inline constexpr int32_t OOPCourtIdLimit = 1000;

// One cell of an order of play: row x 1000 + the court's id in Planning, a match or a text,
// and how its start is announced.
class TOrderOfPlayItem : public TEntity {
 public:
  // Announced as "Followed by", at 10:00.
  explicit TOrderOfPlayItem(TCollectionBase* collection);

  void Save();
  // Leaves its match, rubber and order of play, then always goes through the delete hook.
  void Delete();

  TMatch* Match() const { return FMatch; }
  // Moves the item between the matches' OrderOfPlayItems lists.
  void SetMatch(TMatch* value);
  TSubMatch* SubMatch() const { return FSubMatch; }
  // Moves the item between the rubbers' OrderOfPlayItems lists.
  void SetSubMatch(TSubMatch* value);
  TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
  // Moves the item between the orders of play's OrderOfPlayItems lists.
  void SetOrderOfPlay(TOrderOfPlay* value);
  int32_t RoundNr() const { return Planning / 1000; }
  // Sets the key of the cell in that row on that court; throws ERangeError for a court whose
  // id the key cannot hold (none, or 1000 and above), leaving the cell as it was.
  void SetCourtRound(const TCourt* court, int32_t row);

  // The date of its order of play's day; 0 when there is none.
  TDateTime Date() const;
  // The court whose id the key holds; none when no court has it.
  TCourt* Court() const;
  QString CourtName() const;
  QString LocationName() const;
  // "1st match on Centre"; rows past the third all read "%dth" (11th, 21th, 0th).
  QString Name() const;
  // Both hold matches that can meet a common player.
  bool Conflicts(const TOrderOfPlayItem* other) const;
  void CellProperties();
  // `ctrlDown`: the state of the Ctrl key as the view saw it when asked.
  void MatchProperties(bool ctrlDown);
  void ShowDebugInfo() const;

  // Fills Players: in order the slots of lines 4, 3, 6 and 7, each a first and a second player.
  void DetectPlayers();
  // Line `lineType` (1-11) of the cell; `viewStyle` 1 is the schedule view.
  QString GetString(int32_t lineType, int32_t viewStyle, bool& bold, bool& italic) const;
  QString GetString(int32_t lineType, int32_t viewStyle = 0) const;

  QString Text;
  int32_t OrderOfPlayType = 0;
  TDateTime Time = 10.0 / 24.0;
  int32_t Planning = 0;
  bool ToFinish = false;
  int32_t Highlight = 0;  // written by the view, never stored
  TPlayer* Players[4][2] = {};

 private:
  TMatch* FMatch = nullptr;
  TSubMatch* FSubMatch = nullptr;
  TOrderOfPlay* FOrderOfPlay = nullptr;
};

class TOrderOfPlayItems : public TCollection<TOrderOfPlayItem> {
 public:
  using TCollection::TCollection;
  // None for a key of 0 or less; else the first cell of that order of play with that key.
  TOrderOfPlayItem* OOPItemByOOPPlanning(int32_t orderOfPlayId, int32_t planning) const;
};

// The cell on the latest day of its order of play; the first of several on that day, none
// for no cells. Matches, rubbers and cell lists all answer through this one rule.
TOrderOfPlayItem* LastScheduledItem(const TItemList<TOrderOfPlayItem>& cells);

class TOrderOfPlayItemList : public TItemList<TOrderOfPlayItem> {
 public:
  TOrderOfPlayItem* ItemByPlanning(int32_t planning) const;
  // None for a court whose id the key cannot hold.
  TOrderOfPlayItem* ItemByCourtRound(const TCourt* court, int32_t row) const;
  // The first cell whose order of play's day has that date.
  TOrderOfPlayItem* ItemByDate(TDateTime date) const;
  // The cell on the latest day; the first of several on that day.
  TOrderOfPlayItem* LastScheduledItem() const;
  // Latest day first; within a day by court id, highest first (exchange sort).
  void SortDate();
  // By row; within a row by the court's column in the earlier cell's order of play.
  void SortRound();
};
