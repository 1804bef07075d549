#pragma once

#include <cstdint>
#include <random>
#include <vector>

class TTournament;
class TDraw;
class TEvent;
class TMatch;
class TCourt;
class TPlayer;

// Builds large tournaments through the model's own API, the same for the same seed:
// players, one entry per draw line, events whose draws cycle through every draw type and
// consolation type the generator lays out, entries placed on the lines, some first-round
// results and some matches planned on courts. Nothing is saved; every entity gets an id as a
// load would, and the derived match lists are classified at the end of each Add.
//
//   TTournament t;
//   TLargeTournament big(t, {.Events = 40, .DrawSize = 32, .Seed = 7});
//   big.AddEvents(120);  // grows it with events of the same draw sizes
class TLargeTournament {
 public:
  struct TOptions {
    int32_t Events = 16;
    // Lines of the knock-out draws (a power of two, 8 to 128); round robins use groups of 4.
    int32_t DrawSize = 32;
    uint32_t Seed = 1;
    // Out of 100: first-round matches given a result, and unplayed matches planned on a court.
    int32_t ResultPercent = 30;
    int32_t PlannedPercent = 20;
    int32_t Courts = 12;
    // Team round robins added after the events: each a league with its own team event of
    // rubbers MS, WS, MD1, MD2 and XD, a round robin of TeamsPerLeague teams with their members
    // (one withdrawn and replaced per team), the ties' rubbers lined up, ResultPercent of the
    // ties played rubber by rubber.
    int32_t TeamLeagues = 0;
    int32_t TeamsPerLeague = 4;
    // Also one or more objects of every other kind the tournament file stores.
    bool EveryKind = false;
  };

  // The kinds of draw the events cycle through: draw type and consolation type.
  struct TDrawKind {
    int32_t DrawType;
    int32_t Consolation;
  };
  static const std::vector<TDrawKind>& DrawKinds();

  TLargeTournament(TTournament& tournament, const TOptions& options);

  // Adds events of the configured draw size (continuing the cycle of draw kinds), then ids
  // and classification.
  void AddEvents(int32_t count);
  // Adds team leagues as the options describe them, then ids and classification.
  void AddTeamLeagues(int32_t count);

  TTournament& Tournament() const { return FTournament; }
  const std::vector<TDraw*>& Draws() const { return FDraws; }
  // The round robins of the team leagues.
  const std::vector<TDraw*>& TeamDraws() const { return FTeamDraws; }
  // Every position of every generated draw.
  int32_t MatchPositions() const;
  // Real matches whose two sides are both known and that have no result yet.
  std::vector<TMatch*> OpenMatches() const;

 private:
  void AddEvent();
  TDraw* AddDraw(TEvent* event, const TDrawKind& kind, int32_t size);
  void PlaceEntries(TEvent* event, TDraw* draw);
  void PlayAndPlan(TDraw* draw);
  void AssignIDs();
  // largetournament_teams.cpp
  void AddTeamLeague();
  TPlayer* AddTeam(TEvent* event, TMatch* position);
  void LineUpAndPlay(TMatch* tie);

  TTournament& FTournament;
  TOptions FOptions;
  std::mt19937 FRandom;
  std::vector<TDraw*> FDraws;
  std::vector<TDraw*> FTeamDraws;
  int32_t FLeagueCount = 0;
  std::vector<TCourt*> FCourts;
  int32_t FEventCount = 0;
  int32_t FNextID = 1;
};
