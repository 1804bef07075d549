#include "model/draw.h"

#include "model/vocabulary.h"

QString TDraw::FormatPlaces(int32_t first, int32_t last) const {
  int32_t offset = Position - 1;
  if (DrawType == 6)
    offset -= DrawEndSize;
  return LoadStr(str::drawplaces::Position) + QString::asprintf(" %d-%d", first + offset, last + offset);
}
