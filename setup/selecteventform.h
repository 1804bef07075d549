#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class TEvent;
class TTournament;

namespace str::selectevent {
inline constexpr TStringEntry Caption{0, "Select Event"};
inline constexpr TStringEntry Event{0, "Event"};
}  // namespace str::selectevent

// "Select Event": one event of the tournament. With a source event (the event whose entries
// are moved or copied) only the events that can take its entries are offered: the same event
// type and a gender that fits; without one, every event. Rows keep the tournament's order.
class TSelectEventForm {
 public:
  explicit TSelectEventForm(const TTournament& tournament);

  TEvent* SourceEvent = nullptr;
  // After OK the chosen event; none at creation and after Cancel.
  TEvent* Event = nullptr;

  struct TRow {
    TEvent* Event = nullptr;
    QString Caption;      // the event's full name
    int32_t Picture = -1;  // the event status's picture in the window's small images
  };
  std::vector<TRow> Rows;
  int32_t Selected = -1;

  // Fills the rows for the source event set so far; run when the dialog shows.
  void Fill();
  // OK or a double-click: true when a row was selected and its event taken.
  bool Choose();

  // Whether an event of `gender` may take the entries of a source event of `sourceGender`.
  static bool GenderFits(int32_t sourceGender, int32_t gender);

 private:
  const TTournament& FTournament;
};
