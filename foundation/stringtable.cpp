#include "foundation/stringtable.h"

QString LoadStr(const TStringEntry& entry) { return QString::fromUtf8(entry.Text); }
