#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <functional>

namespace str::compact {
inline constexpr TStringEntry Failed{0, "The tournament file \"%1\" could not be compacted (%2)."};
inline constexpr TStringEntry NotReplaced{
    0, "The compacted copy \"%1\" could not replace the tournament file \"%2\"; the file is unchanged."};
}  // namespace str::compact

// Moves `from` over `to` in one step; false when it could not.
using TReplaceFile = std::function<bool(const QString& from, const QString& to)>;

// Compacts a closed tournament file: a compacted copy is written beside it under the file's
// name + ".tmp", flushed to the disk, and then put in the file's place by one atomic rename.
// The file is never deleted first, so a failure at any step leaves it as it was; the failure
// is raised as EDatabaseError. `replace` is the rename (tests make it fail).
void CompactTournamentFile(const QString& fileName, const TReplaceFile& replace = {});
