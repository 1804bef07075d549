#pragma once

#include "foundation/datetime.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"
#include "model/venue/court.h"
#include "model/venue/orderofplayitem.h"

#include <QString>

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
  // Kept by the cells' order-of-play setter.
  TOrderOfPlayItemList& OrderOfPlayItems() { return FOrderOfPlayItems; }
  const TOrderOfPlayItemList& OrderOfPlayItems() const { return FOrderOfPlayItems; }
  // A column court leaves the grid and the order of play is saved; nothing for another court.
  void RemoveCourt(TCourt* court);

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
};

using TOrderOfPlayList = TItemList<TOrderOfPlay>;
