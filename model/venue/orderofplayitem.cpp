#include "model/venue/orderofplayitem.h"

#include "foundation/exceptions.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplaytexts.h"
#include "model/venue/tournamentday.h"

namespace {
// "1st", "2nd", "3rd", then "%dth" for every other row, also 11, 12, 13, 21 and 0.
QString RowOrdinal(int32_t row) {
  switch (row) {
    case 1:
      return QStringLiteral("1st");
    case 2:
      return QStringLiteral("2nd");
    case 3:
      return QStringLiteral("3rd");
    default:
      return QStringLiteral("%1th").arg(row);
  }
}
}  // namespace

TOrderOfPlayItem::TOrderOfPlayItem(TCollectionBase* collection) : TEntity(collection, 0) {}

void TOrderOfPlayItem::Save() {
  SaveEntity(this, &TKorvelTransaction::OOPItemListSave, TQueueMode::Always,
             &TTournament::OnSaveOrderOfPlayItem);
}

void TOrderOfPlayItem::Delete() {
  SetMatch(nullptr);
  SetSubMatch(nullptr);
  SetOrderOfPlay(nullptr);
  DeleteEntity(this, nullptr, &TKorvelTransaction::OOPItemListSave, &TTournament::OnDeleteOrderOfPlayItem);
}

void TOrderOfPlayItem::SetMatch(TMatch* value) {
  MoveReference(
      this, FMatch, value, [](TMatch * match) -> auto& { return match->OrderOfPlayItems(); });
}

void TOrderOfPlayItem::SetSubMatch(TSubMatch* value) {
  MoveReference(
      this, FSubMatch, value, [](TSubMatch * subMatch) -> auto& { return subMatch->OrderOfPlayItems(); });
}

void TOrderOfPlayItem::SetOrderOfPlay(TOrderOfPlay* value) {
  MoveReference(
      this, FOrderOfPlay, value, [](TOrderOfPlay * oop) -> auto& { return oop->OrderOfPlayItems(); });
}

void TOrderOfPlayItem::SetCourtRound(const TCourt* court, int32_t row) {
  if (!court || court->ID() <= 0 || court->ID() >= OOPCourtIdLimit)
    throw ERangeError(LoadStr(str::orderofplay::CourtIdOutOfRange)
                          .arg(court ? court->Name : QString())
                          .arg(court ? court->ID() : 0));
  Planning = row * 1000 + court->ID();
}

TDateTime TOrderOfPlayItem::Date() const {
  return FOrderOfPlay && FOrderOfPlay->TournamentDay ? DateOf(FOrderOfPlay->TournamentDay->Date) : 0;
}

TCourt* TOrderOfPlayItem::Court() const {
  const TTournament* tournament = Tournament();
  const int32_t id = Planning % 1000;
  return tournament && id > 0 ? tournament->Courts().ItemByID(id) : nullptr;
}

QString TOrderOfPlayItem::CourtName() const {
  const TCourt* court = Court();
  return court ? court->Name : QString();
}

QString TOrderOfPlayItem::LocationName() const {
  const TCourt* court = Court();
  return court && court->Location() ? court->Location()->Name : QString();
}

QString TOrderOfPlayItem::Name() const {
  return LoadStr(str::orderofplay::CellName).arg(RowOrdinal(RoundNr()), CourtName());
}

bool TOrderOfPlayItem::Conflicts(const TOrderOfPlayItem* other) const {
  if (!other || !FMatch || !other->FMatch || FMatch->IsExclusiveWith(other->FMatch))
    return false;
  TPlayerList mine, theirs;
  FMatch->GetPotentialPlayers(mine);
  other->FMatch->GetPotentialPlayers(theirs);
  for (TPlayer* player : mine)
    if (theirs.Contains(player))
      return true;
  return false;
}

void TOrderOfPlayItem::CellProperties() {
  if (TTournament* tournament = Tournament(); tournament && tournament->OnOOPCellProperties)
    tournament->OnOOPCellProperties(this);
}

void TOrderOfPlayItem::MatchProperties(bool ctrlDown) {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  const auto call = [this](const TEntityEvent<TOrderOfPlayItem>& hook) {
    if (hook)
      hook(this);
  };
  if (FMatch)
    call(tournament->OnOOPMatchProperties);
  else if (FSubMatch)
    call(ctrlDown ? tournament->OnOOPMatchProperties : tournament->OnOOPSubMatchProperties);
}

void TOrderOfPlayItem::ShowDebugInfo() const {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  QString text = QStringLiteral("ID: %1\nPlanning: %2\n").arg(ID()).arg(Planning);
  if (FMatch)
    text += QStringLiteral("Match: %1\n").arg(FMatch->ID());
  if (FSubMatch)
    text += QStringLiteral("SubMatch: %1\n").arg(FSubMatch->ID());
  tournament->Context().Notifier().ShowMessage(text);
}

// ---- TOrderOfPlayItems and TOrderOfPlayItemList ---------------------------------------------

TOrderOfPlayItem* TOrderOfPlayItems::OOPItemByOOPPlanning(int32_t orderOfPlayId, int32_t planning) const {
  if (planning <= 0)
    return nullptr;
  for (TOrderOfPlayItem* cell : *this)
    if (cell->Planning == planning && cell->OrderOfPlay() && cell->OrderOfPlay()->ID() == orderOfPlayId)
      return cell;
  return nullptr;
}

TOrderOfPlayItem* TOrderOfPlayItemList::ItemByPlanning(int32_t planning) const {
  for (TOrderOfPlayItem* cell : *this)
    if (cell->Planning == planning)
      return cell;
  return nullptr;
}

TOrderOfPlayItem* TOrderOfPlayItemList::ItemByCourtRound(const TCourt* court, int32_t row) const {
  // A court the key cannot address has no cell, whatever key would alias it.
  if (!court || court->ID() <= 0 || court->ID() >= OOPCourtIdLimit)
    return nullptr;
  return ItemByPlanning(row * 1000 + court->ID());
}

TOrderOfPlayItem* TOrderOfPlayItemList::ItemByDate(TDateTime date) const {
  const TDateTime day = DateOf(date);
  for (TOrderOfPlayItem* cell : *this)
    if (cell->OrderOfPlay() && cell->OrderOfPlay()->TournamentDay && cell->Date() == day)
      return cell;
  return nullptr;
}

TOrderOfPlayItem* LastScheduledItem(const TItemList<TOrderOfPlayItem>& cells) {
  TOrderOfPlayItem* result = nullptr;
  TDateTime latest = 0;
  for (TOrderOfPlayItem* cell : cells) {
    const TDateTime date = cell->Date();
    if (!result || date > latest) {
      result = cell;
      latest = date;
    }
  }
  return result;
}

TOrderOfPlayItem* TOrderOfPlayItemList::LastScheduledItem() const {
  return ::LastScheduledItem(*this);
}

void TOrderOfPlayItemList::SortDate() {
  ExchangeSortList(*this, [](const TOrderOfPlayItem* a, const TOrderOfPlayItem* b) {
    const TDateTime x = a->Date(), y = b->Date();
    if (x != y)
      return x > y ? -1 : 1;
    return CompareInt(b->Planning % 1000, a->Planning % 1000);
  });
}

void TOrderOfPlayItemList::SortRound() {
  ExchangeSortList(*this, [](const TOrderOfPlayItem* a, const TOrderOfPlayItem* b) {
    if (const int32_t c = CompareInt(a->RoundNr(), b->RoundNr()))
      return c;
    // Both columns are looked up in the earlier cell's order of play.
    const TOrderOfPlay* oop = a->OrderOfPlay();
    const auto column = [oop](const TOrderOfPlayItem* cell) {
      const TCourt* court = cell->Court();
      return oop && court ? oop->Courts().IndexOf(court) : -1;
    };
    return CompareInt(column(a), column(b));
  });
}
