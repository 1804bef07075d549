#pragma once

#include "reports/forms/matchdayprintform.h"

class TMatchList;

namespace str::matchresultsform {
inline constexpr TStringEntry Caption{0, "Match Results Form"};
inline constexpr TStringEntry ShowMatchNrs{0, "Show Matchnumbers"};
}  // namespace str::matchresultsform

// "Match Results Form": the result cards of the matches of one day still to be played, within
// a window of start times and at one location. Print stores the choices first, so a new
// "Show:" counts at once; the dialog stays open.
class TMatchResultsFormForm : public TMatchDayPrintForm {
 public:
  TMatchResultsFormForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                        TDateTime today);

  TCheckField ShowMatchNrs;

  void LoadSettings();
  void SaveSettings();
  // A failure prints nothing: no day (without a message), a time that is no time.
  TApplyResult Print();
  void CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const;
};
