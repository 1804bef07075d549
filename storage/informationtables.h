#pragma once

#include <QString>

class TDM;
class TTournament;
class TTournamentInformation;
class TTournamentFile;
class TMailTemplate;

// The tournament information, attached file and mail template tables (the activity and usage
// logs are in usagelog.h).

void SaveTournamentInformation(TDM& dm, TTournamentInformation* information);
void DeleteTournamentInformation(TDM& dm, TTournamentInformation* information);
// The file's type, name, tag and, when its bytes are in memory, the bytes. A file whose bytes
// were never read keeps the stored ones: the save reads no disk file.
void SaveTournamentFile(TDM& dm, TTournamentFile* file);
void DeleteTournamentFile(TDM& dm, TTournamentFile* file);
void SaveMailTemplate(TDM& dm, TMailTemplate* mailTemplate);
void DeleteMailTemplate(TDM& dm, TMailTemplate* mailTemplate);

// Gives the record the bytes of a file the user has just chosen, its name without the folder
// (the only name that is stored), its size and date. EDatabaseError with the file's name when
// it cannot be read; the record is left as it was.
void AttachTournamentFile(TTournamentFile& file, const QString& chosenPath);
// Reads the stored bytes into the record, replacing what it held; nothing when its row is gone.
void LoadTournamentFileData(TDM& dm, TTournamentFile& file);

// Sections of the opening. After the information records, the general, men's and women's
// records are made sure of (in the model) and the key types of the circuit records are set by
// the edition.
void LoadTournamentInformations(TDM& dm, TTournament& tournament);
// Names, dates, sizes and types; the bytes are read on demand.
void LoadTournamentFiles(TDM& dm, TTournament& tournament);
void LoadMailTemplates(TDM& dm, TTournament& tournament);

void ConnectInformationTables(TDM& dm, TTournament& tournament);
