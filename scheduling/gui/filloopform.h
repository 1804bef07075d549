#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"

class IUserInterface;
class TOrderOfPlay;
class TSettings;
class TTournament;

namespace str::filloop {
inline constexpr TStringEntry Caption{0, "Fill Order of Play"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry NotScheduled{0, "%1 matches could not be scheduled with the current settings"};
}  // namespace str::filloop

// "Fill Order of Play": puts the matches of the page's list that have no cell yet into the
// order of play one by one, each through a fresh order-of-play engine, so that every match
// placed blocks its players' rounds for the matches after it.
class TFillOOPForm {
 public:
  TFillOOPForm(TTournament& tournament, TSettings& settings, IUserInterface& ui);

  // Filled by the opener: the matches to place, in order, and the order of play.
  TMatchList MatchList;
  TOrderOfPlay* OrderOfPlay = nullptr;

  TChoiceField Location;
  TSpinField RoundsBetweenMatches{0, 20, 1};

  // Locations and the stored rounds between matches.
  void Load();
  // "OK": stores the rounds, places what it can, tells the shortfall; the placements are
  // written in one bulk save, also when a step fails. The number placed.
  int32_t Fill();

 private:
  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
};

// Puts the match into the order of play's first free cell clear of its players' rounds; true
// when it was placed. Shared by the fill and by the tests that check it.
bool PlaceInOrderOfPlay(TTournament& tournament, TOrderOfPlay& orderOfPlay, TMatch& match,
                        const class TLocation* location, int32_t restRounds);
