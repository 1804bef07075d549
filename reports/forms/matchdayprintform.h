#pragma once

#include "foundation/stringtable.h"
#include "reports/forms/scoresheetshowchoice.h"

#include <QStringList>
#include <vector>

class IPrintSettings;
class IReportRunner;
class TLocation;
class TMatchDayFilter;
class TMatchList;
class TTournament;
class TTournamentDay;

namespace str::matchdayprint {
inline constexpr TStringEntry NotAValidTime{0, "Not a valid time"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry Time{0, "Time"};
}  // namespace str::matchdayprint

// What the print dialogs of one day's match sheets share (score sheets, match signs, match
// forms, result forms): the tournament days with one selected, a window of start times, a
// location and the extra information beside the players.
class TMatchDayPrintForm {
 public:
  TMatchDayPrintForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                     TDateTime today);
  virtual ~TMatchDayPrintForm() = default;

  // The days in the tournament's order, their captions (short weekday and date) and the
  // selected row (-1 none).
  std::vector<const TTournamentDay*> DayRows;
  QStringList DayCaptions;
  int32_t Day = -1;
  TTimeOfDayField Time1, Time2;
  // "<All>", then the locations by name, each carrying its location.
  TChoiceField Location;
  TScoreSheetShowChoice Show;
  // The print button, off while a print runs.
  TFormField PrintButton;

  const TTournamentDay* SelectedDay() const;
  const TLocation* SelectedLocation() const { return Location.SelectedObject<const TLocation>(); }
  // Both times read, or the first that is no time: "Not a valid time" with its field.
  TApplyResult ReadTimes(TDateTime& start, TDateTime& end) const;
  // A day chosen (else a failure without a message: nothing happens) and both times read.
  TApplyResult ReadDayAndTimes(TDateTime& start, TDateTime& end) const;

 protected:
  // The days; with `fromToday` the first day from today on is selected, else today's.
  void FillDays(bool fromToday);
  void FillLocations(bool sorted);
  // The window from two settings ("hh:nn" in the fields), defaults 0:00 and 23:59.
  void LoadTimes(const QString& name1, const QString& name2);
  // The window into two settings; a text that is no time is left out without a message.
  void SaveTimes(const QString& name1, const QString& name2);
  // The window and "Show:" as the settings keep them ("ScoreSheetShow"), and back.
  void LoadWindowAndShow(const QString& name1, const QString& name2);
  void SaveWindowAndShow(const QString& name1, const QString& name2);
  // The selected day's matches that pass the filter, with the window and the location set.
  void CollectDay(TMatchDayFilter& filter, TDateTime start, TDateTime end, TMatchList& list) const;
  // The "Order:" lists of time or court.
  static void FillTimeOrCourt(TChoiceField& order);
  // Sorts by court for the second item of such a list, else by time and match order.
  static void SortTimeOrCourt(const TChoiceField& order, TMatchList& list);

  TTournament& FTournament;
  IPrintSettings& FSettings;
  IReportRunner& FRunner;
  TDateTime FToday;
};
