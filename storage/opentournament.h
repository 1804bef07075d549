#pragma once

class TDM;
class TTournament;

// The sections of the opening that no table module reads yet: each reads nothing.
void RunFederationFixUp(TDM& dm, TTournament& tournament);
