#pragma once

class TDM;
class TTournament;

// Repairs the player levels of federations whose level schemes changed (federationfixups.cpp).
void RunFederationFixUp(TDM& dm, TTournament& tournament);
