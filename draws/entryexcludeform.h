#pragma once

#include "foundation/stringtable.h"
#include "model/people/entrylist.h"

#include <QString>
#include <QStringList>
#include <vector>

class TEntry;
class TEvent;
class TPlayer;
class TTournament;

namespace str::entryexclude {
inline constexpr TStringEntry Caption{0, "Exclude Entries"};
inline constexpr TStringEntry Availability{0, "Availability"};
inline constexpr TStringEntry NumEvents{0, "Num Events"};
inline constexpr TStringEntry AllEvents{0, "All events"};
inline constexpr TStringEntry Exclude{0, "Exclude"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Excluded{0, "Excluded"};
inline constexpr TStringEntry NotAvailable{0, "Not Available"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Totals{0, "Entries: %1, Excluded : %2"};
}  // namespace str::entryexclude

// Moves entries that stand on no position yet into their event's exclude stage and back,
// showing what helps the choice: how often the players are unavailable and in how many
// events they play.
class TEntryExcludeForm {
 public:
  struct TEventRow {
    TEvent* Event = nullptr;
    QString Name;
    int32_t StatusImage = -1;
    int32_t Entries = 0;   // stage entries of the main-draw and qualifying stages
    int32_t Excluded = 0;  // stage entries of the exclude stage
  };
  // What one side of an entry row shows.
  struct TPlayerColumns {
    QString Name, Level, Events, NumEvents;
    bool OtherLevel = false;  // the event has a maximum level and the player another one
  };

  explicit TEntryExcludeForm(TTournament& tournament);

  QStringList Orders;               // "Availability", "Num Events"
  int32_t Order = 0;                // the chosen one
  std::vector<TEvent*> EventItems;  // none first: all events
  int32_t EventItem = 0;
  bool Descending = false;  // the list view's sort direction

  std::vector<TEventRow> EventRows;
  QString Totals;
  TEntryList EntryList;  // the entries shown, in list order

  void SetOrder(int32_t order);
  void SetEventItem(int32_t item);
  // Chooses the event of an event row and refills the entries.
  void ChooseEvent(const TEvent* event);
  void FillEventList();
  void FillEntryList();
  void SortEntries();

  // Toggles every given entry that stands on no position yet: an excluded one goes back to
  // the main draw, any other into the exclude stage. Then refills the event list.
  void Exclude(const std::vector<TEntry*>& selected);

  // Opens the entry's properties through the tournament's hook.
  void EntryProperties(TEntry* entry);

  static bool IsExcluded(const TEntry* entry);
  // The texts of a row: its event, the not-available share, and the columns of each player.
  static QString EventText(const TEntry* entry);
  static QString NotAvailableText(const TEntry* entry);
  static TPlayerColumns PlayerColumns(const TEntry* entry, const TPlayer* player);

 private:
  TTournament& FTournament;
};
