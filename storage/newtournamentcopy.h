#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>

class TDM;

namespace str::newtournament {
inline constexpr TStringEntry CopyOf{0, "Copy of"};
inline constexpr TStringEntry NotWritten{0, "The new tournament \"%1\" could not be written (%2)."};
}  // namespace str::newtournament

// Writes the open tournament as a new tournament under `targetFileName`: a compacted copy made
// from the open connection into a scratch file beside the target, given there, in one
// transaction, its own `uniCode`, the name "Copy of" and the old name, no online or federation
// links (the settings of its publication and downloads deleted), and every day, time slot,
// planned match date and availability moved by `dayOffset` days; only then is the scratch file
// renamed onto the target. The open tournament and its file are not touched. On any failure
// nothing is left at the target that was not there before; raises EDatabaseError.
void WriteNewTournamentCopy(TDM& dm, const QString& targetFileName, const QString& uniCode,
                            int32_t dayOffset);
