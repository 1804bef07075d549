#pragma once

#include "foundation/stringtable.h"

class IUserInterface;
class QString;
class TTournament;

namespace str::clubexport {
inline constexpr TStringEntry Prefix{0, "Clubs"};
}  // namespace str::clubexport

// "Export Clubs": one row per club in collection order under a bold header; judo writes the
// number of players, the fees, the payments and the balance instead of the memo. The busy
// window follows the clubs and is closed also when writing fails.
void ExportClubs(const TTournament& tournament, const QString& fileName, IUserInterface& ui);
