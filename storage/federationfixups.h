#pragma once

class TDM;
class TTournament;

// RunFederationFixUp (declared with the opening's sections) repairs the level list of the
// tournament's organization; questions go through the tournament's OnConfirm.

// A KNLTB tournament that still holds a file of the federation's download.
bool NeedsKNLTBCleanUp(const TTournament& tournament);
// Removes the download's files, the events' federation numbers and the download settings.
void KNLTBCleanUp(TDM& dm, TTournament& tournament);
