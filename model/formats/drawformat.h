#pragma once

#include "foundation/stringtable.h"
#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TDrawFormatItem;
class TEvent;
class TLeague;

namespace str::drawformat {
inline constexpr TStringEntry DefaultName{0, "Default"};
}  // namespace str::drawformat

// A draw format: which composition an event gets for how many entries, in main-draw and
// qualifying steps.
class TDrawFormat : public TEntity {
 public:
  explicit TDrawFormat(TCollectionBase* collection);

  void Save();
  // Events and leagues lose it (unsaved); its items are deleted, main-draw ones first.
  void Delete();

  // Adds and saves the default main-draw steps for the tournament's sport and organization;
  // nothing when the format has main-draw steps already.
  void InitDefaultItems();

  // The step for a draw of `numEntries` entries: the smallest sufficient MaxEntries among the
  // main (stage type 1) or qualifying (2) steps; none below 2 entries or beyond every step.
  // Leaves that list sorted by MaxEntries.
  TDrawFormatItem* FindItem(int32_t numEntries, int32_t stageType);

  // The events and leagues that refer to it (kept in step by their setters).
  TItemList<TEvent>& Events() { return FEvents; }
  TItemList<TLeague>& Leagues() { return FLeagues; }
  // Its steps by stage type (kept in step by the items' setters).
  TItemList<TDrawFormatItem>& MainDrawFormatItems() { return FMainDrawFormatItems; }
  TItemList<TDrawFormatItem>& QualDrawFormatItems() { return FQualDrawFormatItems; }

  QString Name;
  bool IsDefault = false;

 private:
  TItemList<TEvent> FEvents;
  TItemList<TLeague> FLeagues;
  TItemList<TDrawFormatItem> FMainDrawFormatItems;
  TItemList<TDrawFormatItem> FQualDrawFormatItems;
};

class TDrawFormats : public TCollection<TDrawFormat> {
 public:
  using TCollection::TCollection;

  // The format marked default, else the first; a tournament without any gets a saved
  // "Default" format with its default steps, so an event without its own format always has one.
  TDrawFormat* DefaultDrawFormat();
};

using TDrawFormatList = TItemList<TDrawFormat>;
