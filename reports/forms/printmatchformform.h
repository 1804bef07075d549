#pragma once

#include "reports/forms/matchdayprintform.h"

class TMatchList;

namespace str::printmatchform {
inline constexpr TStringEntry Caption{0, "Match Form"};
}  // namespace str::printmatchform

// "Match Form": the forms of the matches of one day still to be played, within a window of
// start times and at one location, by time or by court. The dialog stays open for further
// prints; the choices are stored after each print, so a new "Show:" takes effect on the next.
class TPrintMatchFormForm : public TMatchDayPrintForm {
 public:
  TPrintMatchFormForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                      TDateTime today);

  TChoiceField Sortering;

  void LoadSettings();
  void SaveSettings();
  // Print: a failure (no day: without a message; a time that is no time) prints nothing.
  TApplyResult Print();
  void CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const;
};
