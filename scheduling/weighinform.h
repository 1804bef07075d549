#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IUserInterface;
class TClub;
class TEvent;
class TEventScheduleBlock;
class TLeague;
class TPlayer;
class TTournament;

namespace str::weighin {
inline constexpr TStringEntry NoEvent{0, "[No event]"};
inline constexpr TStringEntry NoGender{0, "[No gender]"};
inline constexpr TStringEntry NoDOB{0, "[No DOB]"};
inline constexpr TStringEntry NoWeight{0, "[%s - WEIGHT]"};
inline constexpr TStringEntry AllClubs{0, "<All>"};
inline constexpr TStringEntry InvalidWeight{0, "This is not a valid weight."};
inline constexpr TStringEntry InDraw{0, "%s is in a draw of %s and cannot be moved."};
inline constexpr TStringEntry ApproveAll{0, "Are you sure you want to approve all?"};
inline constexpr TStringEntry DisapproveAll{0, "Are you sure you want to disapprove all?"};
inline constexpr TStringEntry Classify{
    0, "Are you sure you want to automatically re-assign the events for these players?"};
}  // namespace str::weighin

// The light red of a weight or class that does not fit (a Windows colour value).
inline constexpr uint32_t WeighInMisfitColor = 8421631;

// The weigh-in page without widgets: the club, approval and event filters, the search, the
// texts and colours of the player rows, approving, typing weights and classifying players.
class TWeighInForm {
 public:
  TWeighInForm(TTournament& tournament, IUserInterface& ui);

  // Weigh-in columns of the players list.
  enum TWeightColumn { colWeight1 = 3, colWeight2 = 4 };

  struct TEventFilterRow {
    TEvent* Event = nullptr;  // none for "[No event]"
    QString Caption;
    bool Checked = true;
  };
  struct TBlockFilter {
    TEventScheduleBlock* Block = nullptr;
    QString Caption;
    bool Checked = false;
  };
  // The texts and colours of one player row.
  struct TPlayerRow {
    bool Checked = false;
    bool Woman = false;
    QString Player, EntryWeight, Weight1, Weight2, Event, AutoEvent, Club, Starttime;
    bool Weight1Misfit = false, Weight2Misfit = false, EventMisfit = false, AutoEventMisfit = false;
  };

  // Filters.
  TClub* ClubFilter = nullptr;  // none for "<All>"
  bool NotApproved = false;
  bool Men = false, Women = false;
  std::vector<TEventFilterRow> EventRows;
  std::vector<TBlockFilter> BlockFilters;
  // The clubs of the club filter after "<All>": by name, then id.
  std::vector<TClub*> FilterClubs() const;

  void FillEventFilter();
  void CreateBlockFilters();
  void ApplyEventFilter();

  void RefreshPlayers();
  void ApplySearch(const QString& text);
  const std::vector<TPlayer*>& PlayerList() const { return FPlayerList; }
  const std::vector<TPlayer*>& FilteredPlayerList() const { return FFilteredPlayerList; }
  TPlayer* RowPlayer(int32_t row) const;
  TPlayerRow Row(int32_t row) const;

  // A click on the check column: flips the approval and saves the player.
  void ToggleApproval(int32_t row);
  // "All" and "None": asks, then sets every listed player in one bulk save.
  void SetAllApproved(bool approved);
  // The weight typed into a weigh-in column. False when the text is no number (the editor
  // stays open); else the weight, and the approval where the weight decides it, are saved.
  bool CommitWeight(TPlayer* player, int32_t column, const QString& text);
  // "Classify": asks, then moves every listed player into the class his weight fits.
  void ClassifyAll();
  // The selected player only; refused with a message when his entry is already in a draw.
  void ClassifyPlayerSelection(TPlayer* player);
  // Moves the players into the class their weight fits, in one bulk save; players already
  // in a draw are skipped.
  void ClassifyPlayers(const std::vector<TPlayer*>& players);

  // The event of the player's first entry; none without entries.
  static TEvent* EnteredEvent(const TPlayer* player);
  // Whether a weight fits the class: not above its maximum, above its minimum (0 no bound).
  static bool WeightFits(const TEvent* event, double weight);

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  std::vector<TPlayer*> FPlayerList;
  std::vector<TPlayer*> FFilteredPlayerList;
  QString FSearch;
};

// The overview of weight classes per category: rows are the leagues, columns the distinct
// weight classes, each cell counting approved, not approved or all entries.
enum TWeightUsageType { wuApproved, wuNotApproved, wuEntered };

class TWeightUsageData {
 public:
  void SetTournament(const TTournament* tournament);
  int32_t RowCount() const { return int32_t(FLeagues.size()) + 1; }
  int32_t ColCount() const { return int32_t(FWeights.size()) + 1; }
  // The text of a cell; empty while the tournament has no events.
  QString CellText(int32_t col, int32_t row, TWeightUsageType type) const;
  // The cell's fill: no class there, no entries, else white.
  uint32_t CellColor(int32_t col, int32_t row, TWeightUsageType type) const;
  // The event of the category with the column's class; none on headers or where missing.
  TEvent* EventAt(int32_t col, int32_t row) const;
  static int32_t Count(const TEvent* event, TWeightUsageType type);
  // Players of the event's entries that count under the type, by name.
  static std::vector<TPlayer*> EntryPlayers(const TEvent* event, TWeightUsageType type);

  uint32_t ColorNoEvent = 4210752;
  uint32_t ColorNoEntries = 10551200;

 private:
  const TTournament* FTournament = nullptr;
  std::vector<TLeague*> FLeagues;
  std::vector<TEvent*> FWeights;
};
