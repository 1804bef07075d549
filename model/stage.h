#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

class TDraw;
class TEvent;

// A stage of an event (main draw, qualifying, consolation ...).
class TStage : public TEntity {
 public:
  explicit TStage(TCollectionBase* collection);

  void Save();
  // Detaches itself from its event and from the draws still on it.
  void Delete();

  TEvent* Event() const { return FEvent; }
  void SetEvent(TEvent* value);  // moves the stage between the events' Stages lists
  TItemList<TDraw>& Draws() { return FDraws; }

  int32_t StageType = 0;
  int32_t DisplayOrder = 0;

 private:
  TEvent* FEvent = nullptr;
  TItemList<TDraw> FDraws;
};

class TStages : public TCollection<TStage> {
 public:
  using TCollection::TCollection;
};

using TStageList = TItemList<TStage>;
