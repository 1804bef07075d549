#pragma once

#include "model/kernel/collection.h"
#include "model/kernel/itemlist.h"

#include <QString>

class TDrawFormat;

// One step of a draw format: the composition of events of up to MaxEntries entries.
class TDrawFormatItem : public TEntity {
 public:
  explicit TDrawFormatItem(TCollectionBase* collection);

  void Save();
  void Delete();

  TDrawFormat* DrawFormat() const { return FDrawFormat; }
  // Files the item with the format's main-draw steps for stage type 1, else with its
  // qualifying steps.
  void SetDrawFormat(TDrawFormat* value);
  int32_t StageType() const { return FStageType; }
  // 0 becomes 1; the item is filed again under its format.
  void SetStageType(int32_t value);
  int32_t GroupMethod() const { return FGroupMethod; }
  // 0 becomes 1 in judo, 2 elsewhere.
  void SetGroupMethod(int32_t value);
  int32_t NumToPlayoff() const { return FNumToPlayoff; }
  void SetNumToPlayoff(int32_t value) { FNumToPlayoff = value == 0 ? 1 : value; }
  int32_t NumQualifiers() const { return FNumQualifiers; }
  // The draw type's text and, with a consolation, " (" its text ")".
  QString FullName() const;
  void SetNumQualifiers(int32_t value) { FNumQualifiers = value == 0 ? 4 : value; }

  int32_t MaxEntries = 10;
  int32_t DrawComposition = 0;
  int32_t PlayoffSize = 0;
  int32_t Consolation = 0;
  int32_t MaxGroupSize = 5;

 private:
  TDrawFormat* FDrawFormat = nullptr;
  int32_t FStageType = 1;
  int32_t FGroupMethod = 2;
  int32_t FNumToPlayoff = 1;
  int32_t FNumQualifiers = 4;
};

class TDrawFormatItems : public TCollection<TDrawFormatItem> {
 public:
  using TCollection::TCollection;
};

using TDrawFormatItemList = TItemList<TDrawFormatItem>;
