#include "model/people/player.h"

#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/venue/matchscheduling.h"

namespace {
QString DrawNameOf(const TMatch* match) {
  return match->Draw() ? match->Draw()->DrawName() : QString();
}
}  // namespace

bool TPlayer::CheckConflicts(bool showMessage) {
  Conflicts.clear();
  TMatchList matches;
  MatchesToPlay(matches, false, false);
  bool found = false;
  for (int32_t i = 0; i < matches.Count(); ++i)
    for (int32_t j = i + 1; j < matches.Count(); ++j) {
      const TMatch* first = matches[i];
      const TMatch* second = matches[j];
      if (!first->Conflicts(second))
        continue;
      if (found)
        Conflicts += QStringLiteral("\r\n");
      Conflicts +=
          LoadStr(str::scheduling::ConflictingMatch)
              .arg(FLName(), FormatDateTimeDisplay(first->PlayTime()), DrawNameOf(first), DrawNameOf(second));
      found = true;
    }
  if (found && showMessage)
    if (TTournament* tournament = Tournament())
      tournament->Context().Notifier().ShowWarning(Conflicts);
  return found;
}

bool TEntry::CheckConflicts(bool showMessage) {
  const bool conflict1 = FPlayer1 && FPlayer1->CheckConflicts(showMessage);
  const bool conflict2 = FPlayer2 && FPlayer2->CheckConflicts(showMessage);
  return conflict1 || conflict2;
}
