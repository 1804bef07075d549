#pragma once

#include <functional>

class IUserInterface;
class TTournament;

// Before publishing and in the tournament's properties: a tournament whose last day is more
// than 30 days past is most likely last year's file reused, which would overwrite the old
// tournament on the internet. Only a warning; the caller goes on. Not in the editions whose
// federation runs every tournament from a file of its own.
void WarnOldTournamentFile(IUserInterface& ui, const TTournament& tournament);

// What publishing checks before its window opens: the old-file warning, then in MVJX the
// players with matches that are not validated, since their results cannot be uploaded. With
// any such player the user is offered the validation (`validate` on Yes) and nothing is
// published: false.
bool CheckBeforePublishing(IUserInterface& ui, const TTournament& tournament, const std::function<void()>& validate);
