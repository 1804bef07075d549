#pragma once

class TChoiceField;
class TTournament;

// The choices of the set-up dialogs that list the tournament's own entities: "<None>" (no
// object) first, then the entities sorted by text.

// Countries by name, each with its flag.
void FillCountryChoice(TChoiceField& choice, const TTournament& tournament);
void FillClubChoice(TChoiceField& choice, const TTournament& tournament);
