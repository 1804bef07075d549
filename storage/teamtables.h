#pragma once

#include <vector>

class TDM;
class TKorvelTransaction;
class TTournament;

// The team competitions in the tournament file: team records (rows of the player table of
// their own kind), memberships (`teamplayer`, keyed by team and player), the rubbers of ties
// (`submatch`) and the rubber definitions of team events (`eventsubmatch`).

// Points the model's team, membership, rubber and rubber-definition hooks at the file and
// gives the bulk commit its writers for them. Installed after the person and match hooks, which
// it extends: a person's or a tie's new row lets what waited for it be written.
void ConnectTeamTables(TDM& dm, TTournament& tournament);

// Writes the memberships held back because their team or player had no row yet, and the
// rubbers held back because their tie had none, for those whose rows exist now. The bulk
// commit runs it after its queues, the single saves of persons, teams and ties after their row.
void WriteHeldRows(TDM& dm, TTournament& tournament);

// The bulk writers of the queues of teams, rubbers and rubber definitions (deleted teams go with
// the bulk commit's own delete writers).
void BatchSaveTeams(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveSubMatches(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveEventSubMatches(TDM& dm, TKorvelTransaction& transaction);

// The sections of the opening: rubber definitions after the events, memberships after the
// players, rubbers after the draws. A rubber whose tie, or a membership whose team or player,
// is not in the file is left out of the model and left in the file.
void LoadEventSubMatches(TDM& dm, TTournament& tournament);
void LoadTeamPlayers(TDM& dm, TTournament& tournament);
void LoadSubMatches(TDM& dm, TTournament& tournament);

// The columns each table's single save writes, in table order (the tests check them).
std::vector<const char*> SubMatchColumns();
std::vector<const char*> EventSubMatchColumns();
