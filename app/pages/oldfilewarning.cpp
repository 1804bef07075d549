#include "app/pages/oldfilewarning.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/venue/courtavailability.h"

namespace str::oldfilewarning {
inline constexpr TStringEntry OldFile{
    0,
    "It is more than 30 days since the last day of this tournament.\r\n\r\nPlease note that you need to start a "
    "new tournamentfile for each tournament you run.\r\nOtherwise your old tournament on the internet will be "
    "overwritten."};
}  // namespace str::oldfilewarning

void WarnOldTournamentFile(IUserInterface& ui, const TTournament& tournament) {
  if (Edition() != edJX && Edition() != edMVJX)
    return;
  if (DaysPastLastDay(tournament) > 30)
    ui.ShowMessage(TMessageKind::Warning, LoadStr(str::oldfilewarning::OldFile));
}
