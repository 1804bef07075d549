#include "app/roster/locationfilters.h"

#include "app/commands/messagecommands.h"
#include "app/roster/rosterstrings.h"
#include "app/session/pages.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/kernel/tournament.h"
#include "model/messages/note.h"
#include "model/people/player.h"
#include "model/venue/location.h"

namespace {
// Picture of a location in the main window's small image list.
constexpr int32_t LocationImage = 49;
}  // namespace

std::vector<TLocationFilterItem> LocationFilterItems(const TTournament& tournament, bool withCourtCounts) {
  std::vector<TLocationFilterItem> items{{LoadStr(str::roster::All), nullptr, -1}};
  for (TLocation* location : tournament.Locations()) {
    QString caption = location->Name;
    if (withCourtCounts)
      caption += QLatin1Char(' ') + LoadStr(str::roster::LocationCourts)
                                        .arg(location->Courts().Count())
                                        .arg(Program().CourtsTermLower.toLower());
    items.push_back({caption, location, LocationImage});
  }
  return items;
}

TLocationFilters FillLocationFilters(const TTournament& tournament) {
  TLocationFilters filters;
  filters.CourtUsage = LocationFilterItems(tournament, true);
  filters.Matches = LocationFilterItems(tournament, false);
  filters.OrderOfPlay = filters.Matches;
  filters.MatchesIndex = LocationFilterIndex(filters.Matches, tournament.LocationFilter());
  return filters;
}

int32_t LocationFilterIndex(const std::vector<TLocationFilterItem>& items, const TLocation* location) {
  if (!location)
    return 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Location == location)
      return static_cast<int32_t>(i);
  return 0;
}

QString StatusCountText(int32_t page, const TTournament& tournament, const TOrderOfPlayCounts* orderOfPlay) {
  switch (page) {
    case pgPlayers:
      return LoadStr(str::roster::StatusPlayers).arg(tournament.Players().Count());
    case pgDraws: {
      const int edition = Program().Edition;
      const bool federation = edition == edRERUD || edition == edDEZURA || edition == edRUREDI ||
                              edition == edZIVOVA || edition == edRURODE;
      return LoadStr(federation ? str::roster::StatusDrawsFederation : str::roster::StatusDraws);
    }
    case pgMatches:
      return LoadStr(str::roster::StatusMatches);
    case pgNotes:
      return LoadStr(str::roster::StatusNotes).arg(tournament.Notes().Count());
    case pgMessages:
      return MessagesStatusCount(tournament);
    case pgOrderOfPlay:
      if (!orderOfPlay)
        return {};
      return LoadStr(str::roster::StatusOrderOfPlay)
          .arg(orderOfPlay->Cells)
          .arg(orderOfPlay->Matches)
          .arg(orderOfPlay->NotFinished);
    default:
      return {};
  }
}
