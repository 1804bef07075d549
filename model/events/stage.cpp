#include "model/events/stage.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"

TStage::TStage(TCollectionBase* collection) : TEntity(collection, 0) {
  LastSortColumn = IsFederationEdition() ? 7 : 0;
}

void TStage::Save() {
  SaveEntity(this, &TKorvelTransaction::StageListSave, TQueueMode::Always, &TTournament::OnSaveStage);
}

void TStage::Delete() {
  if (!FDraws.IsEmpty())
    throw Exception(LoadStr(str::stage::StageHasDraws));
  SetEvent(nullptr);
  SetScoringFormat(nullptr);
  SetScoringFormatCons(nullptr);
  while (!FStageEntries.IsEmpty())
    FStageEntries.First()->Delete();
  // DeleteEntity takes every occurrence off the save list: a stage saved twice in one bulk
  // change stands there twice.
  DeleteEntity(this, &TKorvelTransaction::StageListDelete, &TKorvelTransaction::StageListSave,
               &TTournament::OnDeleteStage);
}

void TStage::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->Stages(); });
}

void TStage::SetScoringFormat(TScoringFormat* value) {
  MoveReference(
      this, FScoringFormat, value, [](TScoringFormat * format) -> auto& { return format->Stages(); });
}

void TStage::SetScoringFormatCons(TScoringFormat* value) {
  MoveReference(
      this, FScoringFormatCons, value, [](TScoringFormat * format) -> auto& { return format->ConsStages(); });
}

void TStage::SetDisplayOrder(int32_t value) {
  if (StageType == stageAlternates)
    DisplayOrder = stageAlternates;
  else if (StageType == stageExclude)
    DisplayOrder = stageExclude;
  else
    DisplayOrder = value;
}

bool TStage::CanHaveDraws() const {
  return StageType != stageLuckyLosers && StageType != stageAlternates && StageType != stageExclude;
}

bool TStage::IsExclusive() const {
  return StageType == stageAlternates || StageType == stageExclude;
}

bool TStage::IsNonExclusive() const {
  return StageType == stageLuckyLosers;
}

bool TStage::IsFinal() const {
  return StageType == stageMainDraw;
}

void TStage::CalculateStats() {
  FDrawStats.Clear();
  FDrawStats.NumEntries = FStageEntries.Count();
  FDrawStats.NumDraws = FDraws.Count();
  for (TDraw* draw : FDraws) {
    draw->CalculateStats();
    FDrawStats.AddDrawSums(draw->DrawStats());
  }
  FDrawStats.UpdateProgress();
  FStatus = EventStatusFromDrawStats(FDrawStats);
}

void TStages::Sort() {
  ExchangeSort(
      Count(), [this](int32_t i) { return Items(i); }, [this](int32_t i, int32_t j) { Exchange(i, j); },
      [](const TStage* a, const TStage* b) {
        if (int32_t c = CompareInt(a->DisplayOrder, b->DisplayOrder))
          return c;
        return CompareTextAZ(a->Name, b->Name);
      });
}

void TStages::ForgetScoringFormat(TScoringFormat* format) {
  if (!format)
    return;
  for (TStage* stage : *this) {
    bool changed = false;
    if (stage->ScoringFormat() == format) {
      stage->SetScoringFormat(nullptr);
      changed = true;
    }
    if (stage->ScoringFormatCons() == format) {
      stage->SetScoringFormatCons(nullptr);
      changed = true;
    }
    if (changed)
      stage->Save();
  }
}
