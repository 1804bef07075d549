#include "setup/entitychoices.h"

#include "controls/formfields.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"

void FillCountryChoice(TChoiceField& choice, const TTournament& tournament) {
  choice.Clear();
  choice.AddObject(LoadStr(str::formkit::None), nullptr);
  for (TCountry* country : tournament.Countries())
    choice.AddObject(country->Name, country, country->ImageIndex);
  choice.SortByText(1);
}

void FillClubChoice(TChoiceField& choice, const TTournament& tournament) {
  choice.Clear();
  choice.AddObject(LoadStr(str::formkit::None), nullptr);
  for (TClub* club : tournament.Clubs())
    choice.AddObject(club->Name, club);
  choice.SortByText(1);
}
