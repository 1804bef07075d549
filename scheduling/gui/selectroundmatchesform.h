#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"

#include <QString>
#include <functional>
#include <vector>

class TDraw;
class TTournament;

namespace str::selectroundmatches {
inline constexpr TStringEntry Caption{0, "Select Matches"};
inline constexpr TStringEntry Count{0, " (%d of %d)"};
inline constexpr TStringEntry SelectCourts{0, "Select %s"};
}  // namespace str::selectroundmatches

// "Select Matches": which of the plannable matches a round planning schedules, with the draws
// as a quick way to check all matches of one. Bulk changes refresh the caption once.
class TSelectRoundMatchesForm {
 public:
  struct TMatchRow {
    TMatch* Match = nullptr;
    QString Draw, Team1, Team2;
    bool Checked = false;
  };
  struct TDrawRow {
    TDraw* Draw = nullptr;
    QString Name;
    bool Checked = true;
  };

  TMatchList MatchList;
  TMatchList SelectedMatchList;
  std::vector<TDraw*> DrawList;
  std::vector<TMatchRow> Matches;
  std::vector<TDrawRow> Draws;
  // Shown only for two or more draws.
  bool DrawsVisible = false;
  QString Caption;
  // Told whenever the caption was refreshed.
  std::function<void()> OnChange;

  void SetMatches(const TMatchList& AllMatches, const TMatchList& SelectedMatches);
  void CheckMatch(int32_t index, bool checked);
  // Every match of the draw takes the draw's state.
  void CheckDraw(int32_t index, bool checked);
  void TopHalf();
  void BottomHalf();
  void CheckAll(bool checked);
  // The checked matches in list order.
  void Ok();

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  int32_t CheckedCount() const;

 private:
  void Changed();

  int32_t FUpdateCount = 0;
};

// "Select Courts": the courts a round planning may use; none checked means all.
class TSelectCourtsForm {
 public:
  struct TCourtRow {
    TCourt* Court = nullptr;
    QString Name;
    bool Checked = false;
  };

  explicit TSelectCourtsForm(TTournament& tournament);
  TCourtList CourtList;
  std::vector<TCourtRow> Rows;
  QString Caption;

  // One row per court of the tournament, checked when in CourtList.
  void Show();
  // CourtList from the checked rows in list order.
  void Ok();

 private:
  TTournament& FTournament;
};
