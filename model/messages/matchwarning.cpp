#include "model/messages/matchwarning.h"

#include "foundation/displayformat.h"
#include "foundation/utilities.h"
#include "model/events/draw.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/keycompare.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"

namespace {

// The time the player knows of: the own play time, or the last confirmed one when that is
// set and the own one is 0 or later.
TDateTime WarningTime(const TMatchWarning* warning) {
  TDateTime time = warning->PlayTime;
  if (const TMatchWarning* confirmation = warning->LastConfirmation())
    if (confirmation->PlayTime != 0 && (time == 0 || time > confirmation->PlayTime))
      time = confirmation->PlayTime;
  return time;
}
}  // namespace

TMatchWarning::TMatchWarning(TCollectionBase* collection)
    : TEntity(collection, 0), GUID(QLatin1Char('{') + NewGuidString() + QLatin1Char('}')) {}

void TMatchWarning::Save() {
  SaveEntity(this, &TKorvelTransaction::MatchWarningListSave, TQueueMode::Always,
             &TTournament::OnSaveMatchWarning);
}

void TMatchWarning::Delete() {
  SetMatch(nullptr);
  SetPlayer(nullptr);
  DeleteEntity(this, &TKorvelTransaction::MatchWarningListDelete, &TKorvelTransaction::MatchWarningListSave,
               &TTournament::OnDeleteMatchWarning);
}

void TMatchWarning::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->MatchWarnings(); });
}

void TMatchWarning::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->MatchWarnings(); });
}

TMatchWarning* TMatchWarning::LastConfirmation() const {
  if (!FMatch || !FPlayer)
    return nullptr;
  TMatchWarning* result = nullptr;
  for (TMatchWarning* warning : FPlayer->MatchWarnings())
    if (warning->FMatch == FMatch && warning->Status != mwOpen)
      result = warning;
  return result;
}

bool TMatchWarning::IsLastWarning() const {
  if (!FPlayer)
    return true;
  // A warning not stored yet (id 0, as inside a bulk change) is newer than every stored one;
  // of those not stored, the later in the player's list is the newer.
  bool afterThis = false;
  for (const TMatchWarning* warning : FPlayer->MatchWarnings()) {
    if (warning == this) {
      afterThis = true;
      continue;
    }
    if (warning->FMatch != FMatch)
      continue;
    const bool newer = ID() > 0 ? warning->ID() <= 0 || warning->ID() > ID() : warning->ID() <= 0 && afterThis;
    if (newer)
      return false;
  }
  return true;
}

QString TMatchWarning::ShortDescription() const {
  QString text;
  if (FMatch)
    text = (FMatch->Draw() ? FMatch->Draw()->DrawName() : QString()) + QLatin1Char(' ') + FMatch->RoundName +
           QStringLiteral(": ");
  const TMatchWarning* confirmation = LastConfirmation();
  if (PlayTime != 0 && confirmation && confirmation->PlayTime != 0)
    text += LoadStr(str::matchwarning::MatchMoved)
                .arg(FormatDateTimeDisplay(confirmation->PlayTime), FormatDateTimeDisplay(PlayTime));
  else if (PlayTime != 0)
    text += LoadStr(str::matchwarning::MatchScheduled).arg(FormatDateTimeDisplay(PlayTime));
  else if (confirmation)
    text += LoadStr(str::matchwarning::MatchCancelled).arg(FormatDateTimeDisplay(confirmation->PlayTime));
  else
    text += LoadStr(str::matchwarning::NotScheduled);
  return text;
}

// ---- collection and list ----------------------------------------------------------------------

TMatchWarning* TMatchWarnings::ItemByGUID(const QString& guid) const {
  if (guid.isEmpty())
    return nullptr;
  for (TMatchWarning* warning : *this)
    if (warning && guid.compare(warning->GUID, Qt::CaseInsensitive) == 0)
      return warning;
  return nullptr;
}

void TMatchWarningList::Sort() {
  ExchangeSortList(*this, [](const TMatchWarning* a, const TMatchWarning* b) {
    return CompareTimes(a->TimeStamp, b->TimeStamp);
  });
}

void TMatchWarningList::SortWarningTime() {
  ExchangeSortList(*this, [](const TMatchWarning* a, const TMatchWarning* b) {
    const int32_t result = CompareTimes(WarningTime(a), WarningTime(b));
    if (result != 0 || !a->Match() || !b->Match())
      return result;
    return CompareInt(a->Match()->ID(), b->Match()->ID());
  });
}

TMatchWarning* TMatchWarningList::FindLastSent(const TMatch* match) {
  if (!match)
    return nullptr;
  Sort();
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TMatchWarning* warning = Items(i);
    if (warning->Match() == match &&
        (warning->Status == mwSentSMS || warning->Status == mwSentEmail || warning->Status == mwConfirmed))
      return warning;
  }
  return nullptr;
}

TMatchWarning* TMatchWarningList::FindMatchPlayTime(const TMatch* match) {
  if (!match)
    return nullptr;
  Sort();
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TMatchWarning* warning = Items(i);
    if (warning->Match() == match && warning->PlayTime == match->PlayTime())
      return warning;
  }
  return nullptr;
}

TMatchWarning* TMatchWarningList::LastConfirmation(const TMatch* match) {
  if (!match)
    return nullptr;
  Sort();
  for (int32_t i = Count() - 1; i >= 0; --i) {
    TMatchWarning* warning = Items(i);
    if (warning->Match() == match && warning->Status == mwConfirmed)
      return warning;
  }
  return nullptr;
}
