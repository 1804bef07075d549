#pragma once

class TDM;
class TTournament;

// The sections of the opening that no table module reads yet: each reads nothing.
void RunFederationFixUp(TDM& dm, TTournament& tournament);
void LoadTournamentInformationSection(TDM& dm, TTournament& tournament);
void LoadOfficialSection(TDM& dm, TTournament& tournament);
void LoadOfficialFunctionSection(TDM& dm, TTournament& tournament);
void LoadFilesSection(TDM& dm, TTournament& tournament);
void LoadMailTemplateSection(TDM& dm, TTournament& tournament);
