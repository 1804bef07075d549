#pragma once

#include "foundation/stringtable.h"
#include "reports/forms/scoresheetshowchoice.h"

class IPrintSettings;
class IReportRunner;
class TMatchList;
class TTournament;

namespace str::matchcards {
inline constexpr TStringEntry Caption{0, "Match Cards"};
inline constexpr TStringEntry SixPerPage{0, "6 per page"};
inline constexpr TStringEntry EightPerPage{0, "8 per page"};
inline constexpr TStringEntry ShowMatchNr{0, "Show matchnr"};
}  // namespace str::matchcards

// "Match Cards": for the chosen matches, what stands under the names, six or eight cards a
// page and whether match numbers show. OK stores the choices and previews the cards.
class TMatchCardsForm {
 public:
  TMatchCardsForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner);

  const TMatchList* MatchList = nullptr;
  int32_t GroupType = 0;
  bool NewPageAfterGroup = false;

  TScoreSheetShowChoice Show;
  TCheckField SixPerPage, EightPerPage;  // radio buttons
  TCheckField ShowMatchNr;

  void Init(const TMatchList* matchList) { MatchList = matchList; }
  void LoadSettings();
  void SaveSettings();
  void Ok();

 private:
  TTournament& FTournament;
  IPrintSettings& FSettings;
  IReportRunner& FRunner;
};
