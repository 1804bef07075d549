#include "model/formats/drawformat.h"

#include "model/events/event.h"
#include "model/formats/drawformatitem.h"
#include "model/formats/league.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"

TDrawFormat::TDrawFormat(TCollectionBase* collection) : TEntity(collection, 0) {}

void TDrawFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDrawFormat);
}

void TDrawFormat::Delete() {
  while (!FEvents.IsEmpty())
    FEvents.Last()->SetDrawFormat(nullptr);
  while (!FLeagues.IsEmpty())
    FLeagues.Last()->SetDrawFormat(nullptr);
  // Its items go with it: each leaves the lists as it is deleted, so the lists run empty.
  while (!FMainDrawFormatItems.IsEmpty())
    FMainDrawFormatItems.First()->Delete();
  while (!FQualDrawFormatItems.IsEmpty())
    FQualDrawFormatItems.First()->Delete();
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteDrawFormat);
}

void TDrawFormat::InitDefaultItems() {
  TTournament* tournament = Tournament();
  if (!tournament || !FMainDrawFormatItems.IsEmpty())
    return;
  struct TStep {
    int32_t Composition, Consolation, MaxEntries, MaxGroupSize, GroupMethod;
  };
  std::vector<TStep> steps;
  if (tournament->Sport() == 13)
    steps = {{1, 0, 10, 5, 0}, {0, 7, 256, 5, 0}};
  else if (tournament->Organization() == 123)
    steps = {{3, 0, 6, 6, 1}, {1, 0, 256, 4, 1}};
  else
    steps = {{3, 0, 5, 5, 0}, {1, 0, 8, 4, 0}, {0, 0, 256, 5, 0}};
  for (const TStep& step : steps) {
    TDrawFormatItem* item = tournament->DrawFormatItems().Add();
    item->SetDrawFormat(this);
    item->DrawComposition = step.Composition;
    item->Consolation = step.Consolation;
    item->MaxEntries = step.MaxEntries;
    item->MaxGroupSize = step.MaxGroupSize;
    item->SetNumToPlayoff(1);
    if (step.GroupMethod != 0)
      item->SetGroupMethod(step.GroupMethod);
    item->Save();
  }
}

TDrawFormat* TDrawFormats::DefaultDrawFormat() {
  for (TDrawFormat* format : *this)
    if (format->IsDefault)
      return format;
  if (!IsEmpty())
    return Items(0);
  TDrawFormat* format = Add();
  format->Name = LoadStr(str::drawformat::DefaultName);
  format->IsDefault = true;
  format->Save();
  format->InitDefaultItems();
  return format;
}
