#pragma once

#include "foundation/configuration.h"
#include "foundation/stringtable.h"
#include "model/venue/court.h"

#include <QPoint>
#include <QString>
#include <cstdint>

class TLocation;
class TMatchList;
class TTournament;

namespace str::courtusage {
inline constexpr TStringEntry Capacity{0, "Capacity: %s"};
inline constexpr TStringEntry Unlimited{0, "Unlimited"};
inline constexpr TStringEntry Used{0, "Used: %d"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry UsedTab{0, "Used"};
inline constexpr TStringEntry FreeTab{0, "Free"};
}  // namespace str::courtusage

// The tournament's court capacity over every day and time slot for a chosen set of planning
// courts: the sum of the courts available (Capacity; 999999 when courts are unlimited) and
// of the courts used (UsedCourts) at the last recalculation. The court-usage grid shows it,
// and making all draws reads the capacity from it.
class TCourtUsageTotals {
 public:
  static constexpr int32_t UnlimitedCapacity = 999999;

  TTournament* Tournament() const { return FTournament; }
  // Counts every court of the tournament; none only recalculates.
  void SetTournament(TTournament* value);
  TLocation* Location() const { return FLocation; }
  // Counts the location's courts (every court for none).
  void SetLocation(TLocation* value);
  // The court alone, else the location's courts, else every court of the tournament; then
  // Recalculate.
  void UpdatePlanCourts(TLocation* location, TCourt* court);
  // Lets the tournament count each slot for the planning courts and location, then sums:
  // modes 0 and 1 add the slots' available planning courts, mode 2 is unlimited; modes 0 to
  // 2 add the slots' used planning courts; another mode adds nothing.
  void Recalculate();

  TCourtList PlanCourts;
  int32_t Capacity = 0;
  int32_t UsedCourts = 0;

 private:
  TTournament* FTournament = nullptr;
  TLocation* FLocation = nullptr;
};

// What the cells of the court-usage grid show: free or used planning courts.
enum TCourtUsageType : int32_t { cuFree, cuUsed };

// The court-usage grid's colours, as the platform's 0x00BBGGRR numbers.
struct TCourtUsageColors {
  TColor NoCourts = 4210752;          // dark grey
  TColor CourtsBusy = 10551200;       // light green
  TColor CourtsTooBusy = 8421631;     // light red
  TColor CurrentSchedule = 16744576;  // light blue
};

// One cell of the court-usage grid: row 0 the header, column 0 the days, column 1 the day's
// total, columns from 2 the slots. Rows and columns beyond the tournament read as empty.
struct TCourtUsageCell {
  QString Text;
  TColor Color = 0xFFFFFF;
  TColor FontColor = 0;
  bool Rotated = false;     // the header's slot times
  bool SingleLine = false;  // the day captions
};
// `currentRow` is the grid's current row, whose day the header's slot times are read from.
TCourtUsageCell CourtUsageCell(const TCourtUsageTotals& totals, int32_t row, int32_t col, int32_t currentRow,
                               TCourtUsageType type, const TCourtUsageColors& colors,
                               const TMatchList& scheduledMatches);

// The first slot (slot, day) whose planning courts are not all used, by the counts of the last
// recalculation; (-1, -1) when none.
QPoint FirstCourtUsageSlot(const TTournament& tournament);

// The scale of the court-usage graph for one day: the largest value shown (raised to a
// multiple of the step) and the step of the value labels, 1 up to 10 courts, 2 up to 20,
// else 5. Unlimited courts scale by what is used instead.
struct TCourtUsageScale {
  int32_t Max = 1;
  int32_t Step = 1;
};
TCourtUsageScale CourtUsageScale(const TTournament& tournament, int32_t dayIndex);
