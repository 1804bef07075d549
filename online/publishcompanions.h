#pragma once

#include "controls/formfields.h"

#include <QString>
#include <cstdint>
#include <vector>

class ISyncTransport;
class TTournamentDay;

// "Day Properties" without widgets: whether players may give their availability on a day of
// the tournament, and between which times.
class TTournamentDayPropertiesForm {
 public:
  TTextField Day;
  TCheckField Allow;
  TChoiceField Start, End;  // each entry's code: minutes after midnight

  void SetTournamentDay(TTournamentDay* day);
  // The availability check box was ticked or unticked.
  void AllowChanged();
  // Refused, with nothing written, when both times are set and the start is not before the end.
  TApplyResult ApplyDay();

  TTournamentDay* TournamentDay() const { return FDay; }

 private:
  TTournamentDay* FDay = nullptr;
};

// "Select Organization": the platform's tree of organizations, asked for once.
class TSelectStructureForm {
 public:
  struct TNode {
    QString Name;
    std::vector<TNode> Children;
  };
  std::vector<TNode> Nodes;
  ISyncTransport* Transport = nullptr;  // null: the program's

  // Sends the request; a failed one leaves the tree empty.
  void Build();
};
