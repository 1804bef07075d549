#pragma once

#include <cstdint>
#include <vector>

class TTournament;
class TEvent;
class TStage;
class TDraw;
class TEntry;
class TMatch;
class TCourt;
class TLocation;
class TPlayer;
class TSubMatch;

// Builds small tournaments through the model's own API in a few lines:
//   TTournamentBuilder b(tournament);
//   TDraw* draw = b.KnockOut(b.Event("MS"), 16, /*consolation*/ true);
// Nothing is saved; ids stay those of new entities unless AssignIDs is called.
class TTournamentBuilder {
 public:
  explicit TTournamentBuilder(TTournament& tournament) : FTournament(tournament) {}

  TEvent* Event(const char* name = "MS");
  TStage* Stage(TEvent* event, int32_t stageType = 1);
  // A knock-out draw with `lines` entry positions (a power of two): entry positions in the
  // first round, matches up to the final, each line holding a new entry. With a consolation,
  // the losers of the first real round go to a knock-out above planning 100000.
  TDraw* KnockOut(TEvent* event, int32_t lines, bool consolation = false);
  // A round robin (draw type 2) of `size` group positions and its grid of cells.
  TDraw* RoundRobin(TEvent* event, int32_t size);
  // An empty draw of any type and size laid out by the draw generator, in the stage when one
  // is given; `endSize` is the qualifiers of a qualifying draw.
  TDraw* Generated(TEvent* event, int32_t drawType, int32_t size, TStage* stage = nullptr,
                   int32_t endSize = 0);
  TEntry* Entry(TEvent* event);
  TCourt* Court(TLocation* location = nullptr);
  TLocation* Location();
  // A person (in Players) and a team record (in Teams) with that last name.
  TPlayer* Person(const char* lastName, int32_t gender = 0);
  TPlayer* Team(const char* name);
  // A rubber of the tie; its type and number within the type.
  TSubMatch* Rubber(TMatch* tie, int32_t matchType, int32_t matchTypeNo = 0);
  // Gives every event, draw, entry, match and stage an id, as a load would.
  void AssignIDs();

 private:
  TMatch* Node(TDraw* draw, int32_t planning);
  TTournament& FTournament;
  int32_t FNextID = 1;
};
