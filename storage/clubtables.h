#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;
class TDistrict;
class TClub;

// The district, club, official and official function tables. Official functions are only
// read: no hook writes them.

void SaveDistrict(TDM& dm, TDistrict* district);
void DeleteDistrict(TDM& dm, TDistrict* district);
void SaveClub(TDM& dm, TClub* club);
void DeleteClub(TDM& dm, TClub* club);
// A new club is inserted with every column, as its single save writes it; a club that has a
// row already gets its name and code only.
void BatchSaveClubs(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening.
void LoadDistricts(TDM& dm, TTournament& tournament);
void LoadClubs(TDM& dm, TTournament& tournament);

void ConnectClubTables(TDM& dm, TTournament& tournament);
