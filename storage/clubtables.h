#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;
class TDistrict;
class TClub;
class TOfficial;
class TMatchOfficial;

// The district, club, official and official function tables. Official functions are only
// read: no hook writes them.

void SaveDistrict(TDM& dm, TDistrict* district);
void DeleteDistrict(TDM& dm, TDistrict* district);
void SaveClub(TDM& dm, TClub* club);
void DeleteClub(TDM& dm, TClub* club);
void SaveOfficial(TDM& dm, TOfficial* official);
// Nothing for an official that was never saved (id 0).
void DeleteOfficial(TDM& dm, TOfficial* official);
// A match's official in a function: a table of this program's own.
void SaveMatchOfficial(TDM& dm, TMatchOfficial* item);
void DeleteMatchOfficial(TDM& dm, TMatchOfficial* item);
// A new club is inserted with every column, as its single save writes it; a club that has a
// row already gets its name and code only.
void BatchSaveClubs(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening.
void LoadDistricts(TDM& dm, TTournament& tournament);
void LoadClubs(TDM& dm, TTournament& tournament);
// A zero working day loads as today.
void LoadOfficials(TDM& dm, TTournament& tournament);
// Read only: no hook writes official functions.
void LoadOfficialFunctions(TDM& dm, TTournament& tournament);
// After the matches.
void LoadMatchOfficials(TDM& dm, TTournament& tournament);

void ConnectClubTables(TDM& dm, TTournament& tournament);
