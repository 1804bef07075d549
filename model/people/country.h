#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TTournament;

// A row of the built-in country table, or of the county table (which uses ID, Name and
// Code only). Neither table is stored: both are rebuilt whenever a tournament opens, and
// stored records name their rows by ID.
class TCountry : public TEntity {
 public:
  explicit TCountry(TCollectionBase* collection);

  // Edits of a built-in row never reach the file.
  void Save() {}
  // A built-in row stays: players, clubs and the rest keep pointing at it.
  void Delete() {}

  QString Name;
  QString Code;        // shown in lists, draws and reports
  QString KorvelCode;  // the program's own code, sent to the online platform
  QString ISOCode;
  int32_t ImageIndex = -1;
};

class TCountries : public TCollection<TCountry> {
 public:
  using TCollection::TCollection;

  // Null for a blank text; otherwise the first row whose field equals the untrimmed text.
  TCountry* FindCode(const QString& code) const;
  TCountry* FindKorvelCode(const QString& code) const;
  TCountry* FindISOCode(const QString& code) const;
  TCountry* FindName(const QString& name) const;
};

// A list of countries that only points at them.
class TCountryList : public TItemList<TCountry> {
 public:
  // By name, the ASCII letters folded; equal names in no defined order.
  void Sort();
};

// The built-in tables. Both empty their collection first; references that players and
// clubs hold into it are carried over to the new row of the same ID (none when the row is
// gone). Counties go first when a tournament opens, so that stored ids resolve.
void InitDefaultCountries(TTournament& tournament);
void AddDefaultCountry(TTournament& tournament, int32_t id, const QString& name, const QString& korvelCode,
                       const QString& code, const QString& isoCode);
void InitDefaultCounties(TTournament& tournament);
// The name the built-in table gives the country of that ID in the sport, whichever rows the
// tournament holds; empty for an ID the table lacks. Another tournament file names its
// players' countries by these IDs.
QString DefaultCountryName(int32_t id, int32_t sport);
void AddDefaultCounty(TTournament& tournament, int32_t id, const QString& name, const QString& code);
