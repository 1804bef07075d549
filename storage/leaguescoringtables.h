#pragma once

class TDM;
class TTournament;
class TLeagueScoringFormat;
class TLeagueScoringFormatItem;

// The league scoring formats of team ties and their items (the scoring format of the rubbers
// of each match type), in tables of their own.

void SaveLeagueScoringFormat(TDM& dm, TLeagueScoringFormat* format);
void DeleteLeagueScoringFormat(TDM& dm, TLeagueScoringFormat* format);
void SaveLeagueScoringFormatItem(TDM& dm, TLeagueScoringFormatItem* item);
void DeleteLeagueScoringFormatItem(TDM& dm, TLeagueScoringFormatItem* item);

// Sections of the opening, after the scoring formats and before the events that name them.
void LoadLeagueScoringFormats(TDM& dm, TTournament& tournament);
void LoadLeagueScoringFormatItems(TDM& dm, TTournament& tournament);

void ConnectLeagueScoringTables(TDM& dm, TTournament& tournament);
