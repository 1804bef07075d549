#pragma once

#include <QString>
#include <cstdint>

class TDM;
class TTournament;

// Writes a tournament built in memory (ids as generated) into an existing, empty tournament
// file with plain statements: events, stages, players, entries, draws and their matches.
// Courts and the other kinds are left out (StoreEveryKind below adds them).
void WriteTournamentRows(const QString& fileName, const TTournament& tournament);

// A new tournament file at `fileName` holding a generated tournament of at least `positions`
// match positions (every draw kind of the large-tournament generator, entries placed, some
// results). Returns the number of positions written.
int32_t WriteLargeTournamentFile(const QString& fileName, int32_t positions, uint32_t seed = 11);

// The same, opened once by the storage so that what a first opening repairs or adds (match
// codes, the tournament code) is in the file already; raises when it does not open.
int32_t WriteOpenedLargeTournamentFile(const QString& fileName, int32_t positions, uint32_t seed = 11);

// Makes every object of a tournament built in memory new to a file (ids 0, draw positions to be
// written with their places in the draw), as before its first save through the storage.
void ForgetStoredIds(TTournament& tournament);

// A new tournament file at `fileName` holding generated team leagues of at least `rubbers`
// rubbers (round robins of ten teams, five rubbers a tie, most ties played), written through
// the storage as the program writes it: the draws' positions one by one, the rubber
// definitions, memberships and rubbers in one bulk change. Returns the number of rubbers.
int32_t WriteTeamLeagueFile(const QString& fileName, int32_t rubbers, uint32_t seed = 3);

// Stores what AddEveryKind made (tests/support/everykind.h) through the data module, as the
// program stores each kind: SaveEveryKind, then the para classes as the new-tournament
// command saves them, the official functions as rows of another program (this one never
// writes them), the slot count setting and the rewritten time table.
void StoreEveryKind(TDM& dm, TTournament& tournament);
