#pragma once

#include "reports/forms/matchdayprintform.h"

class TMatch;
class IReportRunner;
class IPrintSettings;
class TMatchList;

namespace str::matchsigns {
inline constexpr TStringEntry Caption{0, "Match Signs"};
inline constexpr TStringEntry ShowRound{0, "Show round"};
inline constexpr TStringEntry ShowMatchNr{0, "Show matchnr"};
inline constexpr TStringEntry OnePerPage{0, "1 per page"};
inline constexpr TStringEntry TwoPerPage{0, "2 per page"};
}  // namespace str::matchsigns

// "Match Signs": the signs of the matches of one day without a winner, within a window of
// start times, at one location, by time or by court, one or two a page. The first day from
// today on is chosen. OK previews the signs and stores the choices.
class TMatchSignsForm : public TMatchDayPrintForm {
 public:
  TMatchSignsForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner, TDateTime today);

  TChoiceField Order;
  TCheckField SkipUnknown, ShowRound, ShowMatchNr;
  TCheckField OnePerPage, TwoPerPage;  // radio buttons

  void LoadSettings();
  void SaveSettings();
  // A failure keeps the dialog open: no day (without a message) or a time that is no time.
  TApplyResult Ok();
  void CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const;
};

// One match's sign, previewed or printed at once, with the round as the tournament keeps it
// ("MatchSignRound") and no match number.
void PrintMatchSigns(TMatch* match, bool preview, IPrintSettings& settings, IReportRunner& runner);
