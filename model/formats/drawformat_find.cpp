#include "model/formats/drawformat.h"

#include "model/formats/drawformatitem.h"
#include "model/kernel/maxentriesstep.h"

TDrawFormatItem* TDrawFormat::FindItem(int32_t numEntries, int32_t stageType) {
  return FindMaxEntriesStep(stageType == 2 ? FQualDrawFormatItems : FMainDrawFormatItems, numEntries);
}
