#include "model/formats/drawformatitem.h"

#include "model/formats/drawformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"

TDrawFormatItem::TDrawFormatItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TDrawFormatItem::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDrawFormatItem);
}

void TDrawFormatItem::Delete() {
  SetDrawFormat(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteDrawFormatItem);
}

void TDrawFormatItem::SetDrawFormat(TDrawFormat* value) {
  if (FDrawFormat) {
    FDrawFormat->MainDrawFormatItems().Remove(this);
    FDrawFormat->QualDrawFormatItems().Remove(this);
  }
  FDrawFormat = value;
  if (!value)
    return;
  if (FStageType == 1)
    value->MainDrawFormatItems().Add(this);
  else
    value->QualDrawFormatItems().Add(this);
}

void TDrawFormatItem::SetStageType(int32_t value) {
  FStageType = value == 0 ? 1 : value;
  SetDrawFormat(FDrawFormat);
}

void TDrawFormatItem::SetGroupMethod(int32_t value) {
  if (value == 0) {
    const TTournament* tournament = Tournament();
    value = tournament && tournament->Sport() == 13 ? 1 : 2;
  }
  FGroupMethod = value;
}

QString TDrawFormatItem::FullName() const {
  QString name = DrawCompositionToText(DrawComposition);
  if (Consolation != 0)
    name += QStringLiteral(" (") + ConsolationTypeToText(Consolation) + u')';
  return name;
}
