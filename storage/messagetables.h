#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;
class TTournamentMessage;
class TMessageMatch;
class TMatchWarning;
class TNote;

// The message, message match, match warning and note tables. A message keeps its stored
// GUID; a warning's GUID is not stored and is new at each opening.

void SaveMessage(TDM& dm, TTournamentMessage* message);
void DeleteMessage(TDM& dm, TTournamentMessage* message);
void SaveMessageMatch(TDM& dm, TMessageMatch* item);
void DeleteMessageMatch(TDM& dm, TMessageMatch* item);
void SaveMatchWarning(TDM& dm, TMatchWarning* warning);
void DeleteMatchWarning(TDM& dm, TMatchWarning* warning);
void SaveNote(TDM& dm, TNote* note);
void DeleteNote(TDM& dm, TNote* note);

void BatchSaveMessages(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveMessageMatches(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveMatchWarnings(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening.
void LoadNotes(TDM& dm, TTournament& tournament);
void LoadMessages(TDM& dm, TTournament& tournament);
void LoadMessageMatches(TDM& dm, TTournament& tournament);
void LoadMatchWarnings(TDM& dm, TTournament& tournament);

void ConnectMessageTables(TDM& dm, TTournament& tournament);
