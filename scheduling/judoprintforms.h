#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TClub;
class TEntry;
class TEvent;
class TEventScheduleBlock;
class TLeague;
class TPlayer;
class TTournament;
class TTournamentDay;

// The entries of the checked blocks, categories or events, each once: by player name when
// merged, else by event order then name.
std::vector<TEntry*> CollectWeighListEntries(const std::vector<TEventScheduleBlock*>& blocks,
                                             const std::vector<TLeague*>& leagues,
                                             const std::vector<TEvent*>& events, bool merge);

// The weigh-card choices that stay checked while the searches narrow the lists.
class TWeighCardsForm {
 public:
  explicit TWeighCardsForm(TTournament& tournament);

  std::vector<TClub*> ClubList;      // by name, then id
  std::vector<TPlayer*> PlayerList;  // by name
  std::vector<TClub*> SelectedClubs;
  std::vector<TPlayer*> SelectedPlayers;
  int32_t SortOrder = 0;  // 0 "Club, Player name", 1 "Player name"
  bool Stacked = false;

  // Those whose name contains the text (no case; blank keeps all).
  std::vector<TClub*> ShownClubs(const QString& search) const;
  std::vector<TPlayer*> ShownPlayers(const QString& search) const;
  void CheckClub(TClub* club, bool checked);
  void CheckPlayer(TPlayer* player, bool checked);

  // Entries of the blocks, of the selected clubs' players and of the selected players, each
  // once, sorted; stacked for four cards a page (empty places are nil).
  std::vector<TEntry*> Entries(const std::vector<TEventScheduleBlock*>& blocks, int32_t page) const;
};

// The clubs with coach cards on the day, by name then id.
std::vector<TClub*> CoachClubs(const TTournament& tournament, const TTournamentDay* day);
// Each club once per coach card, by name.
std::vector<TClub*> CoachCardClubs(const TTournament& tournament, const TTournamentDay* day);

// The events of the chosen blocks in the mat planning's order: each block's own event list
// sorted by display order first.
std::vector<TEvent*> MatPlanningEvents(const std::vector<TEventScheduleBlock*>& blocks);
