#include "model/drawgenerator.h"

// The special formats are not laid out yet: every size gives no records, as for a size
// without a layout.
void TDrawGenerator::MakeCompass(int32_t) {
  DBMatches.Clear();
}
void TDrawGenerator::MakeDoubleElimination(int32_t) {
  DBMatches.Clear();
}
void TDrawGenerator::MakeContinuous(int32_t) {
  DBMatches.Clear();
}
void TDrawGenerator::MakeAMT(int32_t) {
  DBMatches.Clear();
}
void TDrawGenerator::MakeMatchplay(int32_t) {
  DBMatches.Clear();
}
void TDrawGenerator::MakeRankingSystem16_5(int32_t) {
  DBMatches.Clear();
}
