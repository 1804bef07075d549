#pragma once

#include "reports/forms/matchdayprintform.h"

#include <QImage>

class TMatch;
class TMatchList;
class TqrScoreSheet;

namespace str::printscoresheets {
inline constexpr TStringEntry Caption{0, "Scoresheets"};
inline constexpr TStringEntry SkipUnknown{0, "Skip if not all players are known"};
inline constexpr TStringEntry SkipPrinted{0, "Skip if already printed"};
}  // namespace str::printscoresheets

// "Scoresheets": the umpires' score sheets of the open matches of one day, within a window of
// start times, of one event and one location, by time or by court, leaving out what is not
// known yet or was printed. The choices are kept in the tournament's settings, stored each
// time OK is pressed before anything is checked. The federation editions hide the window,
// which still filters with what is stored.
class TPrintScoreSheetsForm : public TMatchDayPrintForm {
 public:
  TPrintScoreSheetsForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                        TDateTime today);

  TChoiceField Order;  // "Time", the court word
  TCheckField SkipUnknown, SkipPrinted;
  TChoiceField Event;  // "<All>", then the events
  // The program's score-sheet shading, for the sheets.
  int32_t ScoreSheetShading = 2;

  void LoadSettings();
  void SaveSettings();
  // OK: stores the choices, then previews the sheets; a failure keeps the dialog open (no day
  // selected: without a message).
  TApplyResult Ok();
  // The matches the sheets are printed for, in print order.
  void CollectMatches(TMatchList& list, TDateTime start, TDateTime end) const;
};

// The logos of the tennis cover that some organizations print: the LTA's two bitmaps from the
// system archive. The federations' metafile logos are left out (there is no reader for them).
void LoadScoreSheetLogos(TqrScoreSheet& report, int32_t organization);
// One match's score sheet (a null match: the blank sheet), previewed or printed at once.
void PrintScoreSheet(TTournament& tournament, TMatch* match, bool preview, int32_t shading,
                     IReportRunner& runner);
