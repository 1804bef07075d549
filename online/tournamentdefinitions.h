#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class IUserInterface;
class TTournament;
class TTournamentInformation;

// "Tournament Definitions" without widgets: the federation's downloaded definitions of the
// tournament (information records of type 5) and their deletion.
class TTournamentDefinitionsForm {
 public:
  struct TRow {
    TTournamentInformation* Definition = nullptr;
    QString Key, Downloaded;
    int32_t Events = 0;
  };
  TTournamentDefinitionsForm(TTournament& tournament, IUserInterface& ui);

  std::vector<TRow> Rows;

  void ShowDefinitions();
  // `row` indexes Rows, -1 for none selected. True when the definition went; its events stay,
  // unlinked and without their federation ids.
  bool Delete(int32_t row);

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
};

// "Start Tournament": whether a new tournament is an official federation tournament.
class TStartTournamentForm {
 public:
  enum TSelection : int32_t { selNone = 0, selOfficial = 1, selClub = 2 };
  explicit TStartTournamentForm(IUserInterface& ui) : FUI(ui) {}

  int32_t Selection = selNone;
  static QString Question();
  static QString OfficialText();
  static QString OfficialHint();
  static QString ClubText();
  static QString ClubHint();

  // OK: false (after the error) while nothing is chosen.
  bool Ok();

 private:
  IUserInterface& FUI;
};
