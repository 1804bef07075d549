#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/court.h"
#include "model/venue/orderofplayitem.h"

#include <QString>
#include <QStringList>

class TLocation;
class TMatchList;
class TTournamentDay;

// The order of play of one day: a grid of rows (matches in turn) by courts.
class TOrderOfPlay : public TEntity {
 public:
  // Footer texts of the federation editions; six rows on four courts a page.
  explicit TOrderOfPlay(TCollectionBase* collection);

  void Save();
  // Deletes its cells first (each through its own hook), then the record.
  void Delete();

  // The columns, in column order; kept by the order of play itself.
  TCourtList& Courts() { return FCourts; }
  const TCourtList& Courts() const { return FCourts; }
  TCourtList& PrintCourts() { return FPrintCourts; }
  const TCourtList& PrintCourts() const { return FPrintCourts; }
  // Kept by the cells' order-of-play setter.
  TOrderOfPlayItemList& OrderOfPlayItems() { return FOrderOfPlayItems; }
  const TOrderOfPlayItemList& OrderOfPlayItems() const { return FOrderOfPlayItems; }
  // The columns as the table shows them, left to right (by location name, sort order, name
  // and id); with a location only its courts. The order of Courts itself is left alone.
  void GetVisibleCourts(const TLocation* location, TCourtList& list) const;
  // A column court leaves the grid and the order of play is saved; nothing for another court.
  // The court also leaves the courts chosen for printing, which must not keep a freed court.
  void RemoveCourt(TCourt* court);
  // Deletes, last to first, the cells whose court is no column or whose row is past NumRounds.
  void CheckCourtMatches();
  // Empties every cell that holds a match or a rubber (each saved); a match it held takes its
  // play time from its remaining cells.
  void Clear();
  bool IsUsed() const;
  // A cell holds a match planned on that court.
  bool CourtIsUsed(const TCourt* court) const;
  // A cell with a match lies in a row after `row`.
  bool RoundHigherIsUsed(int32_t row) const;
  // Per column, the next match still to be played on that court.
  void GetUpcomingMatches(TMatchList& list) const;
  static int32_t OOPLinesPerMatch() { return 8; }
  static int32_t LineType(int32_t line) { return line >= 1 && line <= 8 ? line : 0; }
  // The cell of that row on the court; none for a court whose id the key cannot hold.
  TOrderOfPlayItem* ItemByCourtRound(const TCourt* court, int32_t row) const;

  // The grid as HTML and as XML, appended line by line; every value is escaped.
  void AsHTML(QStringList& lines) const;
  void AsXML(QStringList& lines) const;

  int32_t NumRounds = 6;
  TDateTime Released = 0;
  TTournamentDay* TournamentDay = nullptr;
  QString Text1, Text2, Text3;
  QString HeaderText;
  bool IsPrinting = false;
  bool PrintOfficials = false;
  bool Landscape = false;
  int32_t MaxCourtsPerPage = 4;
  int32_t MaxRoundsPerPage = 6;
  int32_t HeaderTextColor = 0;
  bool Locked = false;

 private:
  TCourtList FCourts;
  TCourtList FPrintCourts;
  TOrderOfPlayItemList FOrderOfPlayItems;
};

class TOrderOfPlays : public TCollection<TOrderOfPlay> {
 public:
  using TCollection::TCollection;
  // The first order of play of that day; none for none.
  TOrderOfPlay* ItemByDay(const TTournamentDay* day) const;
  // By the day's date, the time ignored (exchange sort within the collection).
  void Sort();
};

using TOrderOfPlayList = TItemList<TOrderOfPlay>;
