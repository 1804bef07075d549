#pragma once

#include <QString>
#include <vector>

class IUserInterface;
class TTournament;
class TTournamentInformation;

// "Tournament Definitions": the federation's downloaded definitions of the tournament, listed
// and deleted; a deleted definition's events stay, without their federation link.
class TTournamentDefinitionsForm {
 public:
  struct TRow {
    TTournamentInformation* Definition = nullptr;
    QString Key, Downloaded, Events;
  };
  TTournamentDefinitionsForm(TTournament& tournament, IUserInterface& ui);
  void ShowDefinitions();
  // The row shown at that index; -1 for none selected.
  void Delete(int row);
  std::vector<TRow> Rows;

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
};

// "Start Tournament": official federation tournament (1) or club tournament (2).
struct TStartTournamentChoice {
  int Selection = 0;
  // OK: false with the message when nothing is chosen.
  bool Accept(IUserInterface& ui) const;
};
