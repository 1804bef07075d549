#include "model/entry.h"

// The list columns of an entry are not derived yet.
QString TEntry::GetStringValue(int32_t, const TPlayer*, const TStage*) const { return {}; }
int32_t TEntry::GetIntegerValue(int32_t, const TPlayer*, const TStage*) const { return 0; }
double TEntry::GetFloatValue(int32_t, const TPlayer*, const TStage*) const { return 0; }
