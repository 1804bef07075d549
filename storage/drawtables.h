#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;

// Points the tournament's draw, link, replacement and match hooks at the data module and
// gives the bulk commit its link and match writers.
void ConnectDrawHooks(TDM& dm, TTournament& tournament);

// Writes the queued links: new ones (id 0 or below) are inserted and get their ids.
void BatchSaveLinks(TDM& dm, TKorvelTransaction& transaction);

// The opening's sections of the link, draw and replacement tables.
void LoadLinkSection(TDM& dm, TTournament& tournament);
// Each draw's matches follow at once.
void LoadDrawSection(TDM& dm, TTournament& tournament);
// The links' source draws, once the draws exist.
void LoadLinkSourceDrawSection(TDM& dm, TTournament& tournament);
void LoadReplacementSection(TDM& dm, TTournament& tournament);
