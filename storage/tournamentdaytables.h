#pragma once

class TDM;
class TTournament;
class TTournamentDay;
class TTournamenttime;

// The tournament day and time tables. Days are rows of their own; the time table holds one
// row per day, slot and location with that location's courts in the slot, and is rewritten
// whole when the times or the courts per slot change.

void SaveTournamentDay(TDM& dm, TTournamentDay* day);
void DeleteTournamentDay(TDM& dm, TTournamentDay* day);
// The slot's time, its day's date and its index; no location, so the next opening skips it.
void SaveTournamentTime(TDM& dm, TTournamenttime* time);
void DeleteTournamentTime(TDM& dm, TTournamenttime* time);

// What the property dialogs call after changing times or courts per slot.
void SaveTournamentTimes(TDM& dm, TTournament& tournament);
// Replaces every row of the time table from the model in one savepoint: the first location
// gets a row for every slot (also with 0 courts), the others only where they open courts. A
// failure keeps the old rows and raises. Reports d x 100 / D - 1 per slot of day d of D.
void RebuildTournamentTimes(TDM& dm, TTournament& tournament);

// Sections of the opening: the days in date order, each with the setting "NrTimes" of slots
// (10 when not set); then the times, matched to days by date, without progress.
void LoadTournamentDays(TDM& dm, TTournament& tournament);
void LoadTournamentTimes(TDM& dm, TTournament& tournament);

void ConnectTournamentDayTables(TDM& dm, TTournament& tournament);
