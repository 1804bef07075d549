#include "app/pages/oldfilewarning.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/venue/courtavailability.h"

namespace str::oldfilewarning {
inline constexpr TStringEntry OldFile{
    0,
    "It is more than 30 days since the last day of this tournament.\r\n\r\nPlease note that you need to start a "
    "new tournamentfile for each tournament you run.\r\nOtherwise your old tournament on the internet will be "
    "overwritten."};
inline constexpr TStringEntry NotValidated{
    0,
    "Some players in this tournament are not validated.\r\nAll players must be validated before you can upload "
    "results.\r\n\r\nDo you want to validate now?"};
}  // namespace str::oldfilewarning

void WarnOldTournamentFile(IUserInterface& ui, const TTournament& tournament) {
  if (Edition() != edJX && Edition() != edMVJX)
    return;
  if (DaysPastLastDay(tournament) > 30)
    ui.ShowMessage(TMessageKind::Warning, LoadStr(str::oldfilewarning::OldFile));
}

bool CheckBeforePublishing(IUserInterface& ui, const TTournament& tournament, const std::function<void()>& validate) {
  WarnOldTournamentFile(ui, tournament);
  if (Edition() != edMVJX)
    return true;
  bool unvalidated = false;
  for (const TPlayer* player : tournament.Players())
    if (!player->Validated && player->HasMatches()) {
      unvalidated = true;
      break;
    }
  if (!unvalidated)
    return true;
  if (ui.AskYesNo(TMessageKind::Information, LoadStr(str::oldfilewarning::NotValidated)) && validate)
    validate();
  return false;
}
