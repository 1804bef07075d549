#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "people/playerdatabasemodel.h"
#include "people/selectplayersform.h"
#include "storage/playerdatabasequery.h"

#include <QStringList>
#include <functional>
#include <vector>

class IClock;
class IUserInterface;
class TPlayer;
class TPlayerDatabase;
class TTournament;

namespace str::playerdatabase {
inline constexpr TStringEntry Caption{0, "Select Players"};
inline constexpr TStringEntry Count{0, "%1 Players"};
inline constexpr TStringEntry SelectPlayer{0, "Please select a player."};
inline constexpr TStringEntry DeletePlayer{0, "Delete %1 from player database?"};
inline constexpr TStringEntry ClearDatabase{
    0, "This will delete ALL the players from the database.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry SelectEvents{0, "Please select the events for these entries"};
inline constexpr TStringEntry Next{0, "Next >"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
}  // namespace str::playerdatabase

// The date of a free date text: none for an empty text or no date.
std::optional<TDateTime> PlayerDBDate(const QString& text);
// A date-of-birth column: the date in the user's format, empty for none.
QString PlayerDBDateText(TDateTime date);
// "Name, First Middle" as the player database's lists caption a row.
QString PlayerDBCaption(const TPlayerDBRow& row);

// The filters both lists of the player database share: the two date boxes (a box holding no
// date is red and bounds nothing), men and women (one of them ticked filters), and "Not
// Entered" (the member IDs of the tournament's players).
struct TPlayerDBCommonFilters {
  TTextField MinDob, MaxDob;
  bool MinDobRed = false, MaxDobRed = false;
  TCheckField Men, Women, NotEntered;
  void Apply(const TTournament& tournament, TPlayerDBFilter& filter);
};
// The ratings (organization 17) or levels of a row, as the lists' L1 and L2 show them.
QStringList PlayerDBLevels(const TTournament& tournament, const TPlayerDBRow& row);

// "Select Players", the player database browser: filters and two searches narrow the list,
// rows are edited, deleted or cleared, collected in the "Add to tournament" list and, on the
// events page, copied into the tournament with entries in the ticked events (Finish).
class TPlayerDatabaseForm {
 public:
  TPlayerDatabaseForm(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                      const IClock& clock);

  // ---- the search page --------------------------------------------------------------------------
  TPlayerDBCommonFilters Filters;
  TCheckField WithEmail, WithoutEmail, WithMobile, WithoutMobile;
  TTextField SearchName, SearchNr;
  TTextField CountLabel;
  bool NameFocus = true;
  // Rebuilds the list from the filters; after a change of a filter, an edit, a delete, a clear.
  void Refresh();
  // Counts the rebuilds, so a view knows when to ask again.
  int32_t Generation = 0;
  // A change of a search box: the list is rebuilt and its first row is the only one selected.
  void SearchChanged();
  // Up (-1) or Down (1) in the name box: true when it moved the selection (the key is used).
  bool NameKey(int32_t delta);
  // The list's incremental search: the first row of that member ID; -1 for none.
  int32_t FindRow(const QString& text);

  QStringList Columns() const;
  int32_t Count() const { return FQuery.Count(); }
  TPlayerDBListRow Row(int32_t row);
  std::vector<int32_t> Selected;  // rows, ascending
  int32_t Focused = -1;
  void Select(int32_t row);

  // ---- the "Add to tournament" list ---------------------------------------------------------------
  std::vector<TPlayerDBListRow> AddList;
  int32_t AddSelected = -1;
  void Add();
  void Remove();

  // ---- the search page's buttons --------------------------------------------------------------------
  // The record dialog for a row's id; true for OK.
  std::function<bool(int64_t id)> EditRecord;
  void Edit();
  void DeletePlayer();
  void ClearDB();

  // ---- pages ----------------------------------------------------------------------------------------
  int32_t Page = 0;  // 0 search, 1 events
  TTextField NextButton, BackButton, EditButton, DeleteButton, ClearButton;
  std::vector<TCheckRow> Events;
  void Next();
  void Back();
  bool Finished = false;  // the dialog closes
  // Copies the add list into the tournament and the ticked events (Finish).
  void Kopieer();
  std::vector<TPlayer*> AddedPlayers;

 private:
  void ShowPage();

  TTournament& FTournament;
  TPlayerDatabase& FDatabase;
  IUserInterface& FUI;
  const IClock& FClock;
  TPlayerDatabaseQuery FQuery;
};
