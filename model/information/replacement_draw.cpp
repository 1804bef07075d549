#include "model/draw.h"
#include "model/movingsetter.h"
#include "model/replacement.h"

void TReplacement::SetDraw(TDraw* value) {
  MoveReference(
      this, FDraw, value, [](TDraw * draw) -> auto& { return draw->Replacements(); });
}
