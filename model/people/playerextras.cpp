#include "model/people/player.h"

#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/vocabulary/vocabulary.h"

#include <QFile>

// ---- first matches ------------------------------------------------------------------------------

namespace {

// The side bits of the presence mark that tell a player was called for the match.
int32_t WarnedBits(const TMatch* match, const TEntry* entry, const TPlayer* player) {
  int32_t bits = 0;
  const bool first = entry->Player1() == player;
  const bool second = entry->Player2() == player;
  if (match->Source1() && match->Source1()->Entry() == entry)
    bits |= (first ? 16 : 0) | (second ? 32 : 0);
  if (match->Source2() && match->Source2()->Entry() == entry)
    bits |= (first ? 64 : 0) | (second ? 128 : 0);
  return bits;
}

}  // namespace

void TPlayer::MakeFirstMatches(bool setWarned) {
  for (TEntry* entry : FEntries) {
    const bool noMatches = entry->Matches().IsEmpty();
    if (!noMatches && !entry->Active())
      continue;
    auto record = std::make_unique<TFirstMatch>();
    record->Player = this;
    record->Entry = entry;
    if (noMatches) {
      const TEvent* event = entry->Event();
      const bool drawsPending =
          event && (event->Status() == esNoDraws || event->Status() == esNoPlayersInDraw);
      record->Status = !drawsPending || entry->IsOnExcludeList() ? fmNotInDraw : fmNoDrawMade;
    } else {
      entry->GetScheduledMatches_FirstMatch();
      TMatchList& scheduled = entry->ScheduledMatches();
      if (scheduled.IsEmpty()) {
        record->Status = fmNotScheduled;
      } else {
        scheduled.Sort();
        record->Match = scheduled.First();
        record->Status = fmScheduled;
      }
    }
    if (setWarned && record->Match) {
      TMatch* match = record->Match;
      const int32_t status = match->Status | WarnedBits(match, entry, this);
      if (status != match->Status) {
        match->Status = status;
        match->Save();
      }
      match->SetPlayerWarned(this, true);
    }
    FirstMatches.push_back(std::move(record));
  }
}

// ---- judo categories ----------------------------------------------------------------------------

TLeague* TPlayer::CalculateJudoLeague() const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return nullptr;
  TLeagueList candidates;
  for (TLeague* league : tournament->Leagues()) {
    if (league->Events().IsEmpty())
      continue;
    const int32_t gender = AdultGender(league->Gender);
    if ((Gender == playerGenderMale && gender == playerGenderFemale) ||
        (Gender == playerGenderFemale && gender == playerGenderMale))
      continue;
    const TEvent* first = league->Events().First();
    if (DateOfBirth > first->MinDOB() || DateOfBirth < first->MaxDOB())
      continue;
    candidates.Add(league);
  }
  candidates.SortAge();
  return candidates.IsEmpty() ? nullptr : candidates.First();
}

TEvent* TPlayer::CalculateJudoEvent(const TLeague* league) const {
  if (!league)
    return nullptr;
  const double weight = CurrentWeight();
  TEvent* taken = nullptr;
  for (TEvent* event : league->Events()) {
    const bool open = event->MaxWeight <= event->MinWeight;
    if (event->MinWeight > weight || (!open && event->MaxWeight < weight))
      continue;
    if (!taken || (event->MaxWeight > 0 && event->MaxWeight < taken->MaxWeight))
      taken = event;
  }
  return taken;
}

TEvent* TPlayer::CalculateJudoEvent() const {
  if (Gender == 0 || DateOfBirth == 0 || CurrentWeight() == 0)
    return nullptr;
  return CalculateJudoEvent(CalculateJudoLeague());
}

// ---- photo --------------------------------------------------------------------------------------

void TPlayer::LoadPicture() {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return;
  // Member ids come from imports and online entries: only a plain file name inside the
  // picture folder is read.
  const QString path = PictureFileName(tournament->PictureDir, MemberID);
  if (path.isEmpty())
    return;
  QFile file(path);
  if (!file.exists() || file.size() >= 71680 || !file.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = file.readAll();
  if (file.error() == QFileDevice::NoError)
    Picture = bytes;
}
