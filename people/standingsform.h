#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class IUserInterface;
class TDraw;
class TMatch;
class TTournament;

// What the "Adjust Standings" window decides: the round-robin draws with their state, the
// standings of the selected draw with every statistic of the sport, the switch between
// calculated and manual ranking, and moving a position up or down a manual ranking. Every
// change is saved at once, record by record.
class TStandingsForm {
 public:
  struct TDrawRow {
    TDraw* Draw = nullptr;
    QString Name;
    QString Ready;  // "Yes" or "No"
    bool Manual = false;
  };
  struct TColumn {
    QString Caption;
    int32_t Width = 0;
    int32_t StatID = 0;  // 0 for the team and rank columns
  };
  struct TRow {
    TMatch* Position = nullptr;
    QString Caption;
    QString ManualRank;  // empty without one
    QString Rank;
    QStringList Values;  // one per statistic column
  };

  TStandingsForm(TTournament& tournament, IUserInterface& ui);

  const std::vector<TDrawRow>& Draws() const { return FDraws; }
  const std::vector<TColumn>& Columns() const { return FColumns; }
  const std::vector<TRow>& Rows() const { return FRows; }
  int32_t SelectedDraw() const { return FSelected; }
  void SelectDraw(int32_t index);
  // Selects the draw's row; false when the list does not hold it.
  bool ShowDraw(const TDraw* draw);
  // The mode the two buttons show: calculated, else manual.
  bool Calculated() const;

  // Each asks first; false when nothing changed (No, or the draw already has that mode).
  bool Manual();
  bool Calculate();
  // The row's new index; -1 when nothing moved (a refusal is a message).
  int32_t MoveUp(int32_t row);
  int32_t MoveDown(int32_t row);

 private:
  void ShowStandings();
  int32_t Move(int32_t row, int32_t delta);
  TDraw* Draw() const;

  TTournament& FTournament;
  IUserInterface& FUI;
  std::vector<TDrawRow> FDraws;
  std::vector<TColumn> FColumns;
  std::vector<TRow> FRows;
  int32_t FSelected = -1;
};
