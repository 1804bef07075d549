#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;
class TPlayerLevel;
class TParaClass;
class TPlayerLevelEntry;
class TRatingEntry;
class TRankingCategory;
class TRankingEntry;
class TPlayerZRP;
class TPlayerUTR;
class TRatingSection;

// The level, para class, level entry, rating, ranking, ZRP, UTR and rating section tables.
// Levels and para classes carry ids the program chooses; a level is one row per (id, level
// type), so two level lists may both have a level 3.

// Found by id and level type (type 1 also finds a row stored with type 0 or none); the
// program's id is written, nothing is read back.
void SavePlayerLevel(TDM& dm, TPlayerLevel* level);
// The rows of the level's id and type; for type 1 also those stored with type 0 or none.
void DeletePlayerLevel(TDM& dm, TPlayerLevel* level);
// Not a hook of ConnectDB: the making of a new tournament installs it before it adds the
// organization's para classes. Writes the program's id; reads nothing back.
void SaveParaClass(TDM& dm, TParaClass* paraClass);
void SavePlayerLevelEntry(TDM& dm, TPlayerLevelEntry* item);
void DeletePlayerLevelEntry(TDM& dm, TPlayerLevelEntry* item);
void SaveRatingEntry(TDM& dm, TRatingEntry* item);
void DeleteRatingEntry(TDM& dm, TRatingEntry* item);
void SaveRankingCategory(TDM& dm, TRankingCategory* item);
void DeleteRankingCategory(TDM& dm, TRankingCategory* item);
void SaveRankingEntry(TDM& dm, TRankingEntry* item);
void DeleteRankingEntry(TDM& dm, TRankingEntry* item);
void SavePlayerZRP(TDM& dm, TPlayerZRP* item);
void DeletePlayerZRP(TDM& dm, TPlayerZRP* item);
void SavePlayerUTR(TDM& dm, TPlayerUTR* item);
void DeletePlayerUTR(TDM& dm, TPlayerUTR* item);
void SaveRatingSection(TDM& dm, TRatingSection* item);
void DeleteRatingSection(TDM& dm, TRatingSection* item);

void BatchSavePlayerLevelEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveRatingEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveRankingEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchSavePlayerZRPs(TDM& dm, TKorvelTransaction& transaction);
void BatchSavePlayerUTRs(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening. Levels come in level-type, then id order; a level entry resolves
// its levels within its own level type, a ranking category by id alone (the lowest type).
void LoadPlayerLevels(TDM& dm, TTournament& tournament);
void LoadParaClasses(TDM& dm, TTournament& tournament);
void LoadPlayerLevelEntries(TDM& dm, TTournament& tournament);
void LoadRatingEntries(TDM& dm, TTournament& tournament);
void LoadRankingCategories(TDM& dm, TTournament& tournament);
void LoadRankingEntries(TDM& dm, TTournament& tournament);
// The rows fill each player's own record (the last row of a player wins); a row of an
// unknown player is skipped.
void LoadPlayerZRPs(TDM& dm, TTournament& tournament);
void LoadPlayerUTRs(TDM& dm, TTournament& tournament);
void LoadRatingSections(TDM& dm, TTournament& tournament);

void ConnectLevelTables(TDM& dm, TTournament& tournament);
