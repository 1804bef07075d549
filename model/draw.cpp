#include "model/draw.h"

#include "model/entitystore.h"
#include "model/event.h"
#include "model/link.h"
#include "model/match.h"
#include "model/modelservices.h"
#include "model/movingsetter.h"
#include "model/stage.h"

TDraw::TDraw(TCollectionBase* collection) : TEntity(collection, 0) {}

void TDraw::WriteQueuedParents() {
  WriteQueuedParent(FEvent, &TKorvelTransaction::EventListSave, &TTournament::OnSaveEvent);
  WriteQueuedParent(FStage, &TKorvelTransaction::StageListSave, &TTournament::OnSaveStage);
}

void TDraw::Save() {
  WriteQueuedParents();
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDraw);
}

void TDraw::Delete() {
  FDrawLoading = true;
  TTournament* tournament = Tournament();
  if (tournament && tournament->State.testFlag(tsOpen))
    tournament->UpdateStatus(201, this);
  TEvent* event = FEvent;
  SetEvent(nullptr);
  SetStage(nullptr);
  while (!FMatches.IsEmpty())
    FMatches.First()->Delete();
  while (!FLinks.IsEmpty())
    FLinks.First()->Delete();
  DeleteEntity(this, &TKorvelTransaction::DrawListDelete, nullptr, &TTournament::OnDeleteDraw);
  if (event)
    event->UpdateStatus();
}

void TDraw::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->Draws(); });
}

void TDraw::SetStage(TStage* value) {
  MoveReference(
      this, FStage, value, [](TStage * stage) -> auto& { return stage->Draws(); });
}

TMatch* TDraw::MatchByPlanning(int32_t planning) const {
  if (planning <= 0)
    return nullptr;
  if (FDuplicatePlannings) {
    for (TMatch* match : FMatches)
      if (match->Planning() == planning)
        return match;
    return nullptr;
  }
  auto it = FByPlanning.find(planning);
  return it == FByPlanning.end() ? nullptr : it->second;
}

void TDraw::IndexPlanning(TMatch* match) {
  if (match->Planning() <= 0)
    return;
  auto [it, inserted] = FByPlanning.try_emplace(match->Planning(), match);
  if (!inserted && it->second != match)
    FDuplicatePlannings = true;
}

void TDraw::UnindexPlanning(TMatch* match, int32_t planning) {
  auto it = FByPlanning.find(planning);
  if (it == FByPlanning.end() || it->second != match)
    return;
  FByPlanning.erase(it);
  if (FDuplicatePlannings)
    for (TMatch* other : FMatches)
      if (other != match && other->Planning() == planning) {
        FByPlanning.emplace(planning, other);
        break;
      }
}

bool TDraw::IsRoundRobin() const {
  switch (DrawType) {
    case 2:
    case 4:
    case 8:
    case 9:
    case 12:
    case 13:
    case 17:
      return true;
    default:
      return false;
  }
}

void TDraw::Invalidate() {
  if (TTournament* tournament = Tournament(); tournament && tournament->OnInvalidateDraw)
    tournament->OnInvalidateDraw(this);
}

void TDraw::UpdateDrawStructure() {
  if (TTournament* tournament = Tournament(); tournament && !FDrawLoading)
    tournament->Services().UpdateDrawStructure(this);
}

void TDraw::CalculateRanking() {
  if (TTournament* tournament = Tournament())
    tournament->Services().CalculateRanking(this);
}

void TDraw::SetPrintModified(bool value) {
  const bool changed = value != FPrintModified;
  FPrintModified = value;
  if (value && changed && !FDrawLoading)
    Save();
}
