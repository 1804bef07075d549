#include "model/money/codeviolation.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/officiating.h"

TCodeViolation::TCodeViolation(TCollectionBase* collection) : TEntity(collection, 0) {
  if (const TTournament* tournament = Tournament())
    Date = DateOf(tournament->Context().Clock().Now());
}

void TCodeViolation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCodeViolation);
}

void TCodeViolation::Delete() {
  SetMatch(nullptr);
  SetSubMatch(nullptr);
  SetPlayer(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCodeViolation);
}

void TCodeViolation::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->CodeViolations(); });
}

void TCodeViolation::SetSubMatch(TSubMatch* value) {
  MoveReference(
      this, FSubMatch, value, [](TSubMatch * subMatch) -> auto& { return subMatch->CodeViolations(); });
}

void TCodeViolation::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->CodeViolations(); });
}

// ---- entry offences -------------------------------------------------------------------------

namespace {
constexpr int32_t PrizeMoneyTier = 60000;
constexpr int32_t MainDrawStage = 1;

bool IsFederationNumber(int edition) {
  return edition == 1 || edition == 2 || (edition >= 5 && edition <= 8);
}

bool IsMainDrawStatus(int32_t status) {
  switch (status) {
    case 1:
    case 4:
    case 21:
    case 22:
    case 23:
    case 24:
    case 30:
    case 34:
      return true;
    default:
      return false;
  }
}

// Only the federation editions place a player in the main draw: by the first entry outside
// the doubles events, accepted directly or standing in the main draw with a main-draw status.
bool InMainDraw(const TPlayer* player) {
  if (!IsFederationNumber(Edition()))
    return false;
  for (const TEntry* entry : player->Entries()) {
    if (entry->Event() && entry->Event()->IsDoubles())
      continue;
    if (entry->AcceptType == 1)
      return true;
    const TStageEntry* main = entry->StageEntries().FindStageType(MainDrawStage);
    return main && IsMainDrawStatus(main->Status);
  }
  return false;
}

int32_t PrizeMoneyOf(const TPlayer* player) {
  const TTournament* tournament = player->Tournament();
  if (!tournament)
    return 0;
  const TTournamentInformation* information =
      player->Gender == 2 ? tournament->WomensInformation : tournament->MensInformation;
  return information ? information->PrizeMoney() : 0;
}
}  // namespace

void TCodeViolation::CalculateOffence() {
  if (!IsEntryOffence() || !FPlayer)
    return;
  const TTournament* tournament = Tournament();
  if (tournament && tournament->Organization() == 17) {
    if (EntryOffence >= 51 && EntryOffence <= 53)
      Code = EntryOffence + 100;
    return;
  }
  const int edition = Edition();
  const bool high = PrizeMoneyOf(FPlayer) >= PrizeMoneyTier;
  const bool main = InMainDraw(FPlayer);
  switch (EntryOffence) {
    case 2:
      Code = 35;
      break;
    case 4:
      Code = main ? (high ? 110 : 109) : (high ? 104 : 103);
      if (edition == 2 || edition == 5 || edition == 6)
        Code = 25;
      break;
    case 5:
      if (edition == 2 || edition == 5)
        Code = 133;
      else if (edition == 6)
        Code = 134;
      else
        Code = high ? 132 : 131;
      break;
    case 6:
      Code = 45;
      break;
    case 7:
      Code = high ? 136 : 135;
      break;
    default: {
      const bool afterDraw = EntryOffence == 3;
      if (main)
        Code = afterDraw ? (high ? 108 : 107) : (high ? 106 : 105);
      else
        Code = afterDraw ? (high ? 112 : 111) : (high ? 102 : 101);
      if (edition == 2 || edition == 5)
        Code = afterDraw ? 122 : 121;
      else if (edition == 6)
        Code = afterDraw ? 123 : 121;
      break;
    }
  }
}

bool TCodeViolation::AutoAppeal() const {
  switch (Code) {
    case 101:
    case 102:
    case 105:
    case 106:
      return Reason == 2 || Reason == 3 || Reason == 5;
    case 107:
    case 108:
    case 111:
    case 112:
    case 131:
    case 132:
    case 135:
    case 136:
      return Reason == 3;
    default:
      return false;
  }
}

QString TCodeViolation::QORReportSection() const {
  if (!IsEntryOffence())
    return QStringLiteral("A");
  if (Edition() == 8)
    return QStringLiteral("B");
  switch (EntryOffence) {
    case 1:
      return QStringLiteral("B");
    case 3:
      return QStringLiteral("C");
    case 4:
    case 6:
      return QStringLiteral("D");
    case 5:
    case 7:
      return QStringLiteral("E");
    default:
      return QStringLiteral("A");
  }
}

// ---- collections and lists ------------------------------------------------------------------

void TCodeViolations::ForgetEvent(const TEvent* event) {
  if (!event)
    return;
  for (TCodeViolation* violation : *this)
    if (violation->Event == event)
      violation->Event = nullptr;
}

void TCodeViolations::ForgetOfficial(const TOfficial* official) {
  if (!official)
    return;
  for (TCodeViolation* violation : *this)
    if (violation->Official == official)
      violation->Official = nullptr;
}

TCodeViolation* TCodeViolationList::FindEntryOffence(const TPlayer* player, const TEvent* event) const {
  for (TCodeViolation* violation : *this)
    if (violation->Player() == player && violation->Event == event && violation->IsEntryOffence())
      return violation;
  return nullptr;
}

Currency TCodeViolationList::TotalFines() const {
  Currency total;
  for (const TCodeViolation* violation : *this)
    total += violation->Fine;
  return total;
}

namespace {
using TKey = int (*)(const TCodeViolation*, const TCodeViolation*);

int ByLastName(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareTextAZ(a->Player()->LastName, b->Player()->LastName);
}
int ByFirstName(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareTextAZ(a->Player()->FirstName, b->Player()->FirstName);
}
int ByMatch(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareInt(a->Match() ? a->Match()->ID() : 0, b->Match() ? b->Match()->ID() : 0);
}
int BySortOrder(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareInt(a->SortOrder, b->SortOrder);
}
int ByStep(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareInt(a->Step, b->Step);
}
// Calendar days only: two violations of one day are equal whatever their times.
int ByDay(const TCodeViolation* a, const TCodeViolation* b) {
  const TDateTime da = DateOf(a->Date), db = DateOf(b->Date);
  return da < db ? -1 : (da > db ? 1 : 0);
}
int ByShortCode(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareTextAZ(CodeViolationToShortText(a->Code), CodeViolationToShortText(b->Code));
}
int BySection(const TCodeViolation* a, const TCodeViolation* b) {
  return CompareTextAZ(a->QORReportSection(), b->QORReportSection());
}

void SortByKeys(TCodeViolationList& list, std::initializer_list<TKey> keys) {
  ExchangeSortList(list, [&keys](const TCodeViolation* a, const TCodeViolation* b) {
    for (TKey key : keys)
      if (const int result = key(a, b); result != 0)
        return result;
    return 0;
  });
}
}  // namespace

void TCodeViolationList::Sort() {
  SortByKeys(*this, {ByLastName, ByFirstName, ByMatch, BySortOrder});
}

void TCodeViolationList::SortCode() {
  SortByKeys(*this, {ByShortCode, ByDay, ByLastName, ByFirstName, ByMatch, ByStep, BySortOrder});
}

void TCodeViolationList::SortQOR() {
  SortByKeys(*this, {BySection, ByDay, ByLastName, ByFirstName, ByMatch, BySortOrder});
}
