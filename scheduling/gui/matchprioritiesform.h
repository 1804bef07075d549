#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

class TPlayer;
class TTournament;

namespace str::matchpriorities {
inline constexpr TStringEntry Caption{0, "Urgent Matches"};
}  // namespace str::matchpriorities

// "Urgent Matches": the unscheduled matches whose sides are both known, most urgent first
// (seeded first entry, unavailability, matches still ahead of the players), and for the
// selected one its players.
class TMatchPrioritiesForm {
 public:
  struct TMatchRow {
    TMatch* Match = nullptr;
    QString Draw, Round, Team1, Team2;
    int32_t Matches = 0;
    int32_t NotAvailable = 0;
    int32_t Priority = 0;
  };
  struct TPlayerRow {
    TPlayer* Player = nullptr;
    QString Name;
    bool Female = false;
    QString ActiveEvents;
    int32_t Matches = 0;
    int32_t NotAvailable = 0;
  };

  explicit TMatchPrioritiesForm(TTournament& tournament);

  TMatchList MatchList;
  std::vector<TMatchRow> Rows;
  std::vector<TPlayerRow> Players;
  int32_t Selected = -1;

  // Opens the planning dialog for a match (the model's plan hook); replaced by tests.
  std::function<void(TMatch*)> PlanMatch;

  // The list, highest priority first; equal priorities keep the unscheduled list's order.
  void Fill();
  void Select(int32_t row);
  // "Plan Match": refills when the match got a play time.
  void PlanSelected();
  TMatch* SelectedMatch() const;

  // The priority with the players' matches still ahead counted once per fill.
  int32_t Priority(TMatch* match);

 private:
  int32_t MaxMatchesToFinal(TPlayer* player);

  TTournament& FTournament;
  QHash<const TPlayer*, int32_t> FToFinal;
};
