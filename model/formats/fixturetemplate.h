#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TDraw;
class TFixtureTemplateItem;

// A published schedule of a team round robin for a number of teams and legs: one row per
// match with its round, home and away team numbers, leg, location code and match number.
class TFixtureTemplate : public TEntity {
 public:
  explicit TFixtureTemplate(TCollectionBase* collection);

  void Save();
  // Deletes its rows; fixtures and draws that use it lose it (each saved).
  void Delete();

  // Checks the rows against the template's number of teams and legs; every message goes to
  // ValidationLog, ended by a carriage return. Only pairings, home counts, team numbers and
  // double bookings in a round count as errors: true when there is none.
  bool Validate();
  // Sets round, leg, match numbers, team location and home/away of the draw's matches from
  // the rows (a row without its match is skipped); the caller saves the matches.
  void Execute(TDraw* draw) const;

  // Kept in step by the items' setter.
  TItemList<TFixtureTemplateItem>& FixtureTemplateItems() { return FFixtureTemplateItems; }
  const TItemList<TFixtureTemplateItem>& FixtureTemplateItems() const { return FFixtureTemplateItems; }

  QString Name;
  int32_t DrawSize = 0;
  int32_t Stages = 0;
  bool IsDefault = false;
  QString ValidationLog;
  int32_t ValidationErrors = 0;

 private:
  TItemList<TFixtureTemplateItem> FFixtureTemplateItems;
};

class TFixtureTemplates : public TCollection<TFixtureTemplate> {
 public:
  using TCollection::TCollection;
  // None for a blank name; else the first whose name equals the untrimmed text, the letters
  // a to z folded.
  TFixtureTemplate* FindName(const QString& name) const;
};

using TFixtureTemplateList = TItemList<TFixtureTemplate>;
