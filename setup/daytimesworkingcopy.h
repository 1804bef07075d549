#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class IUserInterface;
class ISetupDialogs;
class TDM;
class TTournament;
class TTournamentDay;

namespace str::daytimes {
inline constexpr TStringEntry DayUsed{0, "This day is already used in your tournament."};
inline constexpr TStringEntry DayHasMatches{
    0, "This day cannot be deleted. It is assigned to one or more matches"};
inline constexpr TStringEntry DeleteDay{0, "Are you sure you want to delete day %s?"};
inline constexpr TStringEntry AddDaysFirst{
    0, "Please add some days to your tournament before defining playing times."};
inline constexpr TStringEntry NotATime{0, "\"%s\" is not a valid time."};
inline constexpr TStringEntry CopyToAllDays{0, "Are you sure you want to copy the times from the selected day to all days?"};
}  // namespace str::daytimes

// The days and start times that the tournament properties dialogs edit before they reach the
// model: the day list (one row per date, kept in date order) and the times grid (a header row
// "#1".."#n", then one row per day with the day's text and n slot texts "hh:mm"). Adding a day
// changes only this copy; deleting one deletes a stored day at once. SaveDays and SaveTimes
// write the copy into the model and the file. The location dialog reads the grid as it stands
// (its TimeGrid), unsaved edits included.
class TDayTimesWorkingCopy {
 public:
  // A row of the day list: the date (a day number) and its caption (short weekday and date).
  struct TDayRow {
    TDateTime Date = 0;
    QString Caption;
  };
  // A row of the grid below the header: the day number (0: no day), the day's text and the
  // slot texts, one per column 1..n.
  struct TGridRow {
    TDateTime Date = 0;
    QString Text;
    QStringList Cells;
  };

  TDayTimesWorkingCopy(TTournament& tournament, IUserInterface& ui);

  // ---- the day list ------------------------------------------------------------------------
  const std::vector<TDayRow>& Days() const { return FDays; }
  int32_t SelectedDay = -1;  // a row of the day list, -1 for none
  TDateTime Calendar = 0;    // the date "Add" takes

  // ---- the grid ---------------------------------------------------------------------------
  int32_t TimesPerDay() const { return FTimesPerDay; }
  // The change of "Times per day:": the columns follow, the texts of the remaining ones stay.
  void SetTimesPerDay(int32_t count);
  // Rows below the header (at least one; the grid's row count is this plus one).
  const std::vector<TGridRow>& Rows() const { return FRows; }
  // Grid coordinates as the dialogs use them: column 1..n, row 1..; empty outside.
  QString Cell(int32_t column, int32_t row) const;
  void SetCell(int32_t column, int32_t row, const QString& text);
  QStringList Headers() const;
  // The row whose cell has the focus; 0 when none is (no day row can be current then).
  int32_t CurrentRow = 0;

  // ---- loading ---------------------------------------------------------------------------
  void LoadDays();
  // After LoadDays: the count of the model, the frame, each day's slot times.
  void LoadTimes();
  // The frame from the day list and the count: day texts and numbers in column 0; the time
  // cells stay as they are.
  void UpdateTimes();

  // ---- commands --------------------------------------------------------------------------
  // "Add": the calendar's date, unless listed already (told); the calendar moves on a day in
  // either case. True when a day was added.
  bool AddDay();
  // Told the date taken by every "Add", also a refused one (the previous-week date follows it).
  std::function<void(TDateTime taken)> OnDayTaken;
  // "Delete" of the selected day: refused while a match is planned on it, then asked; a stored
  // day is deleted from the model at once. True when the day went.
  bool DeleteDay();
  // Leaving a time cell: a text that is neither empty nor a time is told and the cell stays.
  // True when the cell may be left.
  bool CheckCell(int32_t column, int32_t row);
  // The first cell (column, row) whose text is no time; none when every cell reads.
  std::optional<std::pair<int32_t, int32_t>> FirstInvalidCell() const;
  // "1 Day", "All Days" and "Copy": false after the no-days message (no current row).
  bool OneDay(ISetupDialogs& dialogs, int32_t maxTimesBound);
  bool AllDays(ISetupDialogs& dialogs, int32_t maxTimesBound);
  bool Copy(ISetupDialogs& dialogs);
  // "Copy" of the federation dialogs: after its question, the current row's times into every
  // row. False after the no-days message.
  bool CopyToAllDays();
  // "Import" of the federation dialogs: another tournament file's times per day become the
  // count, and its days' times fill the rows in their order, not by date; what does not fit
  // is dropped. A file that cannot be read is told and changes nothing. True when imported.
  bool ImportTimes(const QString& fileName);
  // The row of a day number; 0 when none has it.
  int32_t RowOfDate(TDateTime date) const;
  // The non-empty texts of a row's cells, in column order.
  QStringList RowTimes(int32_t row) const;

  // ---- writing ---------------------------------------------------------------------------
  // Adds the listed days the model lacks (each with `allowAvailability`, saved), deletes the
  // model's days no row lists, last to first, and sorts the days.
  void SaveDays(bool allowAvailability);
  // After SaveDays: every day's slots from its grid row (a text that is no time: an empty
  // slot), each day's slots sorted, the file's time table rewritten in one savepoint. The
  // progress window shows both steps.
  void SaveTimes(TDM& dm);

  // A time text as a fraction of a day: 0 for an empty cell or the empty mask, none when it is
  // no time of day.
  static std::optional<TDateTime> ReadTime(const QString& text);
  static QString TimeText(TDateTime time);

 private:
  bool NeedsDays();
  void SortDays();

  TTournament& FTournament;
  IUserInterface& FUI;
  std::vector<TDayRow> FDays;
  std::vector<TGridRow> FRows{TGridRow{}};
  int32_t FTimesPerDay = 0;
};
