#include "storage/schema.h"

namespace {

// The seven sets of a score: both sides' games and the tie-break, as a match stores them.
std::vector<TColumnDef> TeamScoreColumns() {
  using namespace schemacolumns;
  static const char* const names[] = {
      "team1set1",    "team1set2",    "team1set3",    "team1set4",    "team1set5",    "team1set6",
      "team1set7",    "team2set1",    "team2set2",    "team2set3",    "team2set4",    "team2set5",
      "team2set6",    "team2set7",    "set1tiebreak", "set2tiebreak", "set3tiebreak", "set4tiebreak",
      "set5tiebreak", "set6tiebreak", "set7tiebreak"};
  std::vector<TColumnDef> columns;
  for (const char* name : names)
    columns.push_back({name, I});
  return columns;
}

TTableDef SubMatchTable() {
  using namespace schemacolumns;
  TTableDef table{"submatch",
                  TKeyKind::Auto,
                  {{"match", I},
                   {"code", S},
                   {"team1player1", I},
                   {"team1player2", I},
                   {"team1player3", I},
                   {"team2player1", I},
                   {"team2player2", I},
                   {"team2player3", I},
                   {"matchtype", I},
                   {"matchtypeno", I},
                   {"matchorder", I},
                   {"winner", I},
                   {"scorestatus", I},
                   {"walkover", B},
                   {"retired", B},
                   {"starttime", D},
                   {"endtime", D},
                   {"resultentered", D},
                   {"duration", I},
                   {"shuttles", I},
                   {"court", I},
                   {"official1", I},
                   {"official2", I},
                   {"scoringformat", I},
                   {"scoresheetprinted", B},
                   {"livescore", I},
                   {"videostreaming", I},
                   {"resultoverride", I},
                   {"team1bonusmatch", B},
                   {"team2bonusmatch", B}},
                  {{"submatch_match", {"match"}}}};
  for (const TColumnDef& column : TeamScoreColumns())
    table.Columns.push_back(column);
  return table;
}
}  // namespace

// The team competitions: memberships of teams, the rubbers of ties and the rubber definitions
// of team events. A membership has no id: its team and its player name it.
std::vector<TTableDef> TeamTables() {
  using namespace schemacolumns;
  return {{"teamplayer",
           TKeyKind::None,
           {{"team", I},
            {"player", I},
            {"role", I},
            {"playerorder", I},
            {"withdrawn", B},
            {"withdrawaldate", D},
            {"withdrawalreason", I},
            {"withdrawalnote", S},
            {"withdrawalreplacedbyplayer", I}},
           {{"teamplayer_teamplayer", {"team", "player"}, true}}},
          SubMatchTable(),
          {"eventsubmatch",
           TKeyKind::Auto,
           {{"event", I}, {"matchtype", I}, {"matchtypeno", I}, {"matchorder", I}},
           {{"eventsubmatch_event", {"event"}}}}};
}
