#pragma once

#include "app/session/overviewfigures.h"
#include "foundation/stringtable.h"

#include <QString>

namespace str::overview {
inline constexpr TStringEntry NoTournament{0, "No tournament is open."};
inline constexpr TStringEntry File{0, "File"};
inline constexpr TStringEntry Players{0, "Players"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Draws{0, "Draws"};
inline constexpr TStringEntry Matches{0, "Matches"};
}  // namespace str::overview

// The overview page: the tournament's name (the file's, when it has none), its file and its
// figures; every text escaped.
// Without a tournament, the program's title and a line saying none is open.
QString OverviewHtml(const QString& title, bool open, const QString& name, const QString& fileName,
                     const TOverviewFigures& figures);

class TMainSession;
// The overview page of the session's tournament (or of none), as the window shows and prints it.
QString OverviewPageHtml(TMainSession& session);
