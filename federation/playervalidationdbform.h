#pragma once

#include <QString>
#include <vector>

class TPlayer;
class TPlayerDatabase;
class TTournament;

// "Player Validation" without its window: every tournament player, in name order, completed
// from the master list by his member ID (gender and birth date when missing, the club, and
// for organisation 52 the ranking-status values), with one status row each. All players are
// saved in one bulk save of the validation kind.
class TPlayerValidationDBForm {
 public:
  struct TRow {
    QString Name;
    QString MemberID;
    QString Status;
    bool Female = false;
  };

  TPlayerValidationDBForm(TTournament& tournament, TPlayerDatabase& masterList);

  // The whole work, done when the window shows.
  void Run();

  std::vector<TRow> Rows;
  std::vector<TPlayer*> PlayerListSave;  // the players found in the master list

 private:
  void Validate(TPlayer* player);

  TTournament& FTournament;
  TPlayerDatabase& FMasterList;
};
