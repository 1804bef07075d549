#include "model/events/draw.h"
#include "model/information/replacement.h"
#include "model/kernel/movingsetter.h"

void TReplacement::SetDraw(TDraw* value) {
  MoveReference(
      this, FDraw, value, [](TDraw * draw) -> auto& { return draw->Replacements(); });
}
